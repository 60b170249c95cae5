#include "graphics/text/SizedFace.h"

#include <algorithm>
#include <cstring>

#include "graphics/text/GlyphCache.h"

#include FT_OUTLINE_H

namespace {

// The slant of synthetic italic, about 12 degrees, as FreeType's own oblique uses (16.16).
constexpr FT_Fixed kItalicShear = 0x0366A;

// Scales font units to whole pixels, rounding up so that the cell holds every glyph.
std::int32_t CeilPixels(std::int64_t units, std::int32_t pixels, std::int32_t unitsPerEm) {
  if (unitsPerEm <= 0) return 0;
  return static_cast<std::int32_t>((units * pixels + unitsPerEm - 1) / unitsPerEm);
}

}  // namespace

TSizedFace::TSizedFace(const TFaceFile& file, std::int32_t pixelHeight, bool synthBold,
                       bool synthItalic)
    : FFile(file), FSynthBold(synthBold), FSynthItalic(synthItalic) {
  FT_Face face = file.Face();
  // Each size has its own FreeType size object, so one shared face serves all sizes.
  FT_New_Size(face, &FSize);
  FT_Activate_Size(FSize);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));

  FHbFont = hb_font_create(file.HbFace());
  // Positions come back in 1/64 pixel, the unit FreeType draws in.
  hb_font_set_scale(FHbFont, pixelHeight * 64, pixelHeight * 64);

  if (synthBold) FBoldStrength = pixelHeight * 64 / 24;
  const std::int32_t upem = face->units_per_EM;
  FAscent = CeilPixels(file.CellAscent(), pixelHeight, upem);
  FDescent = CeilPixels(file.CellDescent(), pixelHeight, upem);
}

TSizedFace::~TSizedFace() {
  for (auto& [id, glyph] : FGlyphs) TGlyphCache::Instance().Remove(glyph);
  if (FHbFont) hb_font_destroy(FHbFont);
  if (FSize) FT_Done_Size(FSize);
}

TGlyph& TSizedFace::Glyph(std::uint32_t glyphId) {
  auto [it, inserted] = FGlyphs.try_emplace(glyphId);
  if (inserted) {
    it->second.Id = glyphId;
    Render(it->second);
  }
  return it->second;
}

const std::uint8_t* TSizedFace::Coverage(TGlyph& glyph) {
  if (glyph.Cached)
    TGlyphCache::Instance().Touch(glyph);
  else if (glyph.Width > 0)
    Render(glyph);
  return glyph.Coverage.empty() ? nullptr : glyph.Coverage.data();
}

void TSizedFace::Render(TGlyph& glyph) {
  const std::uint32_t glyphId = glyph.Id;
  FT_Face face = FFile.Face();
  FT_Activate_Size(FSize);
  // Outlines only: embedded bitmaps cannot be emboldened or slanted and are one bit deep.
  // Light hinting fits heights to the pixel grid but keeps the shaped horizontal positions.
  if (FT_Load_Glyph(face, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
  if (FSynthBold) FT_Outline_EmboldenXY(&slot->outline, FBoldStrength, FBoldStrength);
  if (FSynthItalic) {
    FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return;

  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<std::int32_t>(bitmap.width);
  glyph.Height = static_cast<std::int32_t>(bitmap.rows);
  glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) * glyph.Height);
  std::uint8_t* out = glyph.Coverage.data();
  for (std::int32_t row = 0; row < glyph.Height; ++row) {
    const std::uint8_t* in = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::memcpy(out + static_cast<std::size_t>(row) * glyph.Width, in, glyph.Width);
  }
  TGlyphCache::Instance().Add(glyph);
}
