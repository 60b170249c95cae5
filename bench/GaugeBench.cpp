#include <benchmark/benchmark.h>

#include "PaintLoop.h"

#include "CopyFloor.h"
#include "DemoGauge.h"
#include "gauge/uUserColorGauge.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace {

using namespace uUserColorGauge;

// The gauge's Paint, called straight on a canvas bound to a bitmap of the control's size, so
// that what is timed is the paint alone.
class TBenchGauge : public TUserColorGauge {
 public:
  using TUserColorGauge::Paint;
  using TUserColorGauge::TUserColorGauge;
};

// The demo's gauge: its stored properties and progress 57, at the given size.
void MakeDemoGauge(TBenchGauge& g, std::int32_t w, std::int32_t h) {
  g.SetBounds(0, 0, w, h);
  ApplyDemoProperties(g);
  g.SetProgress(57);
}

// One paint of the demo's gauge; 401 x 50 is the demo's size, the others show how the cost
// grows with the area.
void BM_GaugePaint(benchmark::State& state) {
  const auto w = static_cast<std::int32_t>(state.range(0));
  const auto h = static_cast<std::int32_t>(state.range(1));
  TBenchGauge gauge(nullptr);
  MakeDemoGauge(gauge, w, h);
  TimePaints(state, gauge, w, h);
}
BENCHMARK(BM_GaugePaint)
    ->Args({401, 50})
    ->Args({802, 100})
    ->Args({1604, 200})
    ->Args({2000, 250})
    ->Args({4000, 500});

// The copy floor at the sizes of the sweep that BM_CopyFloor (beside the canvas benchmarks)
// does not measure: one plain memory copy of the control's bytes.
void BM_CopyFloorSweep(benchmark::State& state) { MeasureCopyFloor(state); }
BENCHMARK(BM_CopyFloorSweep)
    ->Args({802, 100})
    ->Args({1604, 200})
    ->Args({2000, 250})
    ->Args({4000, 500});

}  // namespace
