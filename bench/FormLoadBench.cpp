// The cost of a form against the number of its gauges: a form file holding N colour gauges is
// read from disk, parsed, read into a new form, and the form shown on the headless backend,
// which creates its window and paints and presents it once. The gauges sit in rows of ten, so
// the window's area grows with N as well. Counters: the time and the heap per gauge (the heap
// the form's objects and pixels hold while it lives, over N), for reading the slope between
// two sizes.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "backend/Backend.h"
#include "gauge/uUserColorGauge.h"
#include "streaming/FormLoader.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "ui/Form.h"

namespace {

constexpr int kGaugeWidth = 160, kGaugeHeight = 30, kGap = 4, kPerRow = 10;
// Room for a window frame and the form's border, so that every gauge shows and paints.
constexpr int kFrame = 64;

std::string FormText(int count) {
  const int columns = count < kPerRow ? count : kPerRow;
  const int rows = (count + kPerRow - 1) / kPerRow;
  std::ostringstream out;
  out << "TForm FormN {\n  Left = 0\n  Top = 0\n"
      << "  Width = " << kGap + columns * (kGaugeWidth + kGap) + kFrame << "\n"
      << "  Height = " << kGap + rows * (kGaugeHeight + kGap) + kFrame << "\n"
      << "  Caption = \"Gauges\"\n  PixelsPerInch = 96\n";
  for (int i = 0; i < count; ++i) {
    out << "  TUserColorGauge Gauge" << i + 1 << " {\n"
        << "    Left = " << kGap + (i % kPerRow) * (kGaugeWidth + kGap) << "\n"
        << "    Top = " << kGap + (i / kPerRow) * (kGaugeHeight + kGap) << "\n"
        << "    Width = " << kGaugeWidth << "\n    Height = " << kGaugeHeight << "\n"
        << "    GGProgress = " << (i * 7) % 101 << "\n"
        << "    GGPercentFont.Height = -16\n"
        << "    GGPercentFont.Name = \"돋움\"\n"
        << "    GGPercentFont.Style = [fsBold, fsItalic]\n  }\n";
  }
  out << "}\n";
  return out.str();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bytes the program's C++ objects hold, counted while a measurement runs; the libraries'
// own C allocations (the text engine's faces, shared by every form) are left out. The count
// is off otherwise, so the other benchmarks pay one test per allocation.
bool gCounting = false;
long long gLive = 0;

void BM_FormLoad(benchmark::State& state) {
  InstallFormReader();
  InstallUserColorGauge();
  // The backend in place (headless in this program) is kept: another benchmark's form may live
  // on it.
  const int count = static_cast<int>(state.range(0));
  const std::string path = "/tmp/colorgauge-bench-form-" + std::to_string(count) + ".form";
  {
    std::ofstream out(path, std::ios::binary);
    out << FormText(count);
  }
  // One form made and dropped before timing, so that the faces and glyphs the gauges share are
  // already in the text engine's caches, as they are for every form after a program's first.
  {
    auto* warm = new TForm(nullptr);
    ReadComponent(ParseForm(ReadAll(path)), *warm);
    warm->Show();
    delete warm;
  }
  double heap = 0;
  bool measured = false;
  for (auto _ : state) {
    gCounting = !measured;
    const long long before = gLive;
    auto* form = new TForm(nullptr);
    ReadComponent(ParseForm(ReadAll(path)), *form);
    form->Show();
    if (form->ComponentCount() != count) state.SkipWithError("the form lost gauges");
    state.PauseTiming();
    if (!measured) {
      heap = static_cast<double>(gLive - before);
      gCounting = false;
      measured = true;
    }
    delete form;
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  state.counters["gauges"] = count;
  state.counters["per_gauge"] = benchmark::Counter(static_cast<double>(count),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  state.counters["heap_per_gauge_B"] = heap / count;
}
}  // namespace

// The replacements take their memory from malloc, so their delete frees it; GCC takes free on
// what an operator delete receives for a mismatch, which here it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (gCounting) gLive += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (gCounting && p) gLive -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);  // NOLINT: the operator new above takes its memory from malloc
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

BENCHMARK(BM_FormLoad)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
