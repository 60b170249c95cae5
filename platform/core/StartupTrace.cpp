#include "core/StartupTrace.h"

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct TTraceState {
  bool On = false;
  double Loaded = 0;
  double Last = 0;
  std::mutex Lock;
  std::vector<const char*> Seen;
};

// Made while the library loads, before main, so that the first step's figure includes the
// time the program spends before it reaches the layer.
TTraceState& State() {
  static TTraceState* state = [] {
    auto* s = new TTraceState;
    const char* v = std::getenv("COLORGAUGE_STARTUP_TRACE");
    s->On = v && *v && std::strcmp(v, "0") != 0;
    s->Loaded = s->Last = NowMs();
    return s;
  }();
  return *state;
}

[[maybe_unused]] const bool gLoadedAt = (State(), true);

}  // namespace

namespace StartupTrace {

bool Enabled() { return State().On; }

void Step(const char* name) {
  TTraceState& s = State();
  if (!s.On) return;
  const std::lock_guard<std::mutex> guard(s.Lock);
  for (const char* seen : s.Seen)
    if (seen == name) return;
  s.Seen.push_back(name);
  const double now = NowMs();
  std::fprintf(stderr, "startup: %s +%.2f ms at %.2f ms (clock %.3f ms)\n", name, now - s.Last,
               now - s.Loaded, now);
  s.Last = now;
}

}  // namespace StartupTrace
