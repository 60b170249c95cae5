#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Surface.h"

namespace {

// Fills the whole of a bitmap of the demo gauge's size with the brush.
void BM_FillRect(benchmark::State& state) {
  const auto w = static_cast<std::int32_t>(state.range(0));
  const auto h = static_cast<std::int32_t>(state.range(1));
  TBitmap bitmap;
  bitmap.SetSize(w, h);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(ColorOf(0xF59D46));
  for (auto _ : state) {
    canvas.FillRect(Rect(0, 0, w, h));
    benchmark::DoNotOptimize(bitmap.ScanLine(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(BM_FillRect)->Args({401, 50});

// One full-size copy from an off-screen bitmap to another, as a paint's final step does.
void BM_BitBlt(benchmark::State& state) {
  const auto w = static_cast<std::int32_t>(state.range(0));
  const auto h = static_cast<std::int32_t>(state.range(1));
  TBitmap src, dst;
  src.SetSize(w, h);
  dst.SetSize(w, h);
  for (auto _ : state) {
    BitBlt(dst.Canvas()->Handle(), 0, 0, w, h, src.Canvas()->Handle(), 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(dst.ScanLine(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 4);
}
BENCHMARK(BM_BitBlt)->Args({401, 50});

// The floor that a paint is measured against: one plain memory copy of the same byte count.
void BM_CopyFloor(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0) * state.range(1) * 4);
  std::vector<std::uint8_t> src(bytes, 0x5A), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_CopyFloor)->Args({401, 50});

}  // namespace
