#pragma once

#include <cstdint>

#include "core/Types.h"

// A rectangle of 32-bit 0x00RRGGBB pixels that someone else owns: a bitmap's buffer or a window's
// part of its top-level surface. Stride is in pixels.
struct TSurface {
  std::uint32_t* Pixels = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Stride = 0;

  std::uint32_t* Row(std::int32_t y) const {
    return Pixels + static_cast<std::ptrdiff_t>(y) * Stride;
  }
  TRect Bounds() const { return {0, 0, Width, Height}; }
};

// What a canvas draws on: a surface, the origin that logical (0, 0) maps to on it, and the clip
// rectangle in surface coordinates. This is the canvas's Handle, which BitBlt reads and writes.
struct TDeviceContext {
  TSurface Surface;
  TPoint Origin;
  TRect Clip;  // always within Surface.Bounds()
  // Bumped by every write through this context, BitBlt's included, so that a canvas can tell
  // whether its surface changed since it last filled it whole.
  mutable std::uint64_t Writes = 0;
};
using HDC = const TDeviceContext*;

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Copies a w x h block of pixels from (sx, sy) of src to (x, y) of dst, both in logical
// coordinates of their contexts. Only SRCCOPY is supported. The copy is clipped to dst's clip
// rectangle and to both surfaces: pixels that would be read from outside src leave dst as it
// was. Returns false for a null context or another raster operation.
bool BitBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, HDC src,
            std::int32_t sx, std::int32_t sy, std::uint32_t rop);
