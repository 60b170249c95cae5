#pragma once

// Tables for the track-bar and scroll-bar arithmetic: a row names its case and gives the
// metrics, an input and what must come out, and one call runs a function over a table.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace metricstest {

template <class TMetrics>
struct TRow {
  const char* Name;
  TMetrics Metrics;
  std::int32_t In;
  std::int32_t Out;
};

template <class TMetrics, class F>
void ExpectRows(std::initializer_list<TRow<TMetrics>> rows, F f) {
  for (const TRow<TMetrics>& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(f(row.Metrics, row.In), row.Out);
  }
}

// Each row holds both ways: forward takes In to Out, and backward Out back to In.
template <class TMetrics, class F, class G>
void ExpectBothWays(std::initializer_list<TRow<TMetrics>> rows, F forward, G backward) {
  for (const TRow<TMetrics>& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(forward(row.Metrics, row.In), row.Out);
    EXPECT_EQ(backward(row.Metrics, row.Out), row.In);
  }
}

// A page step: from Value, for a click at Point, by Page, to After.
template <class TMetrics>
struct TStepRow {
  const char* Name;
  TMetrics Metrics;
  std::int32_t Value, Point, Page, After;
};

template <class TMetrics, class F>
void ExpectSteps(std::initializer_list<TStepRow<TMetrics>> rows, F step) {
  for (const TStepRow<TMetrics>& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(step(row.Metrics, row.Value, row.Point, row.Page), row.After);
  }
}

}  // namespace metricstest
