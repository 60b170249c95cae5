#include "graphics/text/FontFaceSet.h"

#include <algorithm>
#include <limits>

#include "core/Exceptions.h"
#include "core/StartupTrace.h"
#include "core/SystemFiles.h"
#include "graphics/Font.h"
#include "graphics/text/CoverageBlend.h"
#include "graphics/text/FontLibrary.h"
#include "graphics/text/KeptForProcess.h"

namespace {

// The most marks in a row that are shaped as one cluster: stream-safe text allows 30.
constexpr std::size_t kMaxClusterMarks = 30;

// A position in 1/64 pixel to the whole pixel that draws it.
std::int64_t RoundPixels(std::int64_t v) { return (v + 32) >> 6; }

bool FileOf(FcPattern* font, std::string& file, std::int32_t& index, FcCharSet*& charset) {
  FcChar8* path = nullptr;
  int faceIndex = 0;
  FcCharSet* chars = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return false;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex) != FcResultMatch) faceIndex = 0;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  // fontconfig builds a Windows path from pieces with / and \; one spelling per file.
  file = NormalisedPath(reinterpret_cast<const char*>(path));
  index = faceIndex;
  charset = FcCharSetCopy(chars);
  return true;
}

}  // namespace

TFontFaceSet::TFontFaceSet(const TFontKey& key) : FKey(key) {
  // A key made by hand rather than from a font is held to the font's own bounds.
  FKey.PixelHeight = std::clamp(FKey.PixelHeight, 1, kMaxFontPixelHeight);
  FcConfig* config = TFontLibrary::Instance().Config();
  {
    // The pattern lives as long as the face set, which the text engine keeps to the end.
    const TKeptForProcess kept;
    FPattern = FcPatternCreate();
    if (!FKey.Name.empty())
      FcPatternAddString(FPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FKey.Name.c_str()));
    // After the name, so that a face nobody knows falls to a sans face (fonts/aliases.conf).
    FcPatternAddString(FPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddDouble(FPattern, FC_PIXEL_SIZE, FKey.PixelHeight);
    FcPatternAddInteger(FPattern, FC_WEIGHT, FKey.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(FPattern, FC_SLANT, FKey.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (FKey.Korean) FcPatternAddString(FPattern, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
    FcConfigSubstitute(config, FPattern, FcMatchPattern);
    FcDefaultSubstitute(FPattern);
  }

  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, FPattern, &result)) {
    TFaceEntry entry;
    if (FileOf(match, entry.File, entry.Index, entry.Charset)) FFaces.push_back(std::move(entry));
    FcPatternDestroy(match);
  }
  // Should the match not open, the closest font that does becomes the primary face.
  if (FFaces.empty() || !OpenFace(FFaces.front())) {
    FFaces.clear();
    LoadFallbacks();
    while (!FFaces.empty() && !OpenFace(FFaces.front())) FFaces.erase(FFaces.begin());
  }
  if (FFaces.empty()) {
    FcPatternDestroy(FPattern);
    // A machine with no font at all (a bare container, a fresh Windows prefix) says so: the
    // face asked for is not what is missing.
    const FcFontSet* installed = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (!installed || installed->nfont == 0)
      throw EInvalidOperation(
          "No font is installed (fontconfig finds none), so no text can be drawn in \"" +
          FKey.Name + "\"");
    throw EInvalidOperation("No installed font can draw text in \"" + FKey.Name + "\"");
  }
  FBuffer = hb_buffer_create();
  StartupTrace::Step("first face");
}

TFontFaceSet::~TFontFaceSet() {
  for (TFaceEntry& entry : FFaces)
    if (entry.Charset) FcCharSetDestroy(entry.Charset);
  if (FBuffer) hb_buffer_destroy(FBuffer);
  FcPatternDestroy(FPattern);
}

bool TFontFaceSet::OpenFace(TFaceEntry& entry) const {
  if (entry.Sized) return true;
  const TFaceFile* file =
      entry.Charset ? TFontLibrary::Instance().Face(entry.File, entry.Index) : nullptr;
  if (!file) {
    if (entry.Charset) FcCharSetDestroy(entry.Charset);
    entry.Charset = nullptr;
    return false;
  }
  entry.Sized = &TFontLibrary::Instance().Sized(
      *file, FKey.PixelHeight, FKey.Bold && !file->IsBold(), FKey.Italic && !file->IsItalic());
  return true;
}

void TFontFaceSet::LoadFallbacks() const {
  if (FFallbacksLoaded) return;
  FFallbacksLoaded = true;
  FcResult result = FcResultNoMatch;
  // Trimmed, the sort keeps only fonts that add characters the ones before them lack.
  FcFontSet* sorted =
      FcFontSort(TFontLibrary::Instance().Config(), FPattern, FcTrue, nullptr, &result);
  if (!sorted) return;
  for (int i = 0; i < sorted->nfont; ++i) {
    TFaceEntry entry;
    if (!FileOf(sorted->fonts[i], entry.File, entry.Index, entry.Charset)) continue;
    const bool known = std::any_of(FFaces.begin(), FFaces.end(), [&](const TFaceEntry& e) {
      return e.File == entry.File && e.Index == entry.Index;
    });
    if (known) {
      FcCharSetDestroy(entry.Charset);
      continue;
    }
    FFaces.push_back(std::move(entry));
  }
  FcFontSetDestroy(sorted);
}

bool TFontFaceSet::Covers(std::int32_t face, char32_t code) const {
  const FcCharSet* charset = FFaces[face].Charset;
  return charset && FcCharSetHasChar(charset, code);
}

void TFontFaceSet::ChooseFaces(std::string_view utf8) const {
  DecodeUtf8(utf8, FChars);
  const bool primaryOnly = std::all_of(FChars.begin(), FChars.end(),
                                       [&](const TTextChar& c) { return Covers(0, c.Code); });
  if (primaryOnly) return;
  LoadFallbacks();
  // A fallback that fails to open loses its coverage, and the choice is made again without it.
  for (;;) {
    AssignFaces(FChars, *this);
    bool opened = true;
    for (const TTextChar& c : FChars)
      if (c.Face != 0 && !OpenFace(FFaces[c.Face])) opened = false;
    if (opened) return;
  }
}

void TFontFaceSet::ShapePiece(std::string_view utf8, int length, std::size_t begin, std::size_t end,
                              TSizedFace& sized, std::int64_t& pen) const {
  TShapedLine& layout = FLayout;
  const unsigned offset = FChars[begin].Offset;
  const unsigned stop = end < FChars.size() ? FChars[end].Offset : static_cast<unsigned>(length);
  hb_buffer_clear_contents(FBuffer);
  // The whole line goes in as context, so that shaping across a run's edge stays right.
  hb_buffer_add_utf8(FBuffer, utf8.data(), length, offset, static_cast<int>(stop - offset));
  hb_buffer_guess_segment_properties(FBuffer);
  hb_shape(sized.HbFont(), FBuffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(FBuffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(FBuffer, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& p = positions[i];
    TPlacedGlyph placed;
    placed.Face = &sized;
    placed.GlyphId = infos[i].codepoint;
    placed.Glyph = &sized.Glyph(placed.GlyphId);
    placed.X = static_cast<std::int32_t>(RoundPixels(pen + p.x_offset));
    placed.Y = static_cast<std::int32_t>(-RoundPixels(p.y_offset));
    placed.PenX = static_cast<std::int32_t>(RoundPixels(pen));
    placed.Cluster = infos[i].cluster;
    layout.Glyphs.push_back(placed);
    // Synthetic bold widens every glyph that advances; marks stay on their base.
    pen += p.x_advance + (p.x_advance != 0 ? sized.BoldAdvance() : 0);
  }
}

void TFontFaceSet::ShapeRuns(std::string_view utf8) const {
  TShapedLine& layout = FLayout;
  layout.Glyphs.clear();
  const TSizedFace& primary = *FFaces.front().Sized;
  layout.Ascent = primary.Ascent();
  layout.Descent = primary.Descent();

  std::int64_t pen = 0;
  const int length =
      static_cast<int>(std::min<std::size_t>(utf8.size(), std::numeric_limits<int>::max()));
  for (std::size_t begin = 0; begin < FChars.size();) {
    const std::int32_t face = FChars[begin].Face;
    std::size_t end = begin + 1;
    while (end < FChars.size() && FChars[end].Face == face) ++end;
    TSizedFace& sized = *FFaces[face].Sized;
    layout.Ascent = std::max(layout.Ascent, sized.Ascent());
    layout.Descent = std::max(layout.Descent, sized.Descent());

    // A run is shaped in pieces that hold at most kMaxClusterMarks marks in a row: shaping one
    // cluster costs the square of its marks, so a hostile text of thousands of marks on one
    // letter would take minutes. As in stream-safe text, the marks past the bound begin a piece
    // of their own and show as clusters of their own, stacked at the pen.
    for (std::size_t piece = begin; piece < end;) {
      std::size_t stop = piece;
      for (std::size_t marks = 0; stop < end; ++stop) {
        marks = FChars[stop].Kind == TCharKind::Mark ? marks + 1 : 0;
        if (marks > kMaxClusterMarks) break;
      }
      ShapePiece(utf8, length, piece, stop, sized, pen);
      piece = stop;
    }
    begin = end;
  }

  // The box spans the advances and any ink that hangs out of them (a slanted last glyph, a
  // first glyph reaching left of its origin): the line moves right by what hangs out on the
  // left, so that everything drawn lies inside the measured box.
  std::int64_t inkLeft = 0;
  std::int64_t inkRight = 0;
  for (const TPlacedGlyph& g : layout.Glyphs) {
    if (g.Glyph->Width == 0) continue;
    inkLeft = std::min<std::int64_t>(inkLeft, g.X + g.Glyph->Left);
    inkRight = std::max<std::int64_t>(inkRight, g.X + g.Glyph->Left + g.Glyph->Width);
  }
  const std::int32_t shift = static_cast<std::int32_t>(-inkLeft);
  if (shift != 0)
    for (TPlacedGlyph& g : layout.Glyphs) {
      g.X += shift;
      g.PenX += shift;
    }
  FPenEnd = static_cast<std::int32_t>(
      std::min<std::int64_t>(RoundPixels(pen) + shift, std::numeric_limits<std::int32_t>::max()));
  layout.Width = static_cast<std::int32_t>(std::min<std::int64_t>(
      std::max(RoundPixels(pen), inkRight) + shift, std::numeric_limits<std::int32_t>::max()));
}

const TShapedLine& TFontFaceSet::Layout(std::string_view utf8) const {
  if (FHasLast && utf8 == FLastText) return FLayout;
  FHasLast = false;
  // Control characters (a tab, a stray escape) have no glyph in any face and would show as
  // missing-glyph boxes; they lay out as spaces, byte for byte, so offsets stay the same.
  const auto control = [](char c) { return (static_cast<unsigned char>(c) < 0x20) || c == '\x7F'; };
  std::string_view shaped = utf8;
  if (std::any_of(utf8.begin(), utf8.end(), control)) {
    FSpaced.assign(utf8.data(), utf8.size());
    std::replace_if(FSpaced.begin(), FSpaced.end(), control, ' ');
    shaped = FSpaced;
  }
  ChooseFaces(shaped);
  ShapeRuns(shaped);
  FLastText.assign(utf8.data(), utf8.size());
  FHasLast = true;
  return FLayout;
}

TSize TFontFaceSet::Measure(std::string_view utf8) const {
  const TShapedLine& layout = Layout(utf8);
  return {layout.Width, layout.Ascent + layout.Descent};
}

std::int32_t TFontFaceSet::Ascent(std::string_view utf8) const { return Layout(utf8).Ascent; }

TRect TFontFaceSet::Draw(const TSurface& surface, const TRect& clip, std::int32_t x, std::int32_t y,
                         std::string_view utf8, std::uint32_t pixel) const {
  const TRect area = IntersectRect(clip, surface.Bounds());
  if (area.IsEmpty() || utf8.empty()) return {};
  TRect touched;
  const TShapedLine& layout = Layout(utf8);
  const std::int64_t baseline = static_cast<std::int64_t>(y) + layout.Ascent;
  for (const TPlacedGlyph& g : layout.Glyphs) {
    TGlyph& glyph = *g.Glyph;
    if (glyph.Width == 0) continue;
    const std::uint8_t* coverage = g.Face->Coverage(glyph);
    if (!coverage) continue;
    touched = UnionRect(
        touched,
        BlendCoverage(surface, area, static_cast<std::int64_t>(x) + g.X + glyph.Left,
                      baseline + g.Y - glyph.Top, coverage, glyph.Width, glyph.Height, pixel));
  }
  return touched;
}

void TFontFaceSet::CaretStops(std::string_view utf8, std::vector<TCaretStop>& stops) const {
  stops.clear();
  const TShapedLine& layout = Layout(utf8);
  // FChars holds the characters of the text just laid out. A cluster starts where its first
  // glyph's pen stood and ends where the next cluster starts; the characters inside one share
  // its width.
  const std::vector<TTextChar>& chars = FChars;
  std::size_t glyph = 0;
  for (std::size_t c = 0; c < chars.size();) {
    const std::uint32_t offset = chars[c].Offset;
    while (glyph < layout.Glyphs.size() && layout.Glyphs[glyph].Cluster < offset) ++glyph;
    const std::int32_t start = glyph < layout.Glyphs.size() ? layout.Glyphs[glyph].PenX : FPenEnd;
    std::size_t next = glyph;
    while (next < layout.Glyphs.size() && layout.Glyphs[next].Cluster == offset) ++next;
    const std::uint32_t nextCluster = next < layout.Glyphs.size()
                                          ? layout.Glyphs[next].Cluster
                                          : static_cast<std::uint32_t>(utf8.size());
    const std::int32_t end = next < layout.Glyphs.size() ? layout.Glyphs[next].PenX : FPenEnd;
    std::size_t last = c + 1;
    while (last < chars.size() && chars[last].Offset < nextCluster) ++last;
    const std::int64_t shared = static_cast<std::int64_t>(last - c);
    for (std::size_t k = c; k < last; ++k)
      stops.push_back({static_cast<std::int32_t>(chars[k].Offset),
                       static_cast<std::int32_t>(
                           start + (end - start) * static_cast<std::int64_t>(k - c) / shared)});
    c = last;
    glyph = next;
  }
  stops.push_back({static_cast<std::int32_t>(utf8.size()), FPenEnd});
}
