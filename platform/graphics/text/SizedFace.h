#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/text/FaceFile.h"
#include "graphics/text/Glyph.h"

#include FT_SIZES_H

// A face file at one pixel size with the styles it has to synthesise: the size and HarfBuzz
// font for shaping, the line cell and the rendered glyphs, whose coverage the process-wide glyph
// cache bounds.
class TSizedFace {
 public:
  TSizedFace(const TFaceFile& file, std::int32_t pixelHeight, bool synthBold, bool synthItalic);
  ~TSizedFace();
  TSizedFace(const TSizedFace&) = delete;
  TSizedFace& operator=(const TSizedFace&) = delete;

  const TFaceFile& File() const { return FFile; }
  hb_font_t* HbFont() const { return FHbFont; }
  std::int32_t Ascent() const { return FAscent; }
  std::int32_t Descent() const { return FDescent; }
  // What synthetic bold adds to each advance, in 1/64 pixel.
  std::int32_t BoldAdvance() const { return FBoldStrength; }

  // The glyph rendered with this face's synthesis, known already or rendered now. Its metrics
  // stay valid as long as the face; its coverage is for Coverage to hand out.
  TGlyph& Glyph(std::uint32_t glyphId);
  // A glyph's coverage, rendered again if the glyph cache let it go; null for a glyph without
  // ink or one that no longer renders. Valid until the next glyph of any face is rendered.
  const std::uint8_t* Coverage(TGlyph& glyph);

 private:
  void Render(TGlyph& glyph);

  const TFaceFile& FFile;
  FT_Size FSize = nullptr;
  hb_font_t* FHbFont = nullptr;
  bool FSynthBold;
  bool FSynthItalic;
  std::int32_t FBoldStrength = 0;
  std::int32_t FAscent = 0;
  std::int32_t FDescent = 0;
  std::unordered_map<std::uint32_t, TGlyph> FGlyphs;
};
