// One step of the demo's track bar, from the key event to both gauges' pixels presented: the
// real TForm1 with its compiled-in description on the headless backend. A Right key and its
// release go through the application's message path to the focused track bar, whose OnChange
// runs the form's handler, which repaints the stock gauge and then the colour gauge; each
// repaint is presented before the handler returns. Right and Left alternate, so the position
// stays in range and every step moves it.

#include <benchmark/benchmark.h>

#include <memory>

#include "Unit1.h"
#include "backend/headless/HeadlessBackend.h"
#include "controls/StandardControls.h"
#include "samples/SampleControls.h"
#include "streaming/FormLoader.h"
#include "uUserColorGauge.h"
#include "ui/Application.h"

namespace {

// The demo's form, made once for every run of the benchmark: closing an application's main
// form ends that application, and the program has only the one.
THeadlessBackend& DemoOnHeadlessBackend() {
  static THeadlessBackend* backend = [] {
    // The benchmark program has no generated list of installers, so it runs those the demo's
    // form needs itself.
    InstallFormReader();
    InstallStandardControls();
    InstallSampleControls();
    InstallUserColorGauge();
    InstallDemoUnit();
    auto owned = std::make_unique<THeadlessBackend>();
    THeadlessBackend* b = owned.get();
    SetCurrentBackend(std::move(owned));
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->TrackBar1->SetPosition(50);
    Application->ProcessMessages();
    return b;
  }();
  return *backend;
}

void BM_TrackStep(benchmark::State& state) {
  THeadlessBackend& backend = DemoOnHeadlessBackend();
  // The library runs this function more than once, and a run may end on either position, so
  // each run starts toward the other one.
  bool right = Form1->TrackBar1->Position() == 50;
  std::int64_t presents = 0;
  for (auto _ : state) {
    const int before = backend.PresentCount();
    backend.InjectKey(right ? vk::Right : vk::Left);
    Application->ProcessMessages();
    presents += backend.PresentCount() - before;
    right = !right;
  }
  const std::int32_t at = Form1->TrackBar1->Position();
  if (at != 50 && at != 51) state.SkipWithError("the track bar left its range");
  // Three presents a step: the stock gauge, the colour gauge and the track bar's thumb.
  state.counters["presents"] =
      benchmark::Counter(static_cast<double>(presents), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackStep);

}  // namespace
