#pragma once

// Helpers for pixel tests: a small bitmap drawn as text, one character per pixel, so that a
// failure shows the whole picture and an expectation reads as what the bitmap should look like.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Color.h"

namespace pixeltest {

// Rows joined by '\n'; a colour missing from the legend shows as '?'.
inline std::string Picture(const TBitmap& bitmap, const std::map<std::uint32_t, char>& legend) {
  std::string out;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    if (y) out += '\n';
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
      const auto it = legend.find(bitmap.ScanLine(y)[x]);
      out += it == legend.end() ? '?' : it->second;
    }
  }
  return out;
}

// Joins picture rows given one per argument, for readable expectations.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* row : rows) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

// Fills a bitmap with a pixel value.
inline void Clear(TBitmap& bitmap, std::uint32_t pixel) {
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    std::fill_n(bitmap.ScanLine(y), bitmap.Width(), pixel);
}

// Gives every pixel a value of its own (its position), so that a copy shows where each pixel
// came from.
inline void Number(TBitmap& bitmap, std::uint32_t base) {
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    for (std::int32_t x = 0; x < bitmap.Width(); ++x)
      bitmap.ScanLine(y)[x] = base + static_cast<std::uint32_t>(y * 256 + x);
}

inline constexpr std::uint32_t kWhitePixel = 0x00FFFFFF;
inline constexpr std::uint32_t kBlackPixel = 0x00000000;

}  // namespace pixeltest
