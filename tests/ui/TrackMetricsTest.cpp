/*
 * Checks the track bar's geometry against tables of worked rows. TrackThumbPosition maps a value
 * to the thumb's left pixel, and TrackValueFromPoint maps a point back to the nearest value.
 * TrackTickPosition and TrackValueFromPoint must lead every value back to itself, and
 * TrackPageStep moves a value a page toward a click. The rows cover clamping, halves going toward
 * the maximum, reversed bars, empty ranges and channels, and the int32 ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "MetricsTable.h"
#include "ui/TrackMetrics.h"

namespace {

using Row = metricstest::TRow<TTrackMetrics>;
using StepRow = metricstest::TStepRow<TTrackMetrics>;

// The int32 ends serve as values and as pixel coordinates, so these rows pass only if the
// functions' sums and differences stay clear of int32 overflow.
constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();

// Values 0 .. 10 on a 31-pixel channel from x = 5 with an 11-pixel thumb: 20 pixels of travel,
// two a value, so that every rounding shows.
constexpr TTrackMetrics kBar{0, 10, 5, 31, 11, false};
// kBar mirrored: the minimum sits at the travel's end, x = 25, and the maximum at x = 5.
constexpr TTrackMetrics kReversed{0, 10, 5, 31, 11, true};
// The whole int32 range on 100 pixels of travel.
constexpr TTrackMetrics kWide{kLow, kHigh, 0, 101, 1, false};

// Worked: kBar travels 31 − 11 = 20 pixels over 10 values, so value 5 lands at 5 + 5·2 = 15, and
// reversed, value 3 lands at 25 − 3·2 = 19. On {0, 3, 0, 11, 1} the travel is 10 pixels over 3
// values, so value 1 is 3.33, which gives 3, and value 2 is 6.67, which gives 7.
TEST(TrackMetrics, TheThumbStandsInProportionToTheValue) {
  // On kWide, 0 lies 2^31 of 2^32 − 1 steps past kLow, a hair over half of 100 pixels, and −1 lies
  // a hair under; both round to 50. The widest travel adds about 1073741823.5 to kLow for value 0,
  // giving −1073741824.
  metricstest::ExpectRows<TTrackMetrics>(
      {
          {"minimum at the start", kBar, 0, 5},
          {"maximum at the end of the travel", kBar, 10, 25},
          {"the middle", kBar, 5, 15},
          {"below the range stops at the minimum", kBar, -3, 5},
          {"above the range stops at the maximum", kBar, 11, 25},
          {"a third rounds down", {0, 3, 0, 11, 1, false}, 1, 3},
          {"two thirds round up", {0, 3, 0, 11, 1, false}, 2, 7},
          {"a half pixel goes toward the maximum", {0, 4, 0, 3, 1, false}, 1, 1},
          {"reversed: minimum at the end", kReversed, 0, 25},
          {"reversed: maximum at the start", kReversed, 10, 5},
          {"reversed: a value counts back from the end", kReversed, 3, 19},
          {"reversed: a half pixel goes toward the maximum", {0, 4, 0, 3, 1, true}, 1, 1},
          {"one value stays at the start", {7, 7, 5, 31, 11, false}, 7, 5},
          {"one value reversed stays at the end", {7, 7, 5, 31, 11, true}, 7, 25},
          {"Max below Min counts as one value", {5, 2, 5, 31, 11, false}, 9, 5},
          {"a channel shorter than the thumb", {0, 10, 5, 4, 11, false}, 10, 5},
          {"a channel of negative length", {0, 10, 5, -40, 11, false}, 10, 5},
          {"int32 minimum", kWide, kLow, 0},
          {"int32 maximum", kWide, kHigh, 100},
          {"zero lies just past the middle of the int32 range", kWide, 0, 50},
          {"minus one rounds to the middle", kWide, -1, 50},
          {"a channel ending at the int32 edge", {0, 10, kHigh - 10, 11, 1, false}, 10, kHigh},
          {"the widest travel", {kLow, kHigh, kLow, kHigh, 0, false}, 0, -1073741824},
          {"the widest travel's end", {kLow, kHigh, kLow, kHigh, 0, false}, kHigh, -1},
      },
      TrackThumbPosition);
}

// Halves go up: on kBar, x = 11 is half a 2-pixel step past value 0 and gives 1. On kWide, x = 50
// is −0.5 in value and goes up to 0. Points outside the travel clamp to Min or Max.
TEST(TrackMetrics, APointGivesTheNearestValueWithinTheRange) {
  // On kBar the thumb's centre runs from x = 10 (value 0) to x = 30 (value 10).
  metricstest::ExpectRows<TTrackMetrics>(
      {
          {"the minimum's centre", kBar, 10, 0},
          {"the maximum's centre", kBar, 30, 10},
          {"half way between two values goes up", kBar, 11, 1},
          {"on a value", kBar, 12, 1},
          {"a third of a step goes down", {0, 10, 0, 31, 1, false}, 1, 0},
          {"before the channel", kBar, 0, 0},
          {"past the channel", kBar, 1000, 10},
          {"reversed: the start is the maximum", kReversed, 10, 10},
          {"reversed: the end is the minimum", kReversed, 30, 0},
          {"reversed: half way goes up", kReversed, 29, 1},
          {"no travel gives the minimum", {3, 10, 5, 4, 11, false}, 30, 3},
          {"one value", {7, 7, 5, 31, 11, false}, 30, 7},
          {"the int32 minimum point", kBar, kLow, 0},
          {"the int32 maximum point", kBar, kHigh, 10},
          {"the middle of the int32 range", kWide, 50, 0},
          {"the start of the int32 range", kWide, 0, kLow},
          {"the end of the int32 range", kWide, 100, kHigh},
          {"far past the int32 range's channel", kWide, kHigh, kHigh},
      },
      TrackValueFromPoint);
}

// The last bar has exactly one pixel a value, 7 pixels over 0 .. 7; with less, two values could
// share a pixel.
TEST(TrackMetrics, EveryValueComesBackFromItsTickMark) {
  // With at least a pixel a value, the centre of the thumb at each value leads back to it.
  const TTrackMetrics bars[] = {kBar, kReversed, {-3, 4, 0, 27, 9, false}, {0, 7, 2, 18, 11, true}};
  for (const TTrackMetrics& m : bars)
    for (std::int32_t v = m.Min; v <= m.Max; ++v) {
      SCOPED_TRACE(testing::Message() << "value " << v << " of " << m.Min << ".." << m.Max);
      // The trace names the bar and value of a failing pair, since every pair is checked on this
      // one line.
      EXPECT_EQ(TrackValueFromPoint(m, TrackTickPosition(m, v)), v);
    }
}

// From value 5 on kBar, a click at x = 28 steps 2 up to 7, but a page of 10 stops at 9, the value
// that x = 28 itself gives. Pixels 15 and 25 are on the thumb and leave the value as it is. A
// value of 50 first clamps to 10, then steps to 8. On kWide, −kHigh stepped down by kHigh stops at
// kLow.
TEST(TrackMetrics, APageStepGoesTowardTheClickAndStopsThere) {
  // At value 5 kBar's thumb covers x = 15 .. 25.
  metricstest::ExpectSteps<TTrackMetrics>(
      {
          {"right of the thumb: up a page", kBar, 5, 28, 2, 7},
          {"a long page stops at the clicked value", kBar, 5, 28, 10, 9},
          {"left of the thumb: down a page", kBar, 5, 2, 2, 3},
          {"down to the range's start at most", kBar, 1, 2, 5, 0},
          {"on the thumb: no step", kBar, 5, 20, 2, 5},
          {"the thumb's first pixel is on it", kBar, 5, 15, 2, 5},
          {"the pixel after the thumb is beside it", kBar, 5, 26, 2, 7},
          {"the pixel before the thumb is beside it", kBar, 5, 14, 2, 3},
          {"a page of zero does not move", kBar, 5, 28, 0, 5},
          {"a negative page does not move", kBar, 5, 28, -4, 5},
          {"a value outside the range steps from its edge", kBar, 50, 2, 2, 8},
          {"reversed: right of the thumb is down", kReversed, 5, 28, 2, 3},
          {"reversed: left of the thumb is up", kReversed, 5, 2, 2, 7},
          {"no travel: the thumb covers the channel", {0, 10, 5, 4, 11, false}, 0, 30, 2, 0},
          {"up to the int32 maximum", kWide, 0, 100, kHigh, kHigh},
          {"down from the int32 maximum", kWide, kHigh, 0, kHigh, 0},
          {"up from the int32 minimum", kWide, kLow, 100, kHigh, -1},
          {"a step that would pass the int32 minimum", kWide, -kHigh, -5, kHigh, kLow},
      },
      TrackPageStep);
}

}  // namespace
