#include "graphics/text/GlyphCache.h"

TGlyphCache& TGlyphCache::Instance() {
  // Never destroyed, like the font library whose faces hold the glyphs.
  static TGlyphCache* cache = new TGlyphCache;
  return *cache;
}

void TGlyphCache::SetLimit(std::size_t bytes) {
  FLimit = bytes;
  Trim();
}

void TGlyphCache::Add(TGlyph& glyph) {
  if (glyph.Cached) return Touch(glyph);
  glyph.InCache = FOrder.insert(FOrder.begin(), &glyph);
  glyph.Cached = true;
  FBytes += glyph.Coverage.size();
  Trim();
}

void TGlyphCache::Remove(TGlyph& glyph) {
  if (!glyph.Cached) return;
  FBytes -= glyph.Coverage.size();
  FOrder.erase(glyph.InCache);
  glyph.Cached = false;
  // Swapped with an empty one, since clear() would keep the memory.
  std::vector<std::uint8_t>().swap(glyph.Coverage);
}

void TGlyphCache::Trim() {
  while (FBytes > FLimit && FOrder.size() > 1) Remove(*FOrder.back());
}
