#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "graphics/Bitmap.h"

// Helpers that read back what a text render left on a bitmap.
namespace TextPixels {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// The smallest rectangle holding every pixel that is not white; empty when there is none.
inline TRect InkBounds(const TBitmap& bitmap) {
  TRect ink;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (std::int32_t x = 0; x < bitmap.Width(); ++x)
      if ((row[x] & 0xFFFFFF) != kWhite) ink = UnionRect(ink, Rect(x, y, x + 1, y + 1));
  }
  return ink;
}

// One flag a pixel: whether the render changed it from white.
inline std::vector<bool> InkMask(const TBitmap& bitmap) {
  std::vector<bool> mask;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) mask.push_back((row[x] & 0xFFFFFF) != kWhite);
  }
  return mask;
}

inline std::vector<std::uint32_t> Pixels(const TBitmap& bitmap) {
  std::vector<std::uint32_t> pixels;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
  return pixels;
}

}  // namespace TextPixels
