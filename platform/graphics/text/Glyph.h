#pragma once

#include <cstdint>
#include <list>
#include <vector>

// One rendered glyph: its anti-aliased coverage (one byte a pixel, Width bytes a row) and where
// that bitmap sits relative to the glyph's origin on the baseline (Top counts upwards). The
// metrics stay once known; the coverage may be let go by the glyph cache and rendered again.
struct TGlyph {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint32_t Id = 0;  // in its face
  std::vector<std::uint8_t> Coverage;
  bool Cached = false;                   // Coverage is held and counted by the glyph cache
  std::list<TGlyph*>::iterator InCache;  // its place there while Cached
};
