#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlCapture.h"
#include "DemoGauge.h"
#include "DialogRecorder.h"
#include "SamePixels.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Memo.h"
#include "controls/TrackBar.h"
#include "gauge/uUserColorGauge.h"
#include "samples/CGauge.h"
#include "streaming/FormReader.h"

using uUserColorGauge::TUserColorGauge;

namespace {

// A control of each kind as a form holds it, with something to draw, at the sane bounds
// 10, 10, 60 x 30. Lines is what a form file says of the same control.
struct TKind {
  const char* Class;
  std::function<void(TControl*)> Fill;
  const char* Lines;
};

void PlaceSane(TControl* c) { c->SetBounds(10, 10, 60, 30); }

const TKind kKinds[] = {
    {"TButton", [](TControl* c) { static_cast<TButton*>(c)->SetCaption("OK"); },
     "Caption = \"OK\"\n"},
    {"TLabel",
     [](TControl* c) {
       auto* l = static_cast<TLabel*>(c);
       l->SetAutoSize(false);
       l->SetCaption("Ag");
     },
     "AutoSize = False\nCaption = \"Ag\"\n"},
    {"TImage",
     [](TControl* c) {
       TBitmap b;
       b.SetSize(8, 8);
       b.Canvas()->Brush()->SetColor(clRed);
       b.Canvas()->FillRect(Rect(0, 0, 4, 8));
       auto* image = static_cast<TImage*>(c);
       image->SetPicture(&b);
       image->SetStretch(true);
     },
     "Stretch = True\n"},
    {"TTrackBar", [](TControl* c) { static_cast<TTrackBar*>(c)->SetPosition(3); },
     "Position = 3\n"},
    {"TMemo", [](TControl* c) { static_cast<TMemo*>(c)->SetText("ab"); }, "Lines = (\n\"ab\"\n)\n"},
    {"TCGauge", [](TControl* c) { static_cast<TCGauge*>(c)->SetProgress(40); }, "Progress = 40\n"},
    {"TUserColorGauge",
     [](TControl* c) {
       auto* g = static_cast<TUserColorGauge*>(c);
       ApplyDemoProperties(*g);
       // The font given whole, which repaints a shown gauge; the attributes set one by one on
       // the gauge's own font do not.
       TFont font;
       font.Assign(g->GGPercentFont());
       g->SetFont(&font);
       g->SetProgress(40);
     },
     "GGMaxValue = 100\nGGProgress = 40\n"},
};

TControl* MakeControl(const TKind& kind, TForm* form) {
  TControl* c = nullptr;
  const std::string name = kind.Class;
  if (name == "TButton") c = new TButton(form);
  if (name == "TLabel") c = new TLabel(form);
  if (name == "TImage") c = new TImage(form);
  if (name == "TTrackBar") c = new TTrackBar(form);
  if (name == "TMemo") c = new TMemo(form);
  if (name == "TCGauge") c = new TCGauge(form);
  if (name == "TUserColorGauge") c = new TUserColorGauge(form);
  c->SetParent(form);
  PlaceSane(c);
  kind.Fill(c);
  return c;
}

const std::int32_t kSizes[] = {0, 1, -5, 32767, 100000};

class EdgeValueTest : public UiTest {
 protected:
  // What a fresh control of the kind, placed sanely, shows.
  std::unique_ptr<TBitmap> Fresh(const TKind& kind,
                                 const std::function<void(TControl*)>& state = nullptr) {
    TForm* form = MakeForm(240, 120);
    TControl* c = MakeControl(kind, form);
    if (state) state(c);
    form->Show();
    Application->ProcessMessages();
    auto picture = CaptureControl(*c);
    delete form;
    return picture;
  }

  // Paints what the bad value left, then puts the control back at its sane place and checks
  // that it draws as a fresh one does. An error box is allowed only where the size cannot be
  // drawn: more pixels than one surface may hold.
  void ExpectSaneAgain(TForm* form, TControl* c, const TKind& kind, const std::string& what,
                       bool mayFail, const std::function<void(TControl*)>& state = nullptr) {
    SCOPED_TRACE(std::string(kind.Class) + " " + what);
    Application->ProcessMessages();
    if (!mayFail) {
      EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    }
    for (const std::string& text : Boxes.Texts()) EXPECT_FALSE(text.empty());
    Boxes.Clear();
    // A control read from a file gets what the kind fills in code (the image's picture) too.
    Application->Guard([&] {
      PlaceSane(c);
      if (state) state(c);
      kind.Fill(c);
    });
    Application->ProcessMessages();
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    Boxes.Clear();
    EXPECT_TRUE(SamePixels(*CaptureControl(*c), *Fresh(kind, state)));
    delete form;
  }

  static bool TooLarge(std::int32_t w, std::int32_t h) {
    return std::int64_t{std::max(w, 0)} * std::max(h, 0) > kMaxImagePixels;
  }

  TDialogRecorder Boxes;
};

// Every size at the edges, in width, in height and in both, set from code on a shown control.
TEST_F(EdgeValueTest, EdgeSizesFromCodeLeaveEveryControlDrawingCorrectlyOnceSaneAgain) {
  for (const TKind& kind : kKinds)
    for (std::int32_t s : kSizes)
      for (const auto& [w, h] : {std::pair{s, 30}, std::pair{60, s}, std::pair{s, s}}) {
        TForm* form = MakeForm(240, 120);
        TControl* c = MakeControl(kind, form);
        form->Show();
        Application->ProcessMessages();
        Application->Guard([&] { c->SetBounds(10, 10, w, h); });
        ExpectSaneAgain(form, c, kind, std::to_string(w) + " x " + std::to_string(h),
                        TooLarge(w, h));
      }
}

// The same sizes read from a form file.
TEST_F(EdgeValueTest, EdgeSizesFromAFormFileLeaveEveryControlDrawingCorrectlyOnceSaneAgain) {
  for (const TKind& kind : kKinds)
    for (std::int32_t s : kSizes)
      for (const auto& [w, h] : {std::pair{s, 30}, std::pair{60, s}, std::pair{s, s}}) {
        // Read before the form shows, as a form's description is, so that its first control
        // takes the focus as the fresh one's does.
        TForm* form = MakeForm(240, 120);
        const std::string text = std::string("TForm Edges {\n  ") + kind.Class + " C {\n" +
                                 "Left = 10\nTop = 10\nWidth = " + std::to_string(w) +
                                 "\nHeight = " + std::to_string(h) + "\n" + kind.Lines + "}\n}\n";
        Application->Guard([&] { ReadComponent(text, *form); });
        ASSERT_EQ(form->ControlCount(), 1) << text;
        TControl* c = form->Controls(0);
        Application->Guard([&] { form->Show(); });
        ExpectSaneAgain(form, c, kind, "read as " + std::to_string(w) + " x " + std::to_string(h),
                        TooLarge(w, h));
      }
}

// The form itself at the edge sizes: a size it cannot have a window of is an error box, and
// once sane again it draws its control as a fresh form does.
TEST_F(EdgeValueTest, EdgeSizesOfTheFormLeaveItDrawingCorrectlyOnceSaneAgain) {
  const TKind& kind = kKinds[0];
  const std::unique_ptr<TBitmap> fresh = Fresh(kind);
  for (std::int32_t s : kSizes)
    for (const auto& [w, h] : {std::pair{s, 120}, std::pair{240, s}, std::pair{s, s}}) {
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
      TForm* form = MakeForm(240, 120);
      TControl* c = MakeControl(kind, form);
      form->Show();
      Application->ProcessMessages();
      Application->Guard([&] {
        form->SetClientWidth(w);
        form->SetClientHeight(h);
      });
      Application->ProcessMessages();
      if (!TooLarge(w, h)) {
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
      }
      Boxes.Clear();
      form->SetClientWidth(240);
      form->SetClientHeight(120);
      Application->ProcessMessages();
      EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
      Boxes.Clear();
      EXPECT_TRUE(SamePixels(*CaptureControl(*c), *fresh));
      delete form;
    }
}

// Sets one of the range values of a track bar or a gauge by its property name.
void SetRangeProperty(TControl* c, const char* name, std::int32_t v) {
  const std::string n = name;
  if (auto* t = dynamic_cast<TTrackBar*>(c)) {
    if (n == "Min") t->SetMin(v);
    if (n == "Max") t->SetMax(v);
    if (n == "Position") t->SetPosition(v);
    if (n == "Frequency") t->SetFrequency(v);
    if (n == "LineSize") t->SetLineSize(v);
    if (n == "PageSize") t->SetPageSize(v);
    if (n == "SelStart") t->SetSelStart(v);
    if (n == "SelEnd") t->SetSelEnd(v);
  } else if (auto* g = dynamic_cast<TCGauge*>(c)) {
    if (n == "MinValue") g->SetMinValue(v);
    if (n == "MaxValue") g->SetMaxValue(v);
    if (n == "Progress") g->SetProgress(v);
  } else if (auto* u = dynamic_cast<TUserColorGauge*>(c)) {
    if (n == "GGMinValue") u->SetMinValue(v);
    if (n == "GGMaxValue") u->SetMaxValue(v);
    if (n == "GGProgress") u->SetProgress(v);
  }
}

struct TRangeNames {
  const TKind* Kind;
  const char* Min;
  const char* Max;
  const char* Position;
  std::vector<const char*> Others;  // further values set to each end
};

// The ranges at the 32-bit ends, in every order that matters (the minimum raised to the top
// before the maximum moves, the position pushed past both), from code and from a form file.
// A setter may refuse a value with an error; nothing may overflow, and once the range is sane
// again the control draws as a fresh one.
TEST_F(EdgeValueTest, RangesAtThe32BitEndsLeaveTheControlsDrawingCorrectlyOnceSaneAgain) {
  const TRangeNames ranges[] = {
      {&kKinds[3],
       "Min",
       "Max",
       "Position",
       {"Frequency", "LineSize", "PageSize", "SelStart", "SelEnd"}},
      {&kKinds[5], "MinValue", "MaxValue", "Progress", {}},
      {&kKinds[6], "GGMinValue", "GGMaxValue", "GGProgress", {}},
  };
  using TStep = std::pair<int, std::int32_t>;  // 0 min, 1 max, 2 position, 3 the others
  const std::vector<std::vector<TStep>> orders = {
      {{1, INT32_MAX}, {0, INT32_MIN}, {2, INT32_MAX}},
      {{1, INT32_MAX}, {0, INT32_MIN}, {2, INT32_MIN}},
      {{0, INT32_MAX}, {1, INT32_MAX}, {2, INT32_MAX}},
      {{0, INT32_MIN}, {1, INT32_MIN}, {2, INT32_MIN}},
      {{1, INT32_MAX}, {0, INT32_MAX - 1}, {2, 0}},
      {{0, INT32_MIN}, {1, INT32_MIN + 1}, {2, INT32_MAX}},
      {{2, INT32_MAX}, {2, INT32_MIN}, {3, INT32_MIN}},
      {{1, INT32_MAX}, {0, INT32_MIN}, {3, INT32_MAX}, {2, INT32_MAX / 2}},
  };
  for (const TRangeNames& r : ranges) {
    const char* names[] = {r.Min, r.Max, r.Position};
    // The sane state afterwards: range 0..100 at 40 (the track bar's 0..10 at 3).
    const bool track = std::string(r.Kind->Class) == "TTrackBar";
    // The maximum first goes to the top, so that the minimum may go anywhere below it.
    const auto sane = [&](TControl* c) {
      SetRangeProperty(c, r.Max, INT32_MAX);
      SetRangeProperty(c, r.Min, 0);
      SetRangeProperty(c, r.Max, track ? 10 : 100);
      SetRangeProperty(c, r.Position, track ? 3 : 40);
      if (track) {
        auto* t = static_cast<TTrackBar*>(c);
        t->SetFrequency(1);
        t->SetLineSize(1);
        t->SetPageSize(2);
        t->SetSelStart(0);
        t->SetSelEnd(0);
      }
    };
    for (std::size_t o = 0; o < orders.size(); ++o) {
      std::string text = std::string("TForm Edges {\n  ") + r.Kind->Class + " C {\n" +
                         "Left = 10\nTop = 10\nWidth = 60\nHeight = 30\n";
      const auto apply = [&](TControl* c) {
        for (const TStep& s : orders[o]) {
          if (s.first < 3) {
            Application->Guard([&] { SetRangeProperty(c, names[s.first], s.second); });
          } else {
            for (const char* other : r.Others)
              Application->Guard([&] { SetRangeProperty(c, other, s.second); });
          }
        }
      };
      for (const TStep& s : orders[o]) {
        if (s.first < 3)
          text += std::string(names[s.first]) + " = " + std::to_string(s.second) + "\n";
        if (s.first == 3)
          for (const char* other : r.Others)
            text += std::string(other) + " = " + std::to_string(s.second) + "\n";
      }
      text += "}\n}\n";
      {
        TForm* form = MakeForm(240, 120);
        TControl* c = MakeControl(*r.Kind, form);
        form->Show();
        Application->ProcessMessages();
        apply(c);
        Boxes.Clear();  // a refused value is an error of its own, which the setter reports
        ExpectSaneAgain(form, c, *r.Kind, "order " + std::to_string(o) + " from code", false, sane);
      }
      {
        TForm* form = MakeForm(240, 120);
        Application->Guard([&] { ReadComponent(text, *form); });
        Boxes.Clear();
        ASSERT_EQ(form->ControlCount(), 1) << text;
        form->Show();
        ExpectSaneAgain(form, form->Controls(0), *r.Kind, "order " + std::to_string(o) + " read",
                        false, sane);
      }
    }
  }
}

// The gauge painted once, then its percentage font changed through the font object, as a form
// file read into a shown gauge or a program's code does: the gauge does not listen to its font,
// so the loop repaints nothing for it, but the next paint uses the new font, the picture
// matching a gauge that never had the old one.
TEST_F(EdgeValueTest, AGaugesPercentFontChangedAfterAPaintShowsAtTheNextPaint) {
  TForm* form = MakeForm(240, 120);
  auto* g = new TUserColorGauge(form);
  g->SetParent(form);
  PlaceSane(g);
  g->SetProgress(40);
  form->Show();
  Application->ProcessMessages();
  ApplyDemoProperties(*g);
  Application->ProcessMessages();
  const auto fresh = Fresh(kKinds[6]);
  EXPECT_FALSE(SamePixels(*CaptureControl(*g), *fresh));
  g->Invalidate();
  Application->ProcessMessages();
  EXPECT_TRUE(SamePixels(*CaptureControl(*g), *fresh));
  delete form;
}

}  // namespace
