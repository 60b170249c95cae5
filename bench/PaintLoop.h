#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

// Times one Paint of a control drawing on a w x h bitmap of its own. The first paint, outside
// the timing, sizes the control's bitmaps and resolves its font, as its first paint on a window
// does.
template <class C>
void TimePaints(benchmark::State& state, C& control, std::int32_t w, std::int32_t h) {
  TBitmap target;
  target.SetSize(w, h);
  control.Canvas()->Bind(target.Surface());
  control.Paint();
  for (auto _ : state) {
    control.Paint();
    benchmark::DoNotOptimize(target.ScanLine(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}
