// The text engine's share of one gauge paint: "57%" in the demo's 27-pixel bold italic Korean
// face, measured and drawn centred on a 401 x 50 surface, and measured alone. The caches are
// warm, as they are from the second paint on. The benchmark library's own main runs them.

#include <benchmark/benchmark.h>

#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/text/TextEngine.h"

namespace {

TFont& PercentFont() {
  static TFont* font = [] {
    auto* f = new TFont;
    f->SetName("돋움");
    f->SetCharset(HANGEUL_CHARSET);
    f->SetHeight(-27);
    f->SetStyle({fsBold, fsItalic});
    return f;
  }();
  return *font;
}

void BM_TextMeasureAndDraw(benchmark::State& state) {
  TBitmap bitmap;
  bitmap.SetSize(401, 50);
  const TSurface surface = bitmap.Surface();
  const TFontFace& face = PercentFont().Face();
  face.Draw(surface, surface.Bounds(), 0, 0, "57%", 0);
  for (auto _ : state) {
    const TSize extent = face.Measure("57%");
    face.Draw(surface, surface.Bounds(), (401 + 2 - extent.cx) / 2, (50 + 2 - extent.cy) / 2, "57%",
              0xFFFFFF);
    benchmark::DoNotOptimize(surface.Pixels[0]);
  }
}
BENCHMARK(BM_TextMeasureAndDraw);

void BM_TextMeasure(benchmark::State& state) {
  const TFontFace& face = PercentFont().Face();
  face.Measure("57%");
  for (auto _ : state) benchmark::DoNotOptimize(face.Measure("57%"));
}
BENCHMARK(BM_TextMeasure);

// A paint whose text differs from the last one laid out, as each track-bar step is: shaping
// runs again, the glyphs come from the cache.
void BM_TextMeasureChangingText(benchmark::State& state) {
  const TFontFace& face = PercentFont().Face();
  const char* texts[] = {"57%", "58%"};
  face.Measure(texts[0]);
  face.Measure(texts[1]);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(face.Measure(texts[i ^= 1]));
}
BENCHMARK(BM_TextMeasureChangingText);

}  // namespace
