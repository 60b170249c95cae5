#include "graphics/text/CoverageBlend.h"

#include <algorithm>

namespace {

// round((src * a + dst * (255 - a)) / 255) for the red and blue bytes together and the green
// byte alone: exact at a = 0 and a = 255, so fully covered and uncovered pixels never drift.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * ia + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  std::uint32_t g = (src & 0x00FF00) * a + (dst & 0x00FF00) * ia + 0x008000;
  g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
  return rb | g;
}

}  // namespace

void BlendCoverage(const TSurface& surface, const TRect& clip, std::int64_t x, std::int64_t y,
                   const std::uint8_t* mask, std::int32_t width, std::int32_t height,
                   std::uint32_t pixel) {
  const std::int64_t left = std::max<std::int64_t>(x, clip.Left);
  const std::int64_t top = std::max<std::int64_t>(y, clip.Top);
  const std::int64_t right = std::min<std::int64_t>(x + width, clip.Right);
  const std::int64_t bottom = std::min<std::int64_t>(y + height, clip.Bottom);
  if (left >= right || top >= bottom) return;
  const std::uint32_t src = pixel & 0xFFFFFF;
  for (std::int64_t row = top; row < bottom; ++row) {
    const std::uint8_t* in = mask + (row - y) * width + (left - x);
    std::uint32_t* out = surface.Row(static_cast<std::int32_t>(row)) + left;
    for (std::int64_t col = left; col < right; ++col, ++in, ++out) {
      const std::uint32_t a = *in;
      if (a == 0) continue;
      *out = a == 255 ? src : Blend(*out, src, a);
    }
  }
}
