#include <gtest/gtest.h>

#include <vector>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Surface.h"

namespace {

using namespace pixeltest;

constexpr std::uint32_t kSource = 0x10000000;  // numbered source pixels: kSource + y * 256 + x
constexpr std::uint32_t kTarget = 0x20000000;  // numbered target pixels, so nothing else matches

struct BlitCase {
  const char* Name;
  std::int32_t X, Y, W, H, Sx, Sy;
  TRect Changed;        // the target pixels that must now hold source pixels
  std::int32_t Dx, Dy;  // source position minus target position for those pixels
};

// A 5 x 4 source onto a 6 x 5 target, every target pixel checked: those in Changed hold the
// source pixel at their position plus (Dx, Dy); all others are as they were.
TEST(BitBlt, CopiesOnlyWhatLiesInsideBothSurfaces) {
  const BlitCase cases[] = {
      {"inside both", 1, 1, 3, 2, 0, 1, Rect(1, 1, 4, 3), -1, 0},
      {"whole source", 0, 0, 5, 4, 0, 0, Rect(0, 0, 5, 4), 0, 0},
      {"target partly left and above", -2, -1, 4, 3, 0, 0, Rect(0, 0, 2, 2), 2, 1},
      {"target partly right and below", 4, 3, 4, 4, 0, 0, Rect(4, 3, 6, 5), -4, -3},
      {"source partly left and above", 0, 0, 4, 4, -2, -1, Rect(2, 1, 4, 4), -2, -1},
      {"source partly right and below", 0, 0, 4, 4, 3, 2, Rect(0, 0, 2, 2), 3, 2},
      {"both partly outside", -1, 3, 6, 6, -1, 2, Rect(0, 3, 5, 5), 0, -1},
      {"block larger than both", -10, -10, 40, 40, -10, -10, Rect(0, 0, 5, 4), 0, 0},
      {"target wholly outside", 6, 0, 3, 3, 0, 0, {}, 0, 0},
      {"target wholly above", 0, -3, 3, 3, 0, 0, {}, 0, 0},
      {"source wholly outside", 0, 0, 3, 3, 5, 0, {}, 0, 0},
      {"source wholly below", 0, 0, 3, 3, 0, 4, {}, 0, 0},
      {"zero width", 0, 0, 0, 3, 0, 0, {}, 0, 0},
      {"negative width", 3, 0, -3, 3, 0, 0, {}, 0, 0},
      {"negative height", 0, 3, 3, -3, 0, 0, {}, 0, 0},
      {"far coordinates",
       std::numeric_limits<std::int32_t>::max() - 1,
       0,
       5,
       5,
       std::numeric_limits<std::int32_t>::min(),
       0,
       {},
       0,
       0},
  };
  for (const auto& c : cases) {
    TBitmap src, dst;
    src.SetSize(5, 4);
    dst.SetSize(6, 5);
    Number(src, kSource);
    Number(dst, kTarget);
    EXPECT_TRUE(BitBlt(dst.Canvas()->Handle(), c.X, c.Y, c.W, c.H, src.Canvas()->Handle(), c.Sx,
                       c.Sy, SRCCOPY))
        << c.Name;
    for (std::int32_t y = 0; y < 5; ++y)
      for (std::int32_t x = 0; x < 6; ++x) {
        const bool copied = c.Changed.Contains({x, y});
        const std::uint32_t expected =
            copied ? kSource + static_cast<std::uint32_t>((y + c.Dy) * 256 + x + c.Dx)
                   : kTarget + static_cast<std::uint32_t>(y * 256 + x);
        ASSERT_EQ(dst.ScanLine(y)[x], expected) << c.Name << " at " << x << "," << y;
      }
  }
}

// The target's clip and both origins count: the copy lands at logical positions and stops at
// the clip.
TEST(BitBlt, HonoursOriginsAndTheTargetClip) {
  TBitmap src, dst;
  src.SetSize(5, 4);
  dst.SetSize(6, 5);
  Number(src, kSource);
  Number(dst, kTarget);
  TCanvas& target = *dst.Canvas();
  target.SetOrigin({1, 1});
  target.SetClipRect(Rect(0, 0, 3, 2));  // device (1, 1)-(4, 3)
  TCanvas& source = *src.Canvas();
  source.SetOrigin({2, 0});
  // Logical (0, 0) of the source is its device column 2; the source's clip does not limit reads.
  source.SetClipRect(Rect(0, 0, 1, 1));
  ASSERT_TRUE(BitBlt(target.Handle(), -1, 0, 6, 6, source.Handle(), 0, 0, SRCCOPY));
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 6; ++x) {
      // Target device (x, y) reads source device (x + 2, y - 1): the clip keeps columns 1 to 3
      // and rows 1 to 2, and the source's width of 5 then drops column 3.
      const bool copied = x >= 1 && x < 3 && y >= 1 && y < 3;
      const std::uint32_t expected =
          copied ? kSource + static_cast<std::uint32_t>((y - 1) * 256 + x + 2)
                 : kTarget + static_cast<std::uint32_t>(y * 256 + x);
      ASSERT_EQ(dst.ScanLine(y)[x], expected) << x << "," << y;
    }
}

// Copies within one surface read every source pixel before it is overwritten, in all four
// directions of overlap, for part-row blocks and for whole rows (which move as one block).
TEST(BitBlt, OverlappingCopiesOnOneSurfaceAreExact) {
  struct Case {
    std::int32_t X, Y, Sx, Sy, W, H;
  };
  const Case cases[] = {{1, 0, 0, 0, 4, 3}, {0, 0, 1, 0, 4, 3}, {0, 1, 0, 0, 4, 3},
                        {0, 0, 0, 1, 4, 3}, {1, 1, 0, 0, 4, 3}, {0, 0, 1, 1, 4, 3},
                        {2, 0, 0, 1, 4, 3}, {0, 2, 1, 0, 4, 3}, {0, 1, 0, 0, 6, 4},
                        {0, 0, 0, 1, 6, 4}, {0, 2, 0, 0, 6, 3}};
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(6, 5);
    Number(b, kSource);
    std::vector<std::uint32_t> before(b.ScanLine(0), b.ScanLine(0) + 30);
    HDC dc = b.Canvas()->Handle();
    ASSERT_TRUE(BitBlt(dc, c.X, c.Y, c.W, c.H, dc, c.Sx, c.Sy, SRCCOPY));
    for (std::int32_t y = 0; y < 5; ++y)
      for (std::int32_t x = 0; x < 6; ++x) {
        const bool copied = x >= c.X && x < c.X + c.W && y >= c.Y && y < c.Y + c.H;
        const std::int32_t from = copied ? (y - c.Y + c.Sy) * 6 + (x - c.X + c.Sx) : y * 6 + x;
        ASSERT_EQ(b.ScanLine(y)[x], before[from])
            << c.X << "," << c.Y << " from " << c.Sx << "," << c.Sy << " size " << c.W << "x" << c.H
            << " at " << x << "," << y;
      }
  }
}

TEST(BitBlt, RefusesNullContextsAndOtherRasterOperations) {
  TBitmap b;
  b.SetSize(2, 2);
  Number(b, kSource);
  HDC dc = b.Canvas()->Handle();
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dc, 1, 1, 0x00660046 /* SRCINVERT */));
  EXPECT_EQ(b.ScanLine(0)[0], kSource);
}

TEST(BitBlt, CanvasDrawCopiesABitmap) {
  TBitmap src, dst;
  src.SetSize(2, 2);
  dst.SetSize(4, 3);
  Number(src, kSource);
  Number(dst, kTarget);
  dst.Canvas()->Draw(3, 2, src);
  EXPECT_EQ(dst.ScanLine(2)[3], kSource);
  EXPECT_EQ(dst.ScanLine(1)[3], kTarget + 256 + 3);
  EXPECT_EQ(dst.ScanLine(2)[2], kTarget + 2 * 256 + 2);
}

}  // namespace
