#pragma once

#include <cstdint>

#include "core/Types.h"
#include "graphics/Surface.h"

// Blends a coverage mask (one byte a pixel, 0 leaves a pixel, 255 replaces it) in pixel colour
// 0x00RRGGBB onto surface with the mask's top-left corner at (x, y), touching only pixels
// inside clip, which lies within the surface. The positions are wide so that a line far off
// the surface cannot overflow. Returns the rectangle of pixels it may have changed (the mask's
// box cut to the clip; empty when nothing is inside).
TRect BlendCoverage(const TSurface& surface, const TRect& clip, std::int64_t x, std::int64_t y,
                   const std::uint8_t* mask, std::int32_t width, std::int32_t height,
                   std::uint32_t pixel);
