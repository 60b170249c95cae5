#pragma once

// The text engine: the one place that talks to fontconfig, FreeType and HarfBuzz.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "graphics/Surface.h"

class TFont;
struct TFontKey;

// Where a caret stands before a character of a drawn line: the character's byte offset in the
// line's UTF-8 and the pixel from the left edge of the line's box. A line of n characters has
// n + 1 stops, the last at its end.
struct TCaretStop {
  std::int32_t Offset = 0;
  std::int32_t X = 0;
};

// A font resolved to faces: the primary face matched for the font's name, style and pixel size,
// and the fallback faces for characters the primary lacks. Made once per distinct set of
// attributes and shared by every TFont with those attributes.
class TFontFace {
 public:
  virtual ~TFontFace() = default;

  // The extent of one line of text: width of the shaped advance, widened by any ink that hangs
  // out of it (a slanted last glyph, a first glyph reaching left of its origin, which moves the
  // line right), so that everything Draw puts down lies inside; height of the font's cell
  // (ascent plus descent of the primary face, at least as tall as the fallbacks used). The
  // baseline lies the cell's ascent below the top.
  virtual TSize Measure(std::string_view utf8) const = 0;
  // How far the baseline of that line lies below the top of its cell, so that a caption can
  // underline a character just below the baseline.
  virtual std::int32_t Ascent(std::string_view utf8) const = 0;
  // Draws one line with its cell's top-left corner at device point (x, y), blending the
  // anti-aliased glyphs in pixel colour 0x00RRGGBB, touching only pixels inside clip (device
  // coordinates, within the surface). Returns the box of the pixels it may have changed, so
  // that a canvas knows what a later fill has to cover again.
  virtual TRect Draw(const TSurface& surface, const TRect& clip, std::int32_t x, std::int32_t y,
                    std::string_view utf8, std::uint32_t pixel) const = 0;
  // The caret stops of that line, in the order of the text, into stops (its storage reused).
  // Characters that shape into one glyph (a ligature) share its width evenly.
  virtual void CaretStops(std::string_view utf8, std::vector<TCaretStop>& stops) const = 0;
};

namespace TextEngine {

// Loads the project's font aliases (fonts/aliases.conf) into fontconfig's current configuration.
// The application calls it once at start-up; Resolve calls it too if nobody has.
void Initialize();

// Starts Initialize on a thread of its own and returns at once, so that a program can open its
// display meanwhile; the first use of the fonts waits for it to end. Calling it again, or after
// Initialize, does nothing.
void InitializeInBackground();

// The faces for a font's name, style, character set and pixel height, cached per distinct key.
std::shared_ptr<const TFontFace> Resolve(const TFont& font);

// The file of the primary face a font resolves to, for tests and diagnostics.
std::string PrimaryFontFile(const TFont& font);

// The names of the font families installed, sorted and each once, for a font dialog.
std::vector<std::string> FamilyNames();

// The attributes of a font that choose its faces.
TFontKey KeyOf(const TFont& font);
// The same lookups by key, for code and tests that have no TFont at hand.
std::shared_ptr<const TFontFace> Resolve(const TFontKey& key);
std::string PrimaryFontFile(const TFontKey& key);

// One glyph that a line shapes to: the file of the face that draws it and its glyph id, where
// 0 is the face's missing-glyph box. For tests and diagnostics.
struct TShapedGlyph {
  std::string File;
  std::uint32_t GlyphId = 0;
};
std::vector<TShapedGlyph> ShapedGlyphs(const TFontKey& key, std::string_view utf8);

}  // namespace TextEngine
