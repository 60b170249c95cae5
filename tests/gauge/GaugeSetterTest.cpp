/*
 * Drives the gauge's setters through a table of rows and checks the published state, error dialogs
 * and repaints each one causes. It then checks the constructor's values and font, painting before
 * the window exists, SetFont, the erase and create messages, and the published property table.
 * Each row builds a fresh shown gauge, applies its Start action, snapshots the state through the
 * getters, lets Expected edit that snapshot, runs Call and compares. A rejected value leaves the
 * state as it was and shows one error dialog. An ordinary setter given the value already stored
 * neither paints nor shows a dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GaugeFixture.h"
#include "core/Exceptions.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "DialogRecorder.h"

namespace {

// These are the gauge's constructed fore, back and left-top bevel colours, as the constructor test
// checks. kDark also comes back from the inner and outer bevel presets.
constexpr TColor kFore = ColorOf(0xF59D46);
constexpr TColor kBack = ColorOf(0xE0E0E0);
constexpr TColor kDark = ColorOf(0x99A8AC);

// Everything a setter can change, read back through the published getters.
struct TGaugeState {
  // The fields follow the getter order in StateOf, so a brace-initialised expectation lists them
  // in that order.
  TUserColorGaugeKind Kind;
  std::int32_t Max, Min, Progress;
  TColor Fore, ForeText, Back, BackText, BevelLT, BevelRB;
  std::int32_t BevelWidth;
  // The defaulted comparison compares every field, so a row fails if any setter touches a field it
  // was not expected to change.
  friend bool operator==(const TGaugeState&, const TGaugeState&) = default;
};

TGaugeState StateOf(const TUserColorGauge& g) {
  return {g.GGKind(),         g.GGMaxValue(),      g.GGMinValue(),  g.GGProgress(),
          g.GGForeColor(),    g.GGForeTextColor(), g.GGBackColor(), g.GGBackTextColor(),
          g.GGBevelLTColor(), g.GGBevelRBColor(),  g.GGBevelWidth()};
}

// The test needs this to print a whole state when EXPECT_EQ on two states fails. Colours print in
// hex, and std::dec restores decimal output for the width.
std::ostream& operator<<(std::ostream& os, const TGaugeState& s) {
  return os << "kind " << int(s.Kind) << ", range " << s.Min << ".." << s.Max << ", progress "
            << s.Progress << ", colours " << std::hex << s.Fore << " " << s.ForeText << " "
            << s.Back << " " << s.BackText << ", bevel " << s.BevelLT << " " << s.BevelRB
            << std::dec << " width " << s.BevelWidth;
}

using TGaugeAction = std::function<void(TUserColorGauge&)>;
using TStateChange = std::function<void(TGaugeState&)>;

// Each row describes one setter call. Expected edits the state read after Start, so Unchanged
// means "as after Start", not "as constructed".
struct TSetterCase {
  const char* Name;
  TGaugeAction Start;     // brings the gauge from its constructed state to the row's start
  TGaugeAction Call;      // the setter under test
  TStateChange Expected;  // how the state differs from the start afterwards
  const char* Dialog;     // the error dialog's text, or nullptr for none
  bool Repaints;
};

// This is a no-op Start for rows that test the constructed gauge.
void Nothing(TUserColorGauge&) {}
void Unchanged(TGaugeState&) {}

// The minimum must stay at most the maximum minus 1. With the constructed maximum of 100, the
// upper end is 99.
const char* const kMinError99 = "Value must be between -2147483647 and 99";
// The maximum must be at least the minimum plus 1. With the constructed minimum of 0, the lower
// end is 1.
const char* const kMaxError1 = "Value must be between 1 and 2147483647";
// The bevel width accepts only 0 and 1, so 2 and -1 are rejected below.
const char* const kBevelError = "Value must be between 0 and 1";

// The function-local static builds the table once, on the first call, and later calls return the
// same vector.
const std::vector<TSetterCase>& SetterCases() {
  static const std::vector<TSetterCase> cases = {
      // The minimum.
      {"min at the maximum", Nothing, [](auto& g) { g.SetMinValue(100); }, Unchanged, kMinError99,
       false},
      {"min below the lowest", [](auto& g) { g.SetMinValue(-5); },
       [](auto& g) { g.SetMinValue(-2147483647 - 1); }, Unchanged, kMinError99, false},
      {"min at the lowest", Nothing, [](auto& g) { g.SetMinValue(-2147483647); },
       [](auto& s) { s.Min = -2147483647; }, nullptr, true},
      {"min one below the maximum", Nothing, [](auto& g) { g.SetMinValue(99); },
       [](auto& s) { s.Min = 99; }, nullptr, true},
      {"min unchanged", Nothing, [](auto& g) { g.SetMinValue(0); }, Unchanged, nullptr, false},
      {"min bound by a negative maximum",
       [](auto& g) {
         // The highest allowed minimum is the maximum minus 1: -2147483646 - 1 = -2147483647. Both
         // ends of the dialog's range are therefore the same number, and -2147483646 is refused.
         g.SetMinValue(-2147483647);
         g.SetMaxValue(-2147483646);
       },
       [](auto& g) { g.SetMinValue(-2147483646); }, Unchanged,
       "Value must be between -2147483647 and -2147483647", false},
      {"min raised above the progress keeps it", [](auto& g) { g.SetProgress(10); },
       [](auto& g) { g.SetMinValue(50); }, [](auto& s) { s.Min = 50; }, nullptr, true},
      // The maximum.
      {"max at the minimum", Nothing, [](auto& g) { g.SetMaxValue(0); }, Unchanged, kMaxError1,
       false},
      {"max below a negative minimum", [](auto& g) { g.SetMinValue(-300); },
       [](auto& g) { g.SetMaxValue(-300); }, Unchanged, "Value must be between -299 and 2147483647",
       false},
      {"max one above the minimum", Nothing, [](auto& g) { g.SetMaxValue(1); },
       [](auto& s) { s.Max = 1; }, nullptr, true},
      {"max at the highest", Nothing, [](auto& g) { g.SetMaxValue(2147483647); },
       [](auto& s) { s.Max = 2147483647; }, nullptr, true},
      {"max narrowed below the progress keeps it", [](auto& g) { g.SetProgress(80); },
       [](auto& g) { g.SetMaxValue(50); }, [](auto& s) { s.Max = 50; }, nullptr, true},
      {"max unchanged", Nothing, [](auto& g) { g.SetMaxValue(100); }, Unchanged, nullptr, false},
      // The progress clamps and never fails.
      {"progress above the range", Nothing, [](auto& g) { g.SetProgress(150); },
       [](auto& s) { s.Progress = 100; }, nullptr, true},
      {"progress below the range", [](auto& g) { g.SetProgress(50); },
       [](auto& g) { g.SetProgress(-5); }, [](auto& s) { s.Progress = 0; }, nullptr, true},
      {"progress clamped to the stored value", Nothing, [](auto& g) { g.SetProgress(-5); },
       Unchanged, nullptr, false},
      {"progress inside the range", Nothing, [](auto& g) { g.SetProgress(57); },
       [](auto& s) { s.Progress = 57; }, nullptr, true},
      {"progress outside a narrowed range comes back in",
       [](auto& g) {
         // The row "max narrowed below the progress keeps it" shows that narrowing the range to
         // 0..50 keeps progress 80. SetProgress(80) then clamps to 50, which is a change, so it
         // repaints.
         g.SetProgress(80);
         g.SetMaxValue(50);
       },
       [](auto& g) { g.SetProgress(80); }, [](auto& s) { s.Progress = 50; }, nullptr, true},
      {"progress unchanged", [](auto& g) { g.SetProgress(57); }, [](auto& g) { g.SetProgress(57); },
       Unchanged, nullptr, false},
      // Orientation and colours.
      {"kind vertical", Nothing, [](auto& g) { g.SetKind(ucgkVerticalBar); },
       [](auto& s) { s.Kind = ucgkVerticalBar; }, nullptr, true},
      {"kind unchanged", Nothing, [](auto& g) { g.SetKind(ucgkHorizontalBar); }, Unchanged, nullptr,
       false},
      {"fore colour", Nothing, [](auto& g) { g.SetForeColor(clRed); },
       [](auto& s) { s.Fore = clRed; }, nullptr, true},
      {"fore colour to black", Nothing, [](auto& g) { g.SetForeColor(clBlack); },
       [](auto& s) { s.Fore = clBlack; }, nullptr, true},
      {"fore text colour", Nothing, [](auto& g) { g.SetForeTextColor(clRed); },
       [](auto& s) { s.ForeText = clRed; }, nullptr, true},
      {"back colour", Nothing, [](auto& g) { g.SetBackColor(clRed); },
       [](auto& s) { s.Back = clRed; }, nullptr, true},
      {"back text colour", Nothing, [](auto& g) { g.SetBackTextColor(clGreen); },
       [](auto& s) { s.BackText = clGreen; }, nullptr, true},
      {"bevel left-top colour", Nothing, [](auto& g) { g.SetBevelLTColor(clRed); },
       [](auto& s) { s.BevelLT = clRed; }, nullptr, true},
      {"bevel right-bottom colour", Nothing, [](auto& g) { g.SetBevelRBColor(clRed); },
       [](auto& s) { s.BevelRB = clRed; }, nullptr, true},
      {"fore colour unchanged", Nothing, [](auto& g) { g.SetForeColor(kFore); }, Unchanged, nullptr,
       false},
      {"fore text colour unchanged", Nothing, [](auto& g) { g.SetForeTextColor(clWhite); },
       Unchanged, nullptr, false},
      {"back colour unchanged", Nothing, [](auto& g) { g.SetBackColor(kBack); }, Unchanged, nullptr,
       false},
      {"back text colour unchanged", Nothing, [](auto& g) { g.SetBackTextColor(clBlack); },
       Unchanged, nullptr, false},
      {"bevel left-top colour unchanged", Nothing, [](auto& g) { g.SetBevelLTColor(kDark); },
       Unchanged, nullptr, false},
      {"bevel right-bottom colour unchanged", Nothing, [](auto& g) { g.SetBevelRBColor(clWhite); },
       Unchanged, nullptr, false},
      // The bevel width.
      {"bevel width 2", Nothing, [](auto& g) { g.SetBevelWidth(2); }, Unchanged, kBevelError,
       false},
      {"bevel width -1", Nothing, [](auto& g) { g.SetBevelWidth(-1); }, Unchanged, kBevelError,
       false},
      {"bevel width 0", Nothing, [](auto& g) { g.SetBevelWidth(0); },
       [](auto& s) { s.BevelWidth = 0; }, nullptr, true},
      {"bevel width unchanged", Nothing, [](auto& g) { g.SetBevelWidth(1); }, Unchanged, nullptr,
       false},
      // The presets repaint even when nothing changes.
      {"inner on the constructed bevel", Nothing, [](auto& g) { g.SetBevelSelect(ucbsInner); },
       Unchanged, nullptr, true},
      {"inner without a bevel",
       [](auto& g) {
         // Width 0 and two non-preset colours give the inner preset three fields to restore.
         g.SetBevelWidth(0);
         g.SetBevelLTColor(clRed);
         g.SetBevelRBColor(clBlue);
       },
       [](auto& g) { g.SetBevelSelect(ucbsInner); },
       [](auto& s) {
         // The inner preset puts back the constructed bevel: width 1, kDark at left-top and
         // clWhite at right-bottom.
         s.BevelWidth = 1;
         s.BevelLT = kDark;
         s.BevelRB = clWhite;
       },
       nullptr, true},
      {"outer", Nothing, [](auto& g) { g.SetBevelSelect(ucbsOuter); },
       [](auto& s) {
         // The outer preset sets the same two colours as inner, but swapped, and leaves the width
         // alone.
         s.BevelLT = clWhite;
         s.BevelRB = kDark;
       },
       nullptr, true},
      {"outer again", [](auto& g) { g.SetBevelSelect(ucbsOuter); },
       [](auto& g) { g.SetBevelSelect(ucbsOuter); }, Unchanged, nullptr, true},
      {"colour reverse", [](auto& g) { g.SetBevelLTColor(clRed); },
       [](auto& g) { g.SetBevelSelect(ucbsColorReverse); },
       [](auto& s) {
         // Colour reverse swaps the two bevel colours: left-top red and right-bottom white become
         // left-top white and right-bottom red.
         s.BevelLT = clWhite;
         s.BevelRB = clRed;
       },
       nullptr, true},
      {"colour reverse twice", Nothing,
       [](auto& g) {
         // Two reverses restore the start state, but the row still expects a repaint because
         // presets repaint even when nothing changes.
         g.SetBevelSelect(ucbsColorReverse);
         g.SetBevelSelect(ucbsColorReverse);
       },
       Unchanged, nullptr, true},
      {"colour reverse without a bevel", [](auto& g) { g.SetBevelWidth(0); },
       [](auto& g) { g.SetBevelSelect(ucbsColorReverse); }, Unchanged, nullptr, false},
      {"select does nothing", Nothing, [](auto& g) { g.SetBevelSelect(Select); }, Unchanged,
       nullptr, false},
  };
  return cases;
}

// Each row runs on its own gauge, so no row's state leaks into the next.
TEST_F(GaugeTest, SettersValidateClampStoreAndRepaint) {
  for (const TSetterCase& c : SetterCases()) {
    SCOPED_TRACE(c.Name);
    TCountingGauge* gauge = ShownGauge(40, 10);
    c.Start(*gauge);
    // The snapshot is taken after Start, so only Call's changes are compared.
    TGaugeState expected = StateOf(*gauge);
    c.Expected(expected);
    // The paint count is read after Start, so Start's own repaints are not credited to Call.
    const int paintsBefore = gauge->Paints;
    // The recorder is made after Start, and the test expects it to hold only the dialogs Call
    // raises.
    TDialogRecorder dialogs;

    c.Call(*gauge);

    EXPECT_EQ(StateOf(*gauge), expected);
    if (c.Dialog) {
      EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.Dialog});
      EXPECT_EQ(dialogs.Types(), std::vector<TMsgDlgType>{mtError});
    } else {
      // gtest evaluates the streamed message only when the expectation fails, which happens only
      // when Texts() is not empty, so front() never runs on an empty vector.
      EXPECT_TRUE(dialogs.Texts().empty()) << dialogs.Texts().front();
    }
    // This checks only whether any paint happened; the difference is printed to show how many on
    // failure.
    EXPECT_EQ(gauge->Paints > paintsBefore, c.Repaints) << gauge->Paints - paintsBefore;
    // Every row, including the preset rows, leaves the published preset reading Select, so a
    // preset is applied but never kept.
    EXPECT_EQ(gauge->GGBevelSelect(), Select);
    delete gauge->Parent();
  }
}

TEST_F(GaugeTest, ConstructorSetsTheInitialValuesAndPaintsNothing) {
  // The gauge has no owner and no parent, so no window exists and the constructor's work must not
  // paint.
  TCountingGauge gauge(nullptr);
  // The constructed range is 0..100 with progress 0, a horizontal bar and bevel width 1.
  EXPECT_EQ(StateOf(gauge), (TGaugeState{ucgkHorizontalBar, 100, 0, 0, kFore, clWhite, kBack,
                                         clBlack, kDark, clWhite, 1}));
  EXPECT_EQ(gauge.GGBevelSelect(), Select);
  // The font is read through the control's own font object, the same object SetFont later writes
  // into.
  const TFont& font = *gauge.GGPercentFont();
  EXPECT_EQ(font.Name(), "돋움");
  EXPECT_EQ(font.Charset(), 129);
  EXPECT_EQ(font.Pitch(), fpVariable);
  EXPECT_EQ(font.Size(), 9);
  EXPECT_EQ(font.Height(), -12);
  EXPECT_EQ(font.Style(), TFontStyles{});
  EXPECT_EQ(gauge.Paints, 0);
  // No size or position of its own.
  EXPECT_EQ(gauge.BoundsRect(), Rect(0, 0, 0, 0));
}

// Before the window exists a setter stores the value and nothing paints; the first paint comes
// when the form is shown.
TEST_F(GaugeTest, SettersBeforeTheWindowExistsStoreWithoutPainting) {
  TForm* form = MakeForm(40, 10);
  auto* gauge = new TCountingGauge(form);
  // Bounds and values are set after the parent but before the form is shown.
  gauge->SetParent(form);
  gauge->SetBounds(3, 2, 40, 10);
  gauge->SetProgress(57);
  // The outer preset applied here is checked through its left-top colour below.
  gauge->SetBevelSelect(ucbsOuter);
  // Passing the gauge its own font still goes through SetFont's copy and repaint path.
  gauge->SetFont(gauge->GGPercentFont());
  EXPECT_EQ(gauge->GGProgress(), 57);
  EXPECT_EQ(gauge->GGBevelLTColor(), clWhite);
  EXPECT_EQ(gauge->Paints, 0);
  // Showing the form gives exactly one paint, even after several setters that would each repaint a
  // shown gauge.
  form->Show();
  EXPECT_EQ(gauge->Paints, 1);
}

TEST_F(GaugeTest, SetFontCopiesTheAttributesAndAlwaysRepaints) {
  TCountingGauge* gauge = ShownGauge(40, 10);
  TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(-27);
  font.SetStyle({fsBold, fsItalic});
  font.SetColor(clRed);
  TFont* own = gauge->GGPercentFont();

  // The count is reset so that only SetFont's paints are counted from here.
  gauge->Paints = 0;
  gauge->SetFont(&font);
  EXPECT_EQ(gauge->GGPercentFont(), own);  // the control keeps its own font object
  EXPECT_EQ(own->Name(), "DejaVu Sans");
  EXPECT_EQ(own->Height(), -27);
  EXPECT_EQ(own->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(own->Color(), clRed);
  EXPECT_EQ(gauge->Paints, 1);
  // SetFont repaints even when the attributes copied in are equal to the ones already held.
  gauge->SetFont(&font);  // the same attributes again
  EXPECT_EQ(gauge->Paints, 2);

  // No font is a caller error: the font's assignment rejects it before the repaint.
  EXPECT_THROW(gauge->SetFont(nullptr), EConvertError);
  EXPECT_EQ(own->Name(), "DejaVu Sans");
  EXPECT_EQ(gauge->Paints, 2);

  // The font's own attributes, set directly, repaint nothing.
  own->SetSize(20);
  own->SetColor(clBlue);
  EXPECT_EQ(gauge->Paints, 2);
}

// The erase-background message is handled by doing nothing: the platform's own erase, which
// fills the area with the control's colour and answers 1, never runs.
TEST_F(GaugeTest, EraseBackgroundAndCreationDoNothingAndAnswerZero) {
  TUserColorGauge gauge(nullptr);
  gauge.SetBounds(0, 0, 4, 3);
  TBitmap surface;
  surface.SetSize(4, 3);
  surface.Canvas()->Brush()->SetColor(clRed);
  surface.Canvas()->FillRect(Rect(0, 0, 4, 3));
  // The device context points at the red bitmap with no origin offset and a clip covering all 4 x
  // 3 pixels.
  const TDeviceContext dc{surface.Surface(), {0, 0}, {0, 0, 4, 3}};

  EXPECT_EQ(gauge.Perform(WM_ERASEBKGND, reinterpret_cast<std::uintptr_t>(&dc)), 0);
  // Every pixel still holds the red fill, so the erase handler drew nothing.
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 4; ++x) EXPECT_EQ(surface.ScanLine(y)[x], 0xFF0000u);
  // Creation is answered with 0 as well.
  EXPECT_EQ(gauge.Perform(WM_CREATE), 0);
}

// Exactly the eleven inherited properties, then the thirteen of the gauge, with their storage
// defaults: 0 for the maximum and clBlack for every colour, whatever the constructor sets.
TEST(GaugeProperties, PublishedInOrderWithTheirStorageDefaults) {
  struct TExpectedProp {
    const char* Name;
    std::optional<std::int64_t> Default;
  };
  // Only GGBevelWidth has a storage default of 1. The font property has no ordinal default because
  // it is an object.
  const TExpectedProp own[] = {{"GGKind", 0},
                               {"GGMaxValue", 0},
                               {"GGMinValue", 0},
                               {"GGProgress", 0},
                               {"GGForeColor", 0},
                               {"GGForeTextColor", 0},
                               {"GGBackColor", 0},
                               {"GGBackTextColor", 0},
                               {"GGBevelLTColor", 0},
                               {"GGBevelRBColor", 0},
                               {"GGBevelWidth", 1},
                               {"GGBevelSelect", 0},
                               {"GGPercentFont", std::nullopt}};
  const char* const inherited[] = {"Name",     "Tag",         "Left",       "Top",
                                   "Width",    "Height",      "Cursor",     "Hint",
                                   "HelpType", "HelpKeyword", "HelpContext"};
  const auto& props = TUserColorGauge::ClassInfo().Properties();
  // There are 24 properties: the 11 inherited ones followed by the gauge's 13.
  ASSERT_EQ(props.size(), 24u);
  for (std::size_t i = 0; i < 11; ++i) EXPECT_STREQ(props[i]->Name, inherited[i]);
  for (std::size_t i = 0; i < 13; ++i) {
    const TPropInfo& p = *props[11 + i];
    EXPECT_STREQ(p.Name, own[i].Name);
    EXPECT_EQ(p.Default, own[i].Default) << p.Name;
    EXPECT_TRUE(p.IsStored && p.IsWritable()) << p.Name;
  }
  // Index 11 is the first of the gauge's own properties, GGKind; index 22 is GGBevelSelect and
  // index 23 is GGPercentFont.
  EXPECT_STREQ(props[11]->Type->Name, "TUserColorGaugeKind");
  EXPECT_STREQ(props[22]->Type->Name, "TUserColorBevelSelect");
  // ucbsColorReverse is the fourth identifier of the preset type, index 3 counting from 0.
  EXPECT_STREQ(props[22]->Type->IdentOf(3), "ucbsColorReverse");
  EXPECT_EQ(props[23]->Kind(), TTypeKind::tkClass);
}

// The table's getters read the fields, and the font property yields the control's own object.
TEST(GaugeProperties, GettersReadTheFields) {
  TUserColorGauge gauge(nullptr);
  gauge.SetMinValue(-7);
  gauge.SetBevelSelect(ucbsOuter);
  const TClassInfo& info = TUserColorGauge::ClassInfo();
  // GetOrd reads the stored minimum, -7, which the setter accepted because it is below the
  // constructed maximum of 100.
  EXPECT_EQ(info.FindProperty("GGMinValue")->GetOrd(&gauge), -7);
  // ucbsOuter set the left-top colour to clWhite, and GetOrd returns that colour's ordinal.
  EXPECT_EQ(info.FindProperty("GGBevelLTColor")->GetOrd(&gauge), 0xFFFFFF);
  // The preset property reads 0 even right after ucbsOuter, because the preset is not kept.
  EXPECT_EQ(info.FindProperty("GGBevelSelect")->GetOrd(&gauge), 0);
  // The font property yields the control's own object pointer, not a copy.
  EXPECT_EQ(info.FindProperty("GGPercentFont")->GetObj(&gauge), gauge.GGPercentFont());
}

}  // namespace
