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
