/*
 * Implements the TextEngine entry points on a process-wide cache of face sets keyed by TFontKey.
 * KeyOf turns a TFont into its key, FaceSet finds or builds the TFontFaceSet for it, and Resolve,
 * PrimaryFontFile and ShapedGlyphs all go through that one lookup, so callers with equal keys
 * share one face set.
 */
#include "graphics/text/TextEngine.h"

#include <unordered_map>

#include "graphics/Font.h"
#include "graphics/text/FontFaceSet.h"
#include "graphics/text/FontKey.h"
#include "graphics/text/FontLibrary.h"

namespace {

// Every key resolved so far. Like the font library it is never destroyed, so that a font that
// outlives static destruction still holds valid faces.
using TFaceCache = std::unordered_map<TFontKey, std::shared_ptr<const TFontFaceSet>, TFontKeyHash>;

TFaceCache& Cache() {
  static TFaceCache* cache = new TFaceCache;
  return *cache;
}

std::shared_ptr<const TFontFaceSet> FaceSet(const TFontKey& key) {
  TFaceCache& cache = Cache();
  auto it = cache.find(key);
  // The face set is built before emplace runs, so a constructor that raises leaves nothing cached
  // and the key is tried again on the next call.
  if (it == cache.end()) it = cache.emplace(key, std::make_shared<TFontFaceSet>(key)).first;
  return it->second;
}

}  // namespace

namespace TextEngine {

void Initialize() { TFontLibrary::Instance().Initialize(); }

void InitializeInBackground() { TFontLibrary::Instance().InitializeInBackground(); }

TFontKey KeyOf(const TFont& font) {
  TFontKey key;
  key.Name = font.Name();
  key.PixelHeight = font.PixelHeight();
  key.Bold = font.Style().Contains(fsBold);
  key.Italic = font.Style().Contains(fsItalic);
  key.Korean = font.Charset() == HANGEUL_CHARSET;
  return key;
}

std::shared_ptr<const TFontFace> Resolve(const TFontKey& key) { return FaceSet(key); }

std::shared_ptr<const TFontFace> Resolve(const TFont& font) { return FaceSet(KeyOf(font)); }

std::string PrimaryFontFile(const TFontKey& key) { return FaceSet(key)->PrimaryFile(); }

std::string PrimaryFontFile(const TFont& font) { return PrimaryFontFile(KeyOf(font)); }

std::vector<TShapedGlyph> ShapedGlyphs(const TFontKey& key, std::string_view utf8) {
  std::vector<TShapedGlyph> glyphs;
  // The layout is the face set's last line and holds only until another text is laid out, so file
  // names and glyph ids are copied out at once.
  for (const TPlacedGlyph& g : FaceSet(key)->Layout(utf8).Glyphs)
    glyphs.push_back({g.Face->File().File(), g.GlyphId});
  return glyphs;
}

}  // namespace TextEngine
