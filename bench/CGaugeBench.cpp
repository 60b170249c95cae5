#include <benchmark/benchmark.h>

#include "PaintLoop.h"

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "samples/CGauge.h"

namespace {

// The stock gauge's Paint, called straight on a canvas bound to a bitmap of the control's size,
// so that what is timed is the paint alone: the picture, the inverted text and the one copy.
class TBenchCGauge : public TCGauge {
 public:
  using TCGauge::Paint;
  using TCGauge::TCGauge;
};

// The demo's stock gauge at progress 57 in the given kind: the 27-pixel bold italic Korean
// face, a black bar on white. The first paint, outside the timing, sizes the bitmaps and
// resolves the font.
void SetDemoFont(TFont& font) {
  font.SetName("돋움");
  font.SetCharset(HANGEUL_CHARSET);
  font.SetPitch(fpVariable);
  font.SetHeight(-27);
  font.SetStyle({fsBold, fsItalic});
}

void PaintCGauge(benchmark::State& state, TCGaugeKind kind) {
  const auto w = static_cast<std::int32_t>(state.range(0));
  const auto h = static_cast<std::int32_t>(state.range(1));
  TBenchCGauge gauge(nullptr);
  gauge.SetBounds(0, 0, w, h);
  gauge.SetKind(kind);
  SetDemoFont(*gauge.Font());
  gauge.SetProgress(57);
  TimePaints(state, gauge, w, h);
}

void BM_CGaugePaint(benchmark::State& state) { PaintCGauge(state, gkHorizontalBar); }
BENCHMARK(BM_CGaugePaint)->Args({401, 50})->Args({802, 100});

// A step of a drag: each paint shows the next percentage, so its text is drawn anew each time.
void BM_CGaugePaintStep(benchmark::State& state) {
  TBenchCGauge gauge(nullptr);
  gauge.SetBounds(0, 0, static_cast<std::int32_t>(state.range(0)),
                  static_cast<std::int32_t>(state.range(1)));
  SetDemoFont(*gauge.Font());
  TBitmap target;
  target.SetSize(gauge.Width(), gauge.Height());
  gauge.Canvas()->Bind(target.Surface());
  gauge.Paint();
  std::int32_t progress = 57;
  for (auto _ : state) {
    progress = progress == 57 ? 58 : 57;
    gauge.SetProgress(progress);
    gauge.Paint();
    benchmark::DoNotOptimize(target.ScanLine(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CGaugePaintStep)->Args({401, 50});

// The pie decides each pixel of its inner area by its rule, so it is the dearest kind.
void BM_CGaugePaintPie(benchmark::State& state) { PaintCGauge(state, gkPie); }
BENCHMARK(BM_CGaugePaintPie)->Args({401, 50});

}  // namespace
