#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "ToolRunner.h"
#include "graphics/Bitmap.h"
#include "graphics/Color.h"
#include "graphics/ImageFiles.h"

namespace {

// The sample's layout: a 506 x 202 window (client 504 x 200 inside a one-pixel border), so a
// gauge at (Left, Top) starts at (Left + 1, Top + 1) of the image.
constexpr int kBorder = 1;
const std::uint32_t kFore = ColorToPixel(ColorOf(16096582));
const std::uint32_t kBack = ColorToPixel(ColorOf(14737632));
const std::uint32_t kForeText = ColorToPixel(clWhite);
const std::uint32_t kBevelLT = ColorToPixel(ColorOf(10070188));
const std::uint32_t kBevelRB = ColorToPixel(clWhite);

// One gauge's pixels, in the gauge's own coordinates.
struct TGaugeView {
  const TBitmap& Image;
  int Left, Top;
  std::uint32_t operator()(int x, int y) const {
    return Image.ScanLine(kBorder + Top + y)[kBorder + Left + x];
  }
};

// The box of the pixels in [x0, x1) x [y0, y1) that are neither the bar's two colours: the ink
// of the percentage text.
struct TInk {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  int TextColored = 0;
};
TInk FindInk(const TGaugeView& g, int x0, int y0, int x1, int y1) {
  TInk ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = g(x, y);
      if (p == kFore || p == kBack) continue;
      ink.Left = std::min(ink.Left, x);
      ink.Top = std::min(ink.Top, y);
      ink.Right = std::max(ink.Right, x + 1);
      ink.Bottom = std::max(ink.Bottom, y + 1);
      if (p == kForeText) ++ink.TextColored;
    }
  return ink;
}

class RenderSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string png = TempPath(".png");
    const TToolRun run = RunTool({"render", SAMPLE_FORM, png});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    Image = new TBitmap();
    LoadFromPNGFile(png, *Image);
  }
  static void TearDownTestSuite() {
    delete Image;
    Image = nullptr;
  }
  void SetUp() override { ASSERT_NE(Image, nullptr); }

  static TBitmap* Image;
};
TBitmap* RenderSample::Image = nullptr;

TEST_F(RenderSample, TheImageIsTheWindowWithItsBorderInTheFormColour) {
  ASSERT_EQ(Image->Width(), 504 + 2 * kBorder);
  ASSERT_EQ(Image->Height(), 202);
  const std::uint32_t face = ColorToPixel(clBtnFace);
  for (const auto& [x, y] : {std::pair{0, 0}, {505, 201}, {10, 10}, {24, 100}, {500, 190}})
    EXPECT_EQ(Image->ScanLine(y)[x], face) << x << "," << y;
}

// The demo's gauge at 57 of 100: 399 * 57 / 100 = 227 inner columns of fore colour, then the
// back colour, on the rows above and below the text.
TEST_F(RenderSample, TheFirstGaugeFillsTheFirst227InnerColumns) {
  const TGaugeView g{*Image, 24, 40};
  for (int y : {1, 2, 6, 44, 48}) {
    for (int x = 1; x <= 227; ++x) ASSERT_EQ(g(x, y), kFore) << x << "," << y;
    for (int x = 228; x <= 399; ++x) ASSERT_EQ(g(x, y), kBack) << x << "," << y;
  }
}

TEST_F(RenderSample, TheFirstGaugesBevelIsDarkLeftAndTopAndLightRightAndBottom) {
  const TGaugeView g{*Image, 24, 40};
  EXPECT_EQ(g(0, 0), kBevelLT);
  EXPECT_EQ(g(0, 48), kBevelLT);
  EXPECT_EQ(g(399, 0), kBevelLT);
  EXPECT_EQ(g(400, 0), kBevelRB);
  EXPECT_EQ(g(400, 49), kBevelRB);
  EXPECT_EQ(g(0, 49), kBevelRB);
  for (int x = 0; x < 400; ++x) ASSERT_EQ(g(x, 0), kBevelLT) << x;
  for (int y = 1; y < 50; ++y) ASSERT_EQ(g(400, y), kBevelRB) << y;
}

// "57%" in a 27-pixel bold italic face: centred in the 399 x 48 inner area, as tall as the
// font's digits rather than the stock 12-pixel font's, and drawn in the fore text colour since
// the bar covers all of it.
TEST_F(RenderSample, TheFirstGaugesTextIsCentredLargeAndInTheForeTextColour) {
  const TGaugeView g{*Image, 24, 40};
  const TInk ink = FindInk(g, 1, 1, 400, 49);
  ASSERT_GT(ink.Right, ink.Left) << "no text drawn";
  const double cx = (ink.Left + ink.Right) / 2.0;
  const double cy = (ink.Top + ink.Bottom) / 2.0;
  EXPECT_NEAR(cx, 1 + 399 / 2.0, 4.0);
  EXPECT_NEAR(cy, 1 + 48 / 2.0, 4.0);
  EXPECT_GE(ink.Bottom - ink.Top, 16);
  EXPECT_LE(ink.Bottom - ink.Top, 27);
  EXPECT_GE(ink.Right - ink.Left, 36);
  EXPECT_LE(ink.Right, 228) << "the text lies within the filled part";
  EXPECT_GT(ink.TextColored, 40);
}

// The vertical gauge at 25: 118 * 25 / 100 = 29 inner rows filled from the bottom.
TEST_F(RenderSample, TheVerticalGaugeFillsTheBottom29InnerRows) {
  const TGaugeView g{*Image, 440, 40};
  for (int x : {1, 2, 37, 38}) {
    for (int y = 1; y <= 89; ++y) ASSERT_EQ(g(x, y), kBack) << x << "," << y;
    for (int y = 90; y <= 118; ++y) ASSERT_EQ(g(x, y), kFore) << x << "," << y;
  }
  EXPECT_EQ(g(0, 0), kBevelLT);
  EXPECT_EQ(g(39, 119), kBevelRB);
  const TInk ink = FindInk(g, 1, 1, 39, 119);
  ASSERT_GT(ink.Right, ink.Left) << "no text drawn";
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 1 + 118 / 2.0, 3.0);
}

// Without a bevel the bar reaches the control's edges; at 100 it is all fore colour.
TEST_F(RenderSample, TheGaugeWithoutABevelIsFullToItsCorners) {
  const TGaugeView g{*Image, 24, 110};
  for (const auto& [x, y] : {std::pair{0, 0}, {400, 0}, {0, 49}, {400, 49}})
    EXPECT_EQ(g(x, y), kFore) << x << "," << y;
  for (int x = 0; x <= 400; ++x) ASSERT_EQ(g(x, 2), kFore) << x;
  const TInk ink = FindInk(g, 0, 0, 401, 50);
  ASSERT_GT(ink.Right, ink.Left) << "no text drawn";
  EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 401 / 2.0, 3.0);
}

}  // namespace
