#include "graphics/text/CoverageBlend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CoverageBlend, BlendsExactlyAtTheEndsAndRoundsBetween) {
  const struct {
    std::uint32_t Dst, Src;
    std::uint8_t Alpha;
    std::uint32_t Expected;
  } cases[] = {
      {0xFFFFFF, 0x000000, 255, 0x000000}, {0xFFFFFF, 0x000000, 0, 0xFFFFFF},
      {0xFFFFFF, 0x000000, 128, 0x7F7F7F}, {0x000000, 0xFFFFFF, 128, 0x808080},
      {0x102030, 0xF0E0D0, 1, 0x112131},   {0x00FF00, 0xFF0000, 51, 0x33CC00},
  };
  for (const auto& c : cases) {
    std::uint32_t pixel = c.Dst;
    const TSurface surface{&pixel, 1, 1, 1};
    BlendCoverage(surface, surface.Bounds(), 0, 0, &c.Alpha, 1, 1, c.Src);
    EXPECT_EQ(pixel, c.Expected) << std::hex << c.Dst << ' ' << c.Src << ' ' << int(c.Alpha);
  }
}

TEST(CoverageBlend, TouchesOnlyTheClipAndReadsTheRightMaskPixels) {
  // A 4 x 3 mask whose every byte is distinct enough to tell rows and columns apart, drawn
  // half off a 6 x 5 surface whose clip leaves out its first column and last row.
  const std::uint8_t mask[] = {255, 0, 255, 0, 0, 255, 0, 255, 255, 255, 0, 0};
  std::vector<std::uint32_t> pixels(6 * 5, 0xFFFFFF);
  const TSurface surface{pixels.data(), 6, 5, 6};
  const TRect clip = Rect(1, 0, 6, 4);
  BlendCoverage(surface, clip, 3, 2, mask, 4, 3, 0x000000);
  BlendCoverage(surface, clip, -1, -1, mask, 4, 3, 0x000000);
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 6; ++x) {
      bool ink = false;
      for (auto [ox, oy] : {std::pair{3, 2}, std::pair{-1, -1}}) {
        const std::int32_t mx = x - ox, my = y - oy;
        if (mx >= 0 && mx < 4 && my >= 0 && my < 3 && mask[my * 4 + mx] == 255) ink = true;
      }
      ink = ink && clip.Contains(Point(x, y));
      EXPECT_EQ(pixels[y * 6 + x], ink ? 0u : 0xFFFFFFu) << x << ',' << y;
    }
}

}  // namespace

TEST(CoverageBlend, EveryCoverageInEveryPositionOfARowBlendsLikeOnePixel) {
  // Rows of 1 to 9 pixels cover every place in a block of four and every leftover. The surface's
  // pixels carry a top byte, which an uncovered pixel keeps and a covered one loses, and each
  // row's mask walks through all 256 coverage values against one reference blend a pixel.
  for (std::int32_t width = 1; width <= 9; ++width) {
    for (int start = 0; start < 256; start += width) {
      std::vector<std::uint8_t> mask(width);
      std::vector<std::uint32_t> row(width), expected(width);
      for (std::int32_t i = 0; i < width; ++i) {
        mask[i] = static_cast<std::uint8_t>((start + i) % 256);
        row[i] = 0xA5000000u | ((0x3C71E9u * (start + i + 1)) & 0xFFFFFF);
        std::uint32_t one = row[i];
        const TSurface single{&one, 1, 1, 1};
        BlendCoverage(single, single.Bounds(), 0, 0, &mask[i], 1, 1, 0xFF2A8Cu);
        expected[i] = one;
      }
      const TSurface surface{row.data(), width, 1, width};
      BlendCoverage(surface, surface.Bounds(), 0, 0, mask.data(), width, 1, 0xFF2A8Cu);
      for (std::int32_t i = 0; i < width; ++i)
        EXPECT_EQ(row[i], expected[i]) << "width " << width << ", coverage " << int(mask[i]);
    }
  }
}
