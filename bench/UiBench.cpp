// The window layer's cost: one Refresh of a 401 x 50 control through the layer on the
// headless backend (invalidate, placement, erase message, paint message, present), against the
// same control's bare Paint into a bitmap.

#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "ui/Application.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"

namespace {

// A two-tone bar that, like the gauge, keeps its background from being erased.
class TBenchBar : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) return;
    TCustomControl::Dispatch(m);
  }
  void PaintInto(TBitmap& bitmap) {
    Canvas()->Bind(bitmap.Surface());
    Paint();
  }

 protected:
  void Paint() override {
    const std::int32_t split = Width() * 57 / 100;
    Canvas()->Brush()->SetColor(ColorOf(0xF59D46));
    Canvas()->FillRect({0, 0, split, Height()});
    Canvas()->Brush()->SetColor(ColorOf(0xE0E0E0));
    Canvas()->FillRect({split, 0, Width(), Height()});
  }
};

struct TBenchForm {
  TBenchForm() {
    SetCurrentBackend(CreateHeadlessBackend());
    Form = new TForm(nullptr);
    Form->SetClientWidth(460);
    Form->SetClientHeight(120);
    Bar = new TBenchBar(Form);
    Bar->SetParent(Form);
    Bar->SetBounds(24, 40, 401, 50);
    Form->Show();
  }
  ~TBenchForm() { delete Form; }
  TForm* Form;
  TBenchBar* Bar;
};

void BM_UiRefresh401x50(benchmark::State& state) {
  TBenchForm f;
  for (auto _ : state) f.Bar->Refresh();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiRefresh401x50);

void BM_UiBarePaint401x50(benchmark::State& state) {
  TBenchForm f;
  TBitmap bitmap;
  bitmap.SetSize(401, 50);
  for (auto _ : state) {
    f.Bar->PaintInto(bitmap);
    benchmark::DoNotOptimize(bitmap.ScanLine(0)[0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiBarePaint401x50);

}  // namespace
