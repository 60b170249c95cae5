#include <algorithm>
#include <map>

#include "CGaugeFixture.h"
#include "PixelPicture.h"
#include "samples/CGaugeMetrics.h"

using pixeltest::Picture;
using pixeltest::Rows;

namespace {

const std::map<std::uint32_t, char> kLegend = {
    {Px(clBlack), 'K'}, {Px(clWhite), '.'}, {Px(clNavy), 'N'}, {Px(clBtnShadow), 'S'}};

std::uint32_t Inverse(std::uint32_t pixel) { return ~pixel & 0xFFFFFF; }

}  // namespace

// The bars and the plain text kind, without the text: every pixel of a small gauge. The frame
// is black whatever the fore colour, so the fill is navy here to tell the two apart.
TEST_F(CGaugeTest, BarsFillTheirShareOfTheInnerArea) {
  struct TCase {
    const char* What;
    std::int32_t W, H;
    TCGaugeKind Kind;
    TBorderStyle Border;
    std::int32_t Progress;
    bool Enabled;
    std::string Expected;
  } cases[] = {
      {"half a horizontal bar", 12, 6, gkHorizontalBar, bsSingle, 50, true,
       Rows({"KKKKKKKKKKKK", "KNNNNN.....K", "KNNNNN.....K", "KNNNNN.....K", "KNNNNN.....K",
             "KKKKKKKKKKKK"})},
      {"99 % truncates to 9 of 10 columns", 12, 3, gkHorizontalBar, bsSingle, 99, true,
       Rows({"KKKKKKKKKKKK", "KNNNNNNNNN.K", "KKKKKKKKKKKK"})},
      {"a vertical bar fills from the bottom", 4, 8, gkVerticalBar, bsSingle, 50, true,
       Rows({"KKKK", "K..K", "K..K", "K..K", "KNNK", "KNNK", "KNNK", "KKKK"})},
      {"no border: the bar reaches the edges", 6, 2, gkHorizontalBar, bsNone, 34, true,
       Rows({"NN....", "NN...."})},
      {"the text kind shows no bar", 6, 3, gkText, bsSingle, 80, true,
       Rows({"KKKKKK", "K....K", "KKKKKK"})},
      {"disabled, the fill is greyed", 6, 2, gkHorizontalBar, bsNone, 50, false,
       Rows({"SSS...", "SSS..."})},
      {"too small for an inner area: the border alone", 2, 2, gkHorizontalBar, bsSingle, 100, true,
       Rows({"KK", "KK"})},
      {"one pixel wide", 1, 3, gkVerticalBar, bsSingle, 100, true, Rows({"K", "K", "K"})},
  };
  for (const TCase& c : cases) {
    TCGauge* gauge = MakeGauge(c.W, c.H);
    gauge->SetForeColor(clNavy);
    gauge->SetKind(c.Kind);
    gauge->SetBorderStyle(c.Border);
    gauge->SetEnabled(c.Enabled);
    gauge->SetProgress(c.Progress);
    EXPECT_EQ(Picture(*Shown(*gauge), kLegend), c.Expected) << c.What;
  }
}

// The pie and the needle by rule: a 42 x 42 (42 x 22) gauge has a 40 x 40 (40 x 20) inner
// area, whose pixels at points of known geometry must be fore or back, and every inner pixel
// must follow the rule one pixel in from the frame.
TEST_F(CGaugeTest, PieAndNeedleFollowTheirRuleInsideTheFrame) {
  struct TPoint2 {
    std::int32_t X, Y;
    bool Fore;
  };
  struct TCase {
    const char* What;
    TCGaugeKind Kind;
    std::int32_t H, Progress;
    std::vector<TPoint2> Points;  // in the inner area's coordinates
  } cases[] = {
      {"a quarter pie",
       gkPie,
       40,
       25,
       {{28, 10, true}, {28, 28, false}, {10, 10, false}, {20, 0, true}, {0, 0, false}}},
      {"three quarters", gkPie, 40, 75, {{28, 28, true}, {10, 28, true}, {10, 10, false}}},
      {"the needle at 0", gkNeedle, 20, 0, {{8, 19, true}, {30, 19, false}, {0, 0, false}}},
      {"the needle at 50", gkNeedle, 20, 50, {{19, 8, true}, {20, 8, true}, {8, 19, false}}},
      {"the needle at 100", gkNeedle, 20, 100, {{30, 19, true}, {8, 19, false}}},
  };
  for (const TCase& c : cases) {
    TCGauge* gauge = MakeGauge(42, c.H + 2);
    gauge->SetForeColor(clNavy);
    gauge->SetKind(c.Kind);
    gauge->SetProgress(c.Progress);
    const auto shown = Shown(*gauge);
    for (const TPoint2& p : c.Points)
      EXPECT_EQ(shown->ScanLine(p.Y + 1)[p.X + 1], p.Fore ? Px(clNavy) : Px(clWhite))
          << c.What << " at " << p.X << ", " << p.Y;
    const auto covers = c.Kind == gkPie ? CGaugePieCovers : CGaugeNeedleCovers;
    int mismatches = 0;
    for (std::int32_t y = 0; y < c.H + 2; ++y)
      for (std::int32_t x = 0; x < 42; ++x) {
        const bool frame = x == 0 || y == 0 || x == 41 || y == c.H + 1;
        const std::uint32_t want = frame                                       ? Px(clBlack)
                                   : covers(40, c.H, c.Progress, x - 1, y - 1) ? Px(clNavy)
                                                                               : Px(clWhite);
        mismatches += shown->ScanLine(y)[x] != want;
      }
    EXPECT_EQ(mismatches, 0) << c.What;
  }
}

// Every pixel of a small gauge with its text against the same gauge without it: untouched
// where the text covers nothing, the exact inverse of the picture where the text covers it
// fully, and in between channel by channel at the glyphs' edges. Navy on yellow shows that the
// inverse is taken per channel, not by swapping the two colours.
TEST_F(CGaugeTest, TheTextIsTheInverseOfThePictureBeneath) {
  TCGauge* gauge = MakeGauge(40, 18);
  gauge->SetForeColor(clNavy);
  gauge->SetBackColor(clYellow);
  gauge->Font()->SetName("DejaVu Sans");
  gauge->Font()->SetHeight(-13);
  gauge->Font()->SetStyle({fsBold});
  gauge->SetProgress(50);
  const auto plain = Shown(*gauge);
  gauge->SetShowText(true);
  const auto text = Shown(*gauge);

  int fullOverBar = 0, fullOverRest = 0, changed = 0;
  std::int32_t left = 40, right = -1;
  for (std::int32_t y = 0; y < 18; ++y)
    for (std::int32_t x = 0; x < 40; ++x) {
      const std::uint32_t p = plain->ScanLine(y)[x];
      const std::uint32_t t = text->ScanLine(y)[x];
      if (t == p) continue;
      ++changed;
      left = std::min(left, x);
      right = std::max(right, x);
      EXPECT_TRUE(x > 0 && y > 0 && x < 39 && y < 17) << "the frame keeps " << x << ", " << y;
      if (t == Inverse(p)) {
        if (p == Px(clNavy)) ++fullOverBar;
        if (p == Px(clYellow)) ++fullOverRest;
        continue;
      }
      for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t pc = (p >> shift) & 0xFF, tc = (t >> shift) & 0xFF;
        EXPECT_GE(tc, std::min(pc, 255 - pc)) << x << ", " << y;
        EXPECT_LE(tc, std::max(pc, 255 - pc)) << x << ", " << y;
      }
    }
  EXPECT_GE(fullOverBar, 10) << "the text's left half lies over the bar";
  EXPECT_GE(fullOverRest, 10) << "its right half over the rest";
  EXPECT_GE(changed, fullOverBar + fullOverRest);
  // Centred: the ink leaves about as much room on the left as on the right.
  EXPECT_LE(std::abs(left - (39 - right)), 3) << left << " .. " << right;
}

// Painted with its form rather than on its own: a double-buffered form draws the gauge into its
// off-screen picture with the rest of its client area (the black bar fills three of six
// columns beside the navy form).
TEST_F(CGaugeTest, ADoubleBufferedFormPaintsItInItsPicture) {
  Form = MakeForm(10, 4);
  Form->SetDoubleBuffered(true);
  Form->SetColor(clNavy);
  auto* gauge = new TCGauge(Form);
  gauge->SetParent(Form);
  gauge->SetBounds(1, 0, 8, 4);
  gauge->SetShowText(false);
  gauge->SetProgress(50);
  Form->Show();
  std::string shown;
  for (std::int32_t y = 0; y < 4; ++y) {
    if (y) shown += '\n';
    for (std::int32_t x = 0; x < 10; ++x) {
      const auto it = kLegend.find(Pixel(Form, x, y));
      shown += it == kLegend.end() ? '?' : it->second;
    }
  }
  EXPECT_EQ(shown, Rows({"NKKKKKKKKN", "NKKKK...KN", "NKKKK...KN", "NKKKKKKKKN"}));
}

// The text drawn at one paint is used again at the next only while it is the same text in the
// same font: after each change, a gauge that painted before shows what a new one shows.
TEST_F(CGaugeTest, TheTextFollowsItsPercentageAndFontFromOnePaintToTheNext) {
  const auto setUp = [](TCGauge& g) {
    g.SetShowText(true);
    g.Font()->SetName("DejaVu Sans");
    g.Font()->SetHeight(-13);
    g.Font()->SetStyle({fsBold});
    g.SetProgress(50);
  };
  struct TCase {
    const char* Change;
    void (*Apply)(TCGauge&);
  } cases[] = {
      {"the percentage", [](TCGauge& g) { g.SetProgress(51); }},
      {"the font's height", [](TCGauge& g) { g.Font()->SetHeight(-9); }},
      {"the font's style", [](TCGauge& g) { g.Font()->SetStyle({}); }},
      {"the font's name", [](TCGauge& g) { g.Font()->SetName("DejaVu Serif"); }},
  };
  for (const TCase& c : cases) {
    TCGauge* painted = MakeGauge(60, 18, 64, 44);
    setUp(*painted);
    Application->ProcessMessages();
    const auto before = Shown(*painted);
    c.Apply(*painted);
    painted->Invalidate();
    auto* fresh = new TCGauge(Form);
    fresh->SetParent(Form);
    fresh->SetBounds(2, 24, 60, 18);
    setUp(*fresh);
    c.Apply(*fresh);
    Application->ProcessMessages();
    const auto after = Shown(*painted);
    const auto expected = Shown(*fresh);
    int differ = 0, changed = 0;
    for (std::int32_t y = 0; y < 18; ++y)
      for (std::int32_t x = 0; x < 60; ++x) {
        differ += after->ScanLine(y)[x] != expected->ScanLine(y)[x];
        changed += after->ScanLine(y)[x] != before->ScanLine(y)[x];
      }
    EXPECT_EQ(differ, 0) << c.Change;
    EXPECT_GT(changed, 0) << c.Change;
    delete Form;
    Form = nullptr;
  }
}
