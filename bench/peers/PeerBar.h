#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

// What every peer draws: the demo gauge's bar at 57 % with a centred 27-pixel bold italic
// "57%" in the face the demo's font resolves to, at the sizes of our BM_GaugePaint sweep.
namespace peer {

inline constexpr int kProgress = 57;
inline constexpr int kTextPixels = 27;
inline constexpr const char* kFamily = "UnDotum";
inline constexpr const char* kText = "57%";

inline void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({401, 50})->Args({802, 100})->Args({1604, 200})->Args({2000, 250})->Args({4000, 500});
}

// "--save=FOLDER" (taken out before the benchmark library reads the arguments) writes one
// 401 x 50 picture per peer there, so that what was timed can be looked at.
inline std::string TakeSaveFolder(int& argc, char** argv) {
  std::string folder;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--save=", 7) == 0)
      folder = argv[i] + 7;
    else
      argv[out++] = argv[i];
  }
  argc = out;
  return folder;
}

// Runs the benchmarks that the arguments choose, as the library's own main does.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace peer
