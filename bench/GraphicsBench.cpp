#include <benchmark/benchmark.h>

#include "CopyFloor.h"
#include "DemoBevel.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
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
void BM_CopyFloor(benchmark::State& state) { MeasureCopyFloor(state); }
BENCHMARK(BM_CopyFloor)->Args({401, 50});

// The canvas work of one two-bitmap gauge paint of the demo's size (bar at 57 %, the centred
// 27-pixel bold italic percentage), so that the layer's share of a paint shows beside the floor.
void BM_TwoBitmapPaint(benchmark::State& state) {
  TBitmap fore, back, target;
  target.SetSize(401, 50);
  TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(-27);
  font.SetStyle({fsBold, fsItalic});
  const TRect r = Rect(0, 0, 399, 48);
  for (auto _ : state) {
    fore.SetWidth(399);
    fore.SetHeight(48);
    back.SetWidth(399);
    back.SetHeight(48);
    TCanvas& f = *fore.Canvas();
    TCanvas& b = *back.Canvas();
    f.Brush()->SetColor(ColorOf(0xF59D46));
    f.FillRect(r);
    b.Brush()->SetColor(clWhite);
    b.FillRect(r);
    f.SetFont(&font);
    b.SetFont(&font);
    const std::int32_t tw = f.TextWidth("57%"), th = f.TextHeight("57%");
    const std::int32_t tx = (399 + 2 - tw) / 2, ty = (48 + 2 - th) / 2;
    f.SetFont(&font);
    f.Font()->SetColor(clWhite);
    f.TextRect(r, tx, ty, "57%");
    b.SetFont(&font);
    b.Font()->SetColor(clBlack);
    b.TextRect(r, tx, ty, "57%");
    BitBlt(target.Canvas()->Handle(), 1, 1, 227, 48, f.Handle(), 0, 0, SRCCOPY);
    BitBlt(target.Canvas()->Handle(), 228, 1, 172, 48, b.Handle(), 227, 0, SRCCOPY);
    DrawDemoBevel(*target.Canvas());
    benchmark::DoNotOptimize(target.ScanLine(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TwoBitmapPaint);

}  // namespace
