#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "backend/Backend.h"

// Takes events from the backend until one matches or timeoutMs pass. Every event taken on the
// way, the match included, is appended to seen when given, so a test can check what came
// before and a failure can show it.
inline std::optional<TBackendEvent> WaitFor(TBackend& backend,
                                            const std::function<bool(const TBackendEvent&)>& match,
                                            int timeoutMs = 3000,
                                            std::vector<TBackendEvent>* seen = nullptr) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    TBackendEvent e = backend.WaitEvent(static_cast<int>(left));
    if (e.Kind == TBackendEventKind::None) continue;
    if (seen) seen->push_back(e);
    if (match(e)) return e;
  }
}

inline std::function<bool(const TBackendEvent&)> IsKind(TBackendEventKind kind,
                                                        TBackendWindowId window = 0) {
  return
      [=](const TBackendEvent& e) { return e.Kind == kind && (window == 0 || e.Window == window); };
}

// Takes whatever is queued, so that one test's leftovers do not reach the next.
inline void Drain(TBackend& backend, int quietMs = 50) {
  WaitFor(
      backend, [](const TBackendEvent&) { return false; }, quietMs);
}
