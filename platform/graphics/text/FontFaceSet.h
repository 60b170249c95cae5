#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "graphics/text/FaceRuns.h"
#include "graphics/text/FontKey.h"
#include "graphics/text/SizedFace.h"
#include "graphics/text/TextEngine.h"
#include "graphics/text/TextLayout.h"

// The faces of one font key: the primary face that fontconfig matches and, from the first
// character it lacks on, the fallback faces fontconfig sorts by closeness. Measuring and drawing
// go through one layout, so that they agree to the pixel; the last line laid out is kept, since
// a paint measures a text and then draws it.
class TFontFaceSet final : public TFontFace, private TFaceCoverage {
 public:
  // Raises EInvalidOperation when no installed font can be opened for the key.
  explicit TFontFaceSet(const TFontKey& key);
  ~TFontFaceSet() override;
  TFontFaceSet(const TFontFaceSet&) = delete;
  TFontFaceSet& operator=(const TFontFaceSet&) = delete;

  TSize Measure(std::string_view utf8) const override;
  std::int32_t Ascent(std::string_view utf8) const override;
  TRect Draw(const TSurface& surface, const TRect& clip, std::int32_t x, std::int32_t y,
            std::string_view utf8, std::uint32_t pixel) const override;
  void CaretStops(std::string_view utf8, std::vector<TCaretStop>& stops) const override;

  // The line as measuring and drawing see it; valid until the next call with another text.
  const TShapedLine& Layout(std::string_view utf8) const;
  const std::string& PrimaryFile() const { return FFaces.front().File; }

 private:
  struct TFaceEntry {
    std::string File;
    std::int32_t Index = 0;
    FcCharSet* Charset = nullptr;  // null once the face turned out not to open
    TSizedFace* Sized = nullptr;   // shared through the font library
  };

  std::int32_t FaceCount() const override { return static_cast<std::int32_t>(FFaces.size()); }
  bool Covers(std::int32_t face, char32_t code) const override;

  bool OpenFace(TFaceEntry& entry) const;
  void LoadFallbacks() const;
  void ChooseFaces(std::string_view utf8) const;
  void ShapeRuns(std::string_view utf8) const;
  // Shapes FChars[begin, end), all in one face, and appends its glyphs, moving the pen.
  void ShapePiece(std::string_view utf8, int length, std::size_t begin, std::size_t end,
                  TSizedFace& sized, std::int64_t& pen) const;

  TFontKey FKey;
  FcPattern* FPattern = nullptr;  // the request after substitution, kept for the fallback sort
  mutable std::vector<TFaceEntry> FFaces;
  mutable bool FFallbacksLoaded = false;
  hb_buffer_t* FBuffer = nullptr;
  mutable std::vector<TTextChar> FChars;
  mutable std::string FLastText;
  mutable std::string FSpaced;  // the last text with its control characters as spaces
  mutable bool FHasLast = false;
  mutable TShapedLine FLayout;
  mutable std::int32_t FPenEnd = 0;  // where the pen stood after the last glyph
};
