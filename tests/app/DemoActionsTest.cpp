#include <functional>
#include <string>
#include <vector>

#include "DemoFixture.h"
#include "DemoLook.h"
#include "ui/TrackMetrics.h"

namespace {

// What one call of the handler saw: the track bar's position and the gauges whose pixels were
// presented while it ran, in order ("C" the stock gauge, "U" the colour gauge).
struct THandlerCall {
  std::int32_t Position;
  std::vector<std::string> Painted;
  bool operator==(const THandlerCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const THandlerCall& c) {
  os << "{" << c.Position << ":";
  for (const auto& p : c.Painted) os << " " << p;
  return os << "}";
}

class DemoActionsTest : public DemoTest {
 protected:
  // Wraps the form's own handler: records what it is called with and what it repaints.
  void Record() {
    Form1->TrackBar1->OnChange = TNotifyEvent([this](TObject* sender) {
      Backend->ClearPresentLog();
      Form1->TrackBar1Change(sender);
      THandlerCall call{Form1->TrackBar1->Position(), {}};
      for (const auto& p : Backend->PresentLog()) {
        if (!IntersectRect(p.Area, Form1->CGauge1->FormRect()).IsEmpty())
          call.Painted.push_back("C");
        if (!IntersectRect(p.Area, Form1->UserColorGauge1->FormRect()).IsEmpty())
          call.Painted.push_back("U");
      }
      Calls.push_back(call);
    });
  }

 public:
  // A point on the track bar's axis, in the form's window, where the thumb's centre stands for
  // a value.
  TPoint ThumbAt(std::int32_t value) const {
    const TTrackBar& bar = *Form1->TrackBar1;
    const TRect r = bar.FormRect();
    return {r.Left + TrackTickPosition(bar.Layout().Metrics, value), r.Top + 10};
  }

  std::vector<THandlerCall> Calls;
};

}  // namespace

// Each action on the demo's form, from the position given: what the handler sees and repaints,
// and what both gauges show afterwards. A step repaints the stock gauge and then the colour
// gauge within its event; the event that ends a gesture reports the position unchanged and
// repaints neither.
TEST_F(DemoActionsTest, EachActionReachesBothGaugesInOrder) {
  using TAct = std::function<void(DemoActionsTest&)>;
  const std::vector<std::string> both{"C", "U"}, none{};
  auto key = [](std::uint16_t k) {
    return TAct([k](DemoActionsTest& t) { t.Backend->InjectKey(k); });
  };
  struct Case {
    const char* name;
    std::int32_t from;  // set from code before the handler is watched; -1: the form as loaded
    TAct act;
    std::vector<THandlerCall> calls;
    std::int32_t percent, fill;  // what both gauges show at the end
  };
  const Case cases[] = {
      {"start", -1, [](DemoActionsTest&) {}, {}, 0, 0},
      {"57 from code",
       0,
       [](DemoActionsTest&) { Form1->TrackBar1->SetPosition(57); },
       {{57, both}},
       57,
       227},
      {"100 from code",
       0,
       [](DemoActionsTest&) { Form1->TrackBar1->SetPosition(100); },
       {{100, both}},
       100,
       399},
      {"Right", 50, key(vk::Right), {{51, both}, {51, none}}, 51, 203},
      {"Left", 50, key(vk::Left), {{49, both}, {49, none}}, 49, 195},
      {"Up", 50, key(vk::Up), {{49, both}, {49, none}}, 49, 195},
      {"Down", 50, key(vk::Down), {{51, both}, {51, none}}, 51, 203},
      {"Page Up", 50, key(vk::Prior), {{48, both}, {48, none}}, 48, 191},
      {"Page Down", 50, key(vk::Next), {{52, both}, {52, none}}, 52, 207},
      {"Home", 50, key(vk::Home), {{0, both}, {0, none}}, 0, 0},
      {"End", 50, key(vk::End), {{100, both}, {100, none}}, 100, 399},
      {"Left at 0 only ends the step", 0, key(vk::Left), {{0, none}}, 0, 0},
      {"a click beside the thumb pages once",
       50,
       [](DemoActionsTest& t) { t.Backend->InjectClick(t.ThumbAt(80)); },
       {{52, both}, {52, none}},
       52,
       207},
      {"a held press repeats after its delay",
       50,
       [](DemoActionsTest& t) {
         t.Mouse(TBackendEventKind::MouseDown, t.ThumbAt(80));
         t.Settle();
         t.Settle(TTrackBar::kRepeatDelayMs);
         t.Settle(TTrackBar::kRepeatIntervalMs);
         t.Mouse(TBackendEventKind::MouseUp, t.ThumbAt(80));
       },
       {{52, both}, {54, both}, {56, both}, {56, none}},
       56,
       223},
      {"a drag, and its end",
       50,
       [](DemoActionsTest& t) {
         t.Mouse(TBackendEventKind::MouseDown, t.ThumbAt(50));
         t.Settle();
         t.Mouse(TBackendEventKind::MouseMove, t.ThumbAt(60));
         t.Settle();
         t.Mouse(TBackendEventKind::MouseUp, t.ThumbAt(60));
       },
       {{60, both}, {60, none}},
       60,
       239},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls.clear();
    Restart();
    CreateDemo();
    ASSERT_TRUE(Form1->TrackBar1->Focused());
    if (c.from >= 0) {
      Form1->TrackBar1->SetPosition(c.from);
      Settle();
    }
    Record();
    c.act(*this);
    Settle();
    EXPECT_EQ(Calls, c.calls);
    EXPECT_EQ(Form1->TrackBar1->Position(), c.percent);
    ExpectColourGaugeShows(*Form1->UserColorGauge1, c.percent, c.fill);
    ExpectStockGaugeShows(*Form1->CGauge1, c.fill);
  }
}

// The colours as stored and as shown: a TColor is 0x00BBGGRR, a pixel 0x00RRGGBB, so the fore
// colour 16096582 (0xF59D46) shows as 0x469DF5 and the bevel's 0x99A8AC as 0xACA899. The table
// above compares against the gauge's own properties; these pin the values themselves.
TEST_F(DemoActionsTest, TheColourGaugeShowsItsStoredColoursAsPixels) {
  CreateDemo();
  Form1->TrackBar1->SetPosition(57);
  Settle();
  const auto shown = CaptureControl(*Form1->UserColorGauge1);
  const std::uint32_t* row = shown->ScanLine(2);  // above the text
  EXPECT_EQ(row[0], 0xACA899u);
  EXPECT_EQ(shown->ScanLine(0)[200], 0xACA899u);
  EXPECT_EQ(row[400], 0xFFFFFFu);
  EXPECT_EQ(shown->ScanLine(49)[200], 0xFFFFFFu);
  EXPECT_EQ(row[1], 0x469DF5u);
  EXPECT_EQ(row[227], 0x469DF5u);
  EXPECT_EQ(row[228], 0xE0E0E0u);
  EXPECT_EQ(row[399], 0xE0E0E0u);
  EXPECT_EQ(ColorToPixel(Form1->UserColorGauge1->GGBackTextColor()), 0x008000u);
  EXPECT_EQ(ColorToPixel(Form1->UserColorGauge1->GGForeTextColor()), 0xFFFFFFu);
}
