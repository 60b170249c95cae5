#pragma once

#include <cstdint>

// One rendered glyph: its anti-aliased coverage (one byte a pixel, Width bytes a row) and where
// that bitmap sits relative to the glyph's origin on the baseline (Top counts upwards).
struct TGlyph {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint32_t Offset = 0;  // of the coverage in its face's coverage store
};
