// Shapes arbitrary UTF-8 in the faces the forms and the tests name, through the text engine's
// own entry (the face set a canvas draws with): measuring, caret stops and drawing. The first
// byte chooses the face name, the second the style and pixel height; the rest is the text,
// which need not be valid UTF-8. Besides not crashing, it checks what the engine promises:
// a caret stop for every character in the text's order ending at its end, drawing that stays
// inside the clip, and ink inside the measured width.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Exceptions.h"
#include "graphics/text/FontKey.h"
#include "graphics/text/TextEngine.h"

namespace {

// The faces that forms, the tests and the alias file name, and fontconfig's generic one: each
// resolves to a DejaVu or an Un face or to a fallback chain of its own.
constexpr std::array<const char*, 12> kFaces = {
    "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "돋움",      "Dotum",      "DotumChe",
    "MS Sans Serif", "MS Shell Dlg", "Tahoma",         "UnBatang", "sans-serif", "no such face"};
constexpr std::array<std::int32_t, 8> kHeights = {1, 8, 11, 13, 20, 27, 64, 255};

constexpr std::int32_t kWidth = 512;
constexpr std::int32_t kHeight = 96;

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_text_shape: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  TFontKey key;
  key.Name = kFaces[data[0] % kFaces.size()];
  key.Bold = data[1] & 1;
  key.Italic = data[1] & 2;
  key.Korean = data[1] & 4;
  key.PixelHeight = kHeights[(data[1] >> 3) % kHeights.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  std::shared_ptr<const TFontFace> face;
  try {
    face = TextEngine::Resolve(key);
  } catch (const Exception&) {
    return 0;  // no installed font opens for the key
  }
  const TSize extent = face->Measure(text);
  if (extent.cx < 0 || extent.cy < 0) Fail("a negative extent");

  std::vector<TCaretStop> stops;
  face->CaretStops(text, stops);
  if (stops.empty() || stops.back().Offset != static_cast<std::int32_t>(text.size()))
    Fail("the caret stops do not end at the text's end");
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (stops[i].Offset <= stops[i - 1].Offset)
      Fail("caret stops out of the text's order");

  std::fill(pixels.begin(), pixels.end(), 0xFFFFFFu);
  const TSurface surface{pixels.data(), kWidth, kHeight, kWidth};
  // A clip inside the surface, so that a glyph blended past it shows.
  const TRect clip{0, 8, kWidth - 8, kHeight - 8};
  const TRect touched = face->Draw(surface, clip, 0, 8, text, 0x000000);
  for (std::int32_t y = 0; y < kHeight; ++y)
    for (std::int32_t x = 0; x < kWidth; ++x) {
      if (pixels[static_cast<std::size_t>(y) * kWidth + x] == 0xFFFFFFu) continue;
      if (y < clip.Top || y >= clip.Bottom || x >= clip.Right) Fail("ink outside the clip");
      if (x < touched.Left || x >= touched.Right || y < touched.Top || y >= touched.Bottom)
        Fail("ink outside the box Draw returned");
      if (x >= extent.cx) Fail("ink right of the measured width");
    }
  return 0;
}
