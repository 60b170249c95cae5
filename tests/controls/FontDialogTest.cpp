/*
 * Runs the font dialog modally with keys and text queued on the headless backend, then checks the
 * name, size, style and character set it writes back to its font. The cases show the focus order:
 * the family list first, then the size field, style list and character set list, each Tab moving
 * one control along. A second test samples the sample label's presented pixels at idle passes to
 * compare the ink of regular and bold text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/FontDialog.h"
#include "controls/Label.h"
#include "graphics/Font.h"
#include "graphics/text/TextEngine.h"

namespace {

class FontDialogTest : public UiTest {
 protected:
  // The first form that is both modal and showing, or null when none is.
  static TForm* ModalForm() {
    for (TForm* form : Application->Forms())
      if (form->Modal() && form->Showing()) return form;
    return nullptr;
  }
};

TEST(FontFamilies, AreListedSortedAndOnce) {
  const std::vector<std::string> names = TextEngine::FamilyNames();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // In a sorted list, no equal neighbours means each name appears once.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // The tests below rely on DejaVu Sans being installed.
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
}

TEST_F(FontDialogTest, KeysPickTheFamilySizeStyleAndCharset) {
  const std::vector<std::string> names = TextEngine::FamilyNames();
  const auto at = std::find(names.begin(), names.end(), "DejaVu Sans");
  ASSERT_NE(at, names.end());
  // The Down case needs a family after DejaVu Sans in the sorted list.
  ASSERT_NE(at + 1, names.end());
  struct Case {
    const char* Name;
    std::vector<TStep> Steps;
    bool WantAccepted;
    std::string WantName;
    std::int32_t WantSize;
    bool WantBold, WantItalic;
    std::int32_t WantCharset;
  };
  // In the style list, two steps down from regular reach bold and End reaches bold italic; Escape
  // discards a changed family and size.
  const Case cases[] = {
      {"Enter keeps the font", {Key(vk::Return)}, true, "DejaVu Sans", 10, false, false, 1},
      {"Down picks the next family", {Key(vk::Down), Key(vk::Return)}, true, *(at + 1), 10, false,
       false, 1},
      {"a typed size", {Key(vk::Tab), Commit("14"), Key(vk::Return)}, true, "DejaVu Sans", 14,
       false, false, 1},
      {"a size that is no number stays", {Key(vk::Tab), Commit("big"), Key(vk::Return)}, true,
       "DejaVu Sans", 10, false, false, 1},
      {"the style list steps to bold", {Key(vk::Tab), Key(vk::Tab), Key(vk::Down), Key(vk::Down),
        Key(vk::Return)}, true, "DejaVu Sans", 10, true, false, 1},
      {"and to bold italic", {Key(vk::Tab), Key(vk::Tab), Key(vk::End), Key(vk::Return)}, true,
       "DejaVu Sans", 10, true, true, 1},
      {"the character set", {Key(vk::Tab), Key(vk::Tab), Key(vk::Tab), Key(vk::Down),
        Key(vk::Down), Key(vk::Down), Key(vk::Return)}, true, "DejaVu Sans", 10, false, false, 129},
      {"Escape leaves the font", {Key(vk::Down), Key(vk::Tab), Commit("30"), Key(vk::Escape)},
       false, "DejaVu Sans", 10, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName("DejaVu Sans");
    dialog.Font()->SetSize(10);
    dialog.Font()->SetCharset(DEFAULT_CHARSET);
    // Underline is set first to show that picking a style leaves it in place.
    dialog.Font()->SetStyle({fsUnderline});
    // Every non-key step is sent as committed text, queued before Execute.
    for (const TStep& s : c.Steps) {
      if (s.Kind == TStep::Key) {
        Backend->InjectKey(s.Code, s.Shift);
        continue;
      }
      TBackendEvent e;
      e.Kind = TBackendEventKind::TextInput;
      e.Text = s.Text;
      Backend->Inject(e);
    }
    EXPECT_EQ(dialog.Execute(), c.WantAccepted);
    const TFont& f = *dialog.Font();
    EXPECT_EQ(f.Name(), c.WantName);
    EXPECT_EQ(f.Size(), c.WantSize);
    EXPECT_EQ(f.Style().Contains(fsBold), c.WantBold);
    EXPECT_EQ(f.Style().Contains(fsItalic), c.WantItalic);
    EXPECT_TRUE(f.Style().Contains(fsUnderline)) << "kept as it was";
    EXPECT_EQ(f.Charset(), c.WantCharset);
  }
}

TEST_F(FontDialogTest, TheSampleShowsTheStyleChosen) {
  TFontDialog dialog(nullptr);
  dialog.Font()->SetName("DejaVu Sans");
  dialog.Font()->SetSize(12);
  std::vector<int> ink;
  Backend->OnIdle = [&](THeadlessBackend& backend) {
    TForm* form = ModalForm();
    if (!form) return;
    auto* sample = dynamic_cast<TLabel*>(form->FindComponent("Sample"));
    const TPoint o = sample->ClientToForm({0, 0});
    int dark = 0;
    for (int y = 0; y < sample->Height(); ++y)
      for (int x = 0; x < sample->Width(); ++x)
        if ((backend.PresentedPixel(form->WindowId(), o.X + x, o.Y + y) & 0xFF) < 0x40) ++dark;
    ink.push_back(dark);
    // Regular first, then bold; then the box closes.
    if (ink.size() == 1)
      for (std::uint16_t key : {vk::Tab, vk::Tab, vk::Down, vk::Down}) backend.InjectKey(key, 0);
    else
      backend.InjectKey(vk::Escape, 0);
  };
  // Escape closes it, so Execute reports no acceptance.
  EXPECT_FALSE(dialog.Execute());
  Backend->OnIdle = nullptr;
  ASSERT_GE(ink.size(), 2u);
  EXPECT_GT(ink[0], 50) << "the sample text shows";
  // Bold must show more than 10% more ink: with 100 regular pixels, over 110.
  EXPECT_GT(ink[1], ink[0] * 11 / 10) << "bold strokes are heavier";
}

}  // namespace
