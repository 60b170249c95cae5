#pragma once

#include <cstdint>
#include <vector>

#include "graphics/text/Glyph.h"

class TSizedFace;

// One glyph of a laid-out line: the face that drew it, its rendering, and its origin in whole
// pixels from the left edge of the line's box (X) and from the baseline, downwards (Y).
struct TPlacedGlyph {
  TSizedFace* Face = nullptr;
  TGlyph* Glyph = nullptr;
  std::uint32_t GlyphId = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t PenX = 0;       // where the pen stood before this glyph, in the same pixels as X
  std::uint32_t Cluster = 0;   // the byte offset of the first character the glyph draws
};

// A shaped line: its glyphs and its box, which measuring reports and drawing fills. The
// baseline lies Ascent pixels below the top of the box.
struct TShapedLine {
  std::vector<TPlacedGlyph> Glyphs;
  std::int32_t Width = 0;
  std::int32_t Ascent = 0;
  std::int32_t Descent = 0;
};
