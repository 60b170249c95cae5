#include <gtest/gtest.h>

#include <limits>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace {

using namespace pixeltest;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Every pixel of a 6 x 4 bitmap: inside Filled it has the brush colour, elsewhere it is white.
void ExpectFilled(const TBitmap& b, const TRect& filled, const char* name) {
  for (std::int32_t y = 0; y < b.Height(); ++y)
    for (std::int32_t x = 0; x < b.Width(); ++x)
      ASSERT_EQ(b.ScanLine(y)[x], filled.Contains({x, y}) ? 0x00FF0000u : kWhitePixel)
          << name << " at " << x << "," << y;
}

TEST(CanvasFill, FillsExactlyTheRectangleWithinTheBitmap) {
  struct Case {
    const char* Name;
    TRect R, Filled;
  };
  const Case cases[] = {
      {"inside", Rect(1, 1, 4, 3), Rect(1, 1, 4, 3)},
      {"one pixel", Rect(5, 3, 6, 4), Rect(5, 3, 6, 4)},
      {"partly left and above", Rect(-2, -1, 2, 2), Rect(0, 0, 2, 2)},
      {"partly right and below", Rect(4, 2, 100, 100), Rect(4, 2, 6, 4)},
      {"the whole plane", Rect(kMin, kMin, kMax, kMax), Rect(0, 0, 6, 4)},
      {"empty", Rect(3, 1, 3, 3), {}},
      {"inverted", Rect(4, 3, 1, 1), {}},
      {"wholly outside", Rect(6, 0, 9, 4), {}},
      {"wholly above", Rect(0, -5, 6, 0), {}},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(6, 4);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(c.R);
    ExpectFilled(b, c.Filled, c.Name);
  }
}

TEST(CanvasFill, AClearBrushFillsNothing) {
  TBitmap b;
  b.SetSize(6, 4);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->Brush()->SetStyle(bsClear);
  b.Canvas()->FillRect(Rect(0, 0, 6, 4));
  ExpectFilled(b, {}, "clear brush");
}

// Logical coordinates: the origin shifts every operation, the clip cuts it, and pixels read
// back through the same mapping.
TEST(CanvasFill, OriginAndClipMapLogicalCoordinates) {
  TBitmap b;
  b.SetSize(6, 4);
  TCanvas& c = *b.Canvas();
  c.SetOrigin({2, 1});
  c.SetClipRect(Rect(-1, 0, 2, 2));  // device (1, 1)-(4, 3)
  EXPECT_EQ(c.ClipRect(), Rect(-1, 0, 2, 2));
  c.Brush()->SetColor(clRed);
  c.FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(Picture(b, {{kWhitePixel, '.'}, {0xFF0000, 'r'}}),
            Rows({"......", "..rr..", "..rr..", "......"}));

  c.SetPixel(-1, 0, clBlue);  // device (1, 1): inside the clip
  c.SetPixel(-2, 0, clBlue);  // device (0, 1): outside, ignored
  c.SetPixel(2, 2, clBlue);   // device (4, 3): outside, ignored
  EXPECT_EQ(Picture(b, {{kWhitePixel, '.'}, {0xFF0000, 'r'}, {0x0000FF, 'b'}}),
            Rows({"......", ".brr..", "..rr..", "......"}));
  EXPECT_EQ(c.GetPixel(-1, 0), clBlue);
  EXPECT_EQ(c.GetPixel(0, 1), clRed);
  EXPECT_EQ(c.GetPixel(-2, 0), clNone);
  EXPECT_EQ(c.GetPixel(2, 0), clNone);

  // A clip reaching past the surface is cut to it.
  c.SetClipRect(Rect(-10, -10, 100, 100));
  EXPECT_EQ(c.ClipRect(), Rect(-2, -1, 4, 3));
}

TEST(CanvasFill, StateSaverRestoresOriginAndClip) {
  TBitmap b;
  b.SetSize(6, 4);
  TCanvas& c = *b.Canvas();
  c.SetOrigin({1, 1});
  c.SetClipRect(Rect(0, 0, 3, 2));
  {
    TCanvasStateSaver saver(c);
    c.SetOrigin({0, 0});
    c.SetClipRect(Rect(0, 0, 1, 1));
    {
      TCanvasStateSaver inner(c);
      c.SetOrigin({5, 3});
    }
    EXPECT_EQ(c.Origin(), Point(0, 0));
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 1, 1));
  }
  EXPECT_EQ(c.Origin(), Point(1, 1));
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 3, 2));
  c.RestoreState();  // nothing saved: no change
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 3, 2));

  // A clip saved before the bitmap shrank never comes back larger than the new surface.
  c.SaveState();
  b.SetSize(2, 2);
  c.RestoreState();
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 1, 1));
  c.Brush()->SetColor(clRed);
  c.FillRect(Rect(-5, -5, 5, 5));
  EXPECT_EQ(Picture(b, {{kWhitePixel, '.'}, {0xFF0000, 'r'}}), Rows({"..", ".r"}));
}

TEST(CanvasFill, FrameAndRectangle) {
  TBitmap b;
  b.SetSize(6, 4);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clRed);
  c.FrameRect(Rect(0, 0, 4, 4));
  c.Pen()->SetColor(clBlue);
  c.Brush()->SetColor(clLime);
  c.Rectangle(Rect(3, 1, 6, 4));
  EXPECT_EQ(Picture(b, {{kWhitePixel, '.'}, {0xFF0000, 'r'}, {0x0000FF, 'b'}, {0x00FF00, 'g'}}),
            Rows({"rrrr..", "r..bbb", "r..bgb", "rrrbbb"}));
  EXPECT_EQ(c.PenPos(), Point(0, 0));  // Rectangle leaves the pen where it was
}

}  // namespace
