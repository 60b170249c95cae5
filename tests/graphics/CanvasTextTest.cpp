#include <gtest/gtest.h>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace {

using namespace pixeltest;

constexpr std::uint32_t kMarker = 0x00123456;  // the background nothing else draws
constexpr std::uint32_t kRed = 0x00FF0000;

class CanvasText : public ::testing::Test {
 protected:
  void SetUp() override {
    Bitmap.SetSize(30, 20);
    Clear(Bitmap, kMarker);
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(-12);
    font.SetColor(clBlack);
    Canvas().SetFont(&font);
    Canvas().Brush()->SetColor(clRed);
  }
  TCanvas& Canvas() { return *Bitmap.Canvas(); }

  // Every pixel inside `inside` is the brush colour or a blend of it with the black text (no
  // green, no blue); every pixel outside is untouched. Returns how many pixels carry ink.
  int ExpectOpaqueTextIn(const TRect& inside) {
    int ink = 0;
    for (std::int32_t y = 0; y < Bitmap.Height(); ++y)
      for (std::int32_t x = 0; x < Bitmap.Width(); ++x) {
        const std::uint32_t p = Bitmap.ScanLine(y)[x];
        if (!inside.Contains({x, y})) {
          EXPECT_EQ(p, kMarker) << "outside at " << x << "," << y;
        } else {
          EXPECT_EQ(p & 0xFFFF, 0u) << "inside at " << x << "," << y;
          ink += p != kRed;
        }
      }
    return ink;
  }

  TBitmap Bitmap;
};

TEST_F(CanvasText, TextRectFillsTheRectangleAndClipsTheText) {
  // The text starts left of and above the rectangle and runs past its right edge.
  const TRect r = Rect(4, 3, 24, 15);
  Canvas().TextRect(r, 0, 0, "WgW%gW");
  const int ink = ExpectOpaqueTextIn(r);
  EXPECT_GT(ink, 10);
}

TEST_F(CanvasText, TextRectStaysInsideTheCanvasClip) {
  Canvas().SetOrigin({2, 1});
  Canvas().SetClipRect(Rect(4, 4, 18, 11));  // device (6, 5)-(20, 12)
  Canvas().TextRect(Rect(0, 0, 28, 18), 3, 2, "Wg%W");
  const int ink = ExpectOpaqueTextIn(Rect(6, 5, 20, 12));
  EXPECT_GT(ink, 10);
}

TEST_F(CanvasText, TextOutFillsExactlyTheTextCellWithASolidBrush) {
  const TSize extent = Canvas().TextExtent("57%");
  ASSERT_GT(extent.cx, 0);
  ASSERT_GT(extent.cy, 0);
  EXPECT_EQ(Canvas().TextWidth("57%"), extent.cx);
  EXPECT_EQ(Canvas().TextHeight("57%"), extent.cy);
  Canvas().TextOut(2, 3, "57%");
  const int ink = ExpectOpaqueTextIn(Bounds(2, 3, extent.cx, extent.cy));
  EXPECT_GT(ink, 10);
}

// What TextWidth measures is where the drawn text ends: the ink of a clear-brush TextOut lies
// within the measured cell and reaches its right part.
TEST_F(CanvasText, TextWidthMatchesWhatIsDrawn) {
  Bitmap.SetSize(80, 40);
  Clear(Bitmap, kWhitePixel);
  for (const char* text : {"57%", "100%", "0%"}) {
    Clear(Bitmap, kWhitePixel);
    Canvas().Brush()->SetStyle(bsClear);
    const TSize extent = Canvas().TextExtent(text);
    Canvas().TextOut(5, 4, text);
    TRect ink{1000, 1000, -1, -1};
    for (std::int32_t y = 0; y < Bitmap.Height(); ++y)
      for (std::int32_t x = 0; x < Bitmap.Width(); ++x)
        if (Bitmap.ScanLine(y)[x] != kWhitePixel)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                 std::max(ink.Bottom, y + 1)};
    EXPECT_GE(ink.Left, 5) << text;
    EXPECT_LE(ink.Right, 5 + extent.cx) << text;
    EXPECT_GE(ink.Right, 5 + extent.cx - 3) << text;
    EXPECT_GE(ink.Top, 4) << text;
    EXPECT_LE(ink.Bottom, 4 + extent.cy) << text;
  }
}

TEST_F(CanvasText, EmptyTextRectStillFills) {
  Canvas().TextRect(Rect(1, 1, 5, 4), 0, 0, "");
  EXPECT_EQ(ExpectOpaqueTextIn(Rect(1, 1, 5, 4)), 0);
}

}  // namespace
