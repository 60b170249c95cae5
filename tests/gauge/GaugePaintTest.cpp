#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DemoGauge.h"
#include "GaugeFixture.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace {

constexpr std::int32_t kRangeMin = -2147483647;
constexpr std::int32_t kRangeMax = 2147483647;

std::int32_t Inner(std::int32_t extent, const TUserColorGauge& g) {
  return extent - 2 * g.GGBevelWidth();
}

// One of the two renderings of the inner area, made here with the canvas directly: the whole
// area in one colour and the text, in the gauge's font, centred by the rule of the paint.
std::unique_ptr<TBitmap> Reference(const TUserColorGauge& g, const std::string& text, TColor fill,
                                   TColor textColor) {
  const std::int32_t iw = Inner(g.Width(), g), ih = Inner(g.Height(), g);
  auto image = std::make_unique<TBitmap>();
  image->SetSize(iw, ih);
  TCanvas& c = *image->Canvas();
  c.Brush()->SetColor(fill);
  c.SetFont(g.GGPercentFont());
  c.Font()->SetColor(textColor);
  const TSize e = c.TextExtent(text);
  c.TextRect(Rect(0, 0, iw, ih), (iw + 2 - e.cx) / 2, (ih + 2 - e.cy) / 2, text);
  return image;
}

// Counts the inner pixels of a capture that differ from the fore reference up to the fill
// extent and from the back reference after it, and reports the first.
int InnerMismatches(const TUserColorGauge& g, const TBitmap& shown, const std::string& text,
                    std::int32_t fill) {
  const auto fore = Reference(g, text, g.GGForeColor(), g.GGForeTextColor());
  const auto back = Reference(g, text, g.GGBackColor(), g.GGBackTextColor());
  const std::int32_t b = g.GGBevelWidth(), iw = fore->Width(), ih = fore->Height();
  const bool horizontal = g.GGKind() == ucgkHorizontalBar;
  int mismatches = 0;
  for (std::int32_t y = 0; y < ih; ++y)
    for (std::int32_t x = 0; x < iw; ++x) {
      const bool filled = horizontal ? x < fill : y >= ih - fill;
      const std::uint32_t want = (filled ? *fore : *back).ScanLine(y)[x];
      const std::uint32_t got = shown.ScanLine(y + b)[x + b];
      if (got != want && mismatches++ == 0)
        ADD_FAILURE() << "inner pixel (" << x << ", " << y << ") is " << std::hex << got << ", the "
                      << (filled ? "fore" : "back") << " image has " << want;
    }
  return mismatches;
}

// The bevel as the paint lists it: the left-top colour on the left column from row 1 to H - 2
// and on the top row from column 0 to W - 2; then the right-bottom colour on the right column
// from row 0 to H - 2 and on the whole bottom row, over what the first colour drew.
int BevelMismatches(const TUserColorGauge& g, const TBitmap& shown) {
  const std::int32_t w = g.Width(), h = g.Height();
  std::vector<std::optional<std::uint32_t>> want(static_cast<std::size_t>(w * h));
  auto at = [&](std::int32_t x, std::int32_t y) -> auto& { return want[y * w + x]; };
  const std::uint32_t lt = ColorToPixel(g.GGBevelLTColor()), rb = ColorToPixel(g.GGBevelRBColor());
  for (std::int32_t y = 1; y <= h - 2; ++y) at(0, y) = lt;
  for (std::int32_t x = 0; x <= w - 2; ++x) at(x, 0) = lt;
  for (std::int32_t y = 0; y <= h - 2; ++y) at(w - 1, y) = rb;
  for (std::int32_t x = 0; x < w; ++x) at(x, h - 1) = rb;
  int mismatches = 0;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      const bool onEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      if (!onEdge) continue;
      const std::uint32_t got = shown.ScanLine(y)[x];
      if (at(x, y) != got && mismatches++ == 0)
        ADD_FAILURE() << "bevel pixel (" << x << ", " << y << ") is " << std::hex << got;
    }
  return mismatches;
}

struct TPaintCase {
  const char* Name;
  std::int32_t W, H, Bevel;
  TUserColorGaugeKind Kind;
  std::function<void(TUserColorGauge&)> State;
  const char* Text;
  std::int32_t Fill;  // the fill extent: columns for a horizontal bar, rows for a vertical one
};

void Progress(TUserColorGauge& g, std::int32_t p) { g.SetProgress(p); }

const std::vector<TPaintCase>& PaintCases() {
  static const std::vector<TPaintCase> cases = {
      {"demo at 57", 401, 50, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 57); }, "57%", 227},
      {"demo at 1", 401, 50, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 1); }, "1%", 3},
      {"demo at 0", 401, 50, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 0); }, "0%", 0},
      {"demo at 100", 401, 50, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 100); }, "100%",
       399},
      {"demo without bevel", 401, 50, 0, ucgkHorizontalBar, [](auto& g) { Progress(g, 57); }, "57%",
       228},
      {"demo vertical at 25", 401, 50, 1, ucgkVerticalBar, [](auto& g) { Progress(g, 25); }, "25%",
       12},
      {"small at 57", 12, 6, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 57); }, "57%", 5},
      {"small at 10", 12, 6, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 10); }, "10%", 1},
      {"small without bevel", 12, 6, 0, ucgkHorizontalBar, [](auto& g) { Progress(g, 57); }, "57%",
       6},
      {"small vertical", 6, 12, 1, ucgkVerticalBar, [](auto& g) { Progress(g, 57); }, "57%", 5},
      {"small vertical without bevel", 6, 12, 0, ucgkVerticalBar, [](auto& g) { Progress(g, 50); },
       "50%", 6},
      {"inner width 99 full", 101, 8, 1, ucgkHorizontalBar, [](auto& g) { Progress(g, 100); },
       "100%", 99},
      {"range 0 to 3", 12, 6, 1, ucgkHorizontalBar,
       [](auto& g) {
         g.SetMaxValue(3);
         g.SetProgress(2);
       },
       "66%", 6},
      {"range 50 to 150", 12, 6, 1, ucgkVerticalBar,
       [](auto& g) {
         g.SetMaxValue(150);
         g.SetMinValue(50);
         g.SetProgress(100);
       },
       "50%", 2},
      // A progress left outside a narrowed range: the text shows the percentage as computed
      // and the bar is full above the range and empty below it.
      {"above a narrowed maximum", 12, 6, 1, ucgkHorizontalBar,
       [](auto& g) {
         g.SetProgress(80);
         g.SetMaxValue(50);
       },
       "160%", 10},
      {"below a raised minimum", 6, 12, 1, ucgkVerticalBar,
       [](auto& g) {
         g.SetProgress(10);
         g.SetMinValue(50);
       },
       "-80%", 0},
      {"far above the range", 401, 50, 1, ucgkHorizontalBar,
       [](auto& g) {
         g.SetMaxValue(kRangeMax);
         g.SetMinValue(kRangeMin);
         g.SetProgress(kRangeMax);
         g.SetMaxValue(kRangeMin + 1);
       },
       "429496729400%", 399},
      {"far below the range", 401, 50, 0, ucgkVerticalBar,
       [](auto& g) {
         g.SetMaxValue(kRangeMax);
         g.SetMinValue(kRangeMin);
         g.SetProgress(kRangeMin);
         g.SetMinValue(kRangeMax - 1);
       },
       "-429496729300%", 0},
  };
  return cases;
}

// After a real Refresh, every pixel inside the bevel comes from the fore image up to the fill
// extent and from the back image after it, and the bevel is exactly as listed.
TEST_F(GaugeTest, PaintCopiesTheFillExtentFromTheForeImageAndTheRestFromTheBack) {
  for (const TPaintCase& c : PaintCases()) {
    SCOPED_TRACE(c.Name);
    TCountingGauge* gauge = ShownGauge(c.W, c.H);
    ApplyDemoProperties(*gauge);
    gauge->SetBevelWidth(c.Bevel);
    gauge->SetKind(c.Kind);
    c.State(*gauge);
    const int paints = gauge->Paints;
    gauge->Refresh();
    ASSERT_EQ(gauge->Paints, paints + 1);

    const auto shown = CaptureControl(*gauge);
    ASSERT_EQ(shown->Width(), c.W);
    ASSERT_EQ(shown->Height(), c.H);
    EXPECT_EQ(InnerMismatches(*gauge, *shown, c.Text, c.Fill), 0);
    if (c.Bevel == 1) {
      EXPECT_EQ(BevelMismatches(*gauge, *shown), 0);
    }
    delete gauge->Parent();
  }
}

// The demo's gauge at 57 %, in plain numbers: columns 1 to 227 of the control show the fore
// colour and 228 to 399 the back colour, on a row the text does not reach.
TEST_F(GaugeTest, DemoGaugeAt57FillsTheFirst227InnerColumns) {
  TCountingGauge* gauge = ShownGauge(401, 50);
  ApplyDemoProperties(*gauge);
  gauge->SetProgress(57);
  const auto shown = CaptureControl(*gauge);
  const std::uint32_t* row = shown->ScanLine(1);
  for (std::int32_t x = 1; x <= 227; ++x) ASSERT_EQ(row[x], 0x469DF5u) << x;  // 0xF59D46 as a pixel
  for (std::int32_t x = 228; x <= 399; ++x) ASSERT_EQ(row[x], 0xE0E0E0u) << x;
  EXPECT_EQ(row[0], 0xACA899u);  // the left-top colour 0x99A8AC as a pixel
  EXPECT_EQ(row[400], 0xFFFFFFu);
}

// The text sits at ((iw + 2 - tw) / 2, (ih + 2 - th) / 2) for its measured extent: the text
// drawn alone into a box of that extent reappears there pixel for pixel, and every other inner
// pixel is the plain background.
TEST_F(GaugeTest, TextSitsWhereTheFormulaPutsTheMeasuredText) {
  struct TTextCase {
    std::int32_t W, H, Bevel, Progress;
    const char* Text;
  };
  const TTextCase cases[] = {{401, 50, 1, 0, "0%"},
                             {401, 50, 1, 100, "100%"},
                             {401, 50, 0, 0, "0%"},
                             {60, 40, 1, 100, "100%"}};
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " " << c.Text);
    TCountingGauge* gauge = ShownGauge(c.W, c.H);
    ApplyDemoProperties(*gauge);
    gauge->SetBevelWidth(c.Bevel);
    gauge->SetProgress(c.Progress);
    gauge->Refresh();  // the font's attributes, set directly, repainted nothing
    const bool fore = c.Progress == 100;
    const TColor fill = fore ? gauge->GGForeColor() : gauge->GGBackColor();
    const TColor ink = fore ? gauge->GGForeTextColor() : gauge->GGBackTextColor();

    TBitmap alone;
    TCanvas& canvas = *alone.Canvas();
    canvas.SetFont(gauge->GGPercentFont());
    canvas.Font()->SetColor(ink);
    const TSize e = canvas.TextExtent(c.Text);
    alone.SetSize(e.cx, e.cy);
    canvas.Brush()->SetColor(fill);
    canvas.TextRect(Rect(0, 0, e.cx, e.cy), 0, 0, c.Text);
    int inked = 0;
    for (std::int32_t y = 0; y < e.cy; ++y)
      for (std::int32_t x = 0; x < e.cx; ++x) inked += alone.ScanLine(y)[x] != ColorToPixel(fill);
    ASSERT_GT(inked, 20) << "the text draws nothing to compare";

    const std::int32_t b = c.Bevel, iw = c.W - 2 * b, ih = c.H - 2 * b;
    const std::int32_t tx = (iw + 2 - e.cx) / 2, ty = (ih + 2 - e.cy) / 2;
    const auto shown = CaptureControl(*gauge);
    int mismatches = 0;
    for (std::int32_t y = 0; y < ih; ++y)
      for (std::int32_t x = 0; x < iw; ++x) {
        const bool inBox = x >= tx && x < tx + e.cx && y >= ty && y < ty + e.cy;
        const std::uint32_t want = inBox ? alone.ScanLine(y - ty)[x - tx] : ColorToPixel(fill);
        const std::uint32_t got = shown->ScanLine(y + b)[x + b];
        if (got != want && mismatches++ == 0)
          ADD_FAILURE() << "inner pixel (" << x << ", " << y << ") is " << std::hex << got
                        << " instead of " << want;
      }
    EXPECT_EQ(mismatches, 0);
    delete gauge->Parent();
  }
}

// A control no wider or higher than its bevel has no inner area: only the bevel is drawn, and
// nothing reads or writes outside the bitmaps or the control.
TEST_F(GaugeTest, NoInnerAreaDrawsOnlyTheBevel) {
  const TSize sizes[] = {{1, 1}, {2, 2}, {1, 5}, {5, 1}, {2, 7}, {7, 2}};
  for (const TSize s : sizes) {
    SCOPED_TRACE(testing::Message() << s.cx << " x " << s.cy);
    TCountingGauge* gauge = ShownGauge(s.cx, s.cy);
    gauge->SetBevelLTColor(clRed);
    gauge->SetBevelRBColor(clBlue);
    gauge->SetProgress(57);
    const auto shown = CaptureControl(*gauge);
    EXPECT_EQ(BevelMismatches(*gauge, *shown), 0);
    delete gauge->Parent();
  }
  // Without a bevel a 1 x 1 gauge is all inner area.
  TCountingGauge* dot = ShownGauge(1, 1);
  dot->SetBevelWidth(0);
  dot->SetForeTextColor(dot->GGForeColor());  // so that stray ink of the text cannot show
  dot->SetProgress(100);
  EXPECT_EQ(CaptureControl(*dot)->ScanLine(0)[0], ColorToPixel(dot->GGForeColor()));
}

// An attribute set on the percentage font itself repaints nothing, even once the loop has run
// whatever was pending; the next paint, whatever causes it, uses the new font.
TEST_F(GaugeTest, FontChangedDirectlyShowsAtTheNextPaint) {
  struct Case {
    const char* What;
    std::function<void(TFont&)> Change;
  };
  const Case cases[] = {
      {"size", [](TFont& f) { f.SetSize(9); }},
      {"height", [](TFont& f) { f.SetHeight(-40); }},
      {"style", [](TFont& f) { f.SetStyle({}); }},
      {"name", [](TFont& f) { f.SetName("DejaVu Serif"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TCountingGauge* gauge = ShownGauge(401, 50);
    ApplyDemoProperties(*gauge);
    gauge->SetProgress(57);
    Application->ProcessMessages();
    const auto before = CaptureControl(*gauge);
    const int paints = gauge->Paints;

    c.Change(*gauge->GGPercentFont());
    Application->ProcessMessages();
    EXPECT_EQ(gauge->Paints, paints);
    const auto unchanged = CaptureControl(*gauge);
    EXPECT_EQ(std::memcmp(unchanged->ScanLine(0), before->ScanLine(0), 401 * 50 * 4), 0);

    // A paint of the window's own, as when it is uncovered.
    gauge->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(gauge->Paints, paints + 1);
    const auto after = CaptureControl(*gauge);
    EXPECT_NE(std::memcmp(after->ScanLine(0), before->ScanLine(0), 401 * 50 * 4), 0);
    EXPECT_EQ(InnerMismatches(*gauge, *after, "57%", 227), 0);
    delete gauge->Parent();
  }
}

// The pen keeps the bevel's settings after a paint.
TEST_F(GaugeTest, PenKeepsTheRightBottomColourAfterABevelledPaint) {
  TCountingGauge* gauge = ShownGauge(12, 6);
  gauge->SetBevelRBColor(clRed);
  const TPen& pen = *gauge->Canvas()->Pen();
  EXPECT_EQ(pen.Color(), clRed);
  EXPECT_EQ(pen.Width(), 1);
  EXPECT_EQ(pen.Style(), psSolid);
}

}  // namespace
