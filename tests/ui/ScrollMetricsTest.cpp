/*
 * Runs table tests over the scroll-bar arithmetic: thumb length, last position, the mapping
 * between positions and thumb pixels, and page steps toward a click. The rows go through the
 * metricstest helpers, and most start from Bar(). Many rows use the whole int32 range to check
 * that results stop at the ends without wrapping.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "MetricsTable.h"
#include "ui/ScrollMetrics.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// 100 values with a page of 10 on a 100-pixel track after a 16-pixel arrow: a 10-pixel thumb
// with 90 pixels of travel for the 91 positions 0 .. 90, one pixel a position.
TScrollMetrics Bar(std::int32_t page = 10, std::int32_t length = 100) {
  // The rows show the seven values' roles. The first two bound the range. The fourth is where the
  // first position puts the thumb, since a one-value bar with 3 there maps to pixel 3. The sixth
  // is the thumb's length with no page, and the seventh is the shortest thumb.
  return {0, 99, page, 16, length, 16, 8};
}

// The thumb on a track of the given length.
std::int32_t ThumbOnTrack(TScrollMetrics m, std::int32_t length) {
  // Only the track length changes, so In is the length. For "a share rounds down", one of three
  // values on 100 pixels gives 100 / 3 = 33.
  m.Length = length;
  return ScrollThumbSize(m);
}

TEST(ScrollMetrics, TheThumbIsThePagesShareOfTheTrack) {
  metricstest::ExpectRows<TScrollMetrics>(
      {
          {"a tenth of the range", Bar(10), 100, 10},
          {"half the range", Bar(50), 100, 50},
          {"a share rounds down", {0, 2, 1, 0, 0, 16, 8}, 100, 33},
          {"a small page gets the shortest thumb", Bar(1), 100, 8},
          {"no page: as long as the bar is thick", Bar(0), 100, 16},
          {"a negative page counts as none", Bar(kMin), 100, 16},
          {"a page of the whole range fills the track", Bar(100), 100, 100},
          {"a page past the range fills the track", Bar(200), 100, 100},
          {"no page on a track shorter than the bar is thick", Bar(0), 12, 12},
          {"a track shorter than the shortest thumb has none", Bar(10), 7, 0},
          {"a track of exactly the shortest thumb", Bar(1), 8, 8},
          {"no track", Bar(10), 0, 0},
          {"a negative track", Bar(10), -5, 0},
          {"one value: the page covers it all", {7, 7, 1, 0, 0, 16, 8}, 50, 50},
          {"Max below Min counts as one value", {7, 3, 1, 0, 0, 16, 8}, 50, 50},
          {"the whole int32 range with the largest page",
           {kMin, kMax, kMax, 0, 0, 16, 8},
           100,
           49},
          {"half the int32 range with the largest page", {0, kMax, kMax, 0, 0, 16, 8}, 100, 99},
          {"the longest track", Bar(10), kMax, kMax / 10},
      },
      ThumbOnTrack);
}

// The last position with the given page.
std::int32_t LastWithPage(TScrollMetrics m, std::int32_t page) {
  // Here In is the page. With a page of 10, the last position is 99 - 10 + 1 = 90, while pages of
  // 0 and 1 both give 99. On the whole int32 range, kMax - kMax + 1 gives 1.
  m.Page = page;
  return ScrollMaxPosition(m);
}

TEST(ScrollMetrics, TheLastPositionLetsTheLastPageEndAtMax) {
  metricstest::ExpectRows<TScrollMetrics>(
      {
          {"a page of 10", Bar(), 10, 90},
          {"no page", Bar(), 0, 99},
          {"a page of one", Bar(), 1, 99},
          {"a page past the range", Bar(), 200, 0},
          {"Max below Min", {7, 3, 0, 0, 50, 16, 8}, 0, 7},
          {"the largest page on the whole int32 range", {kMin, kMax, 0, 0, 100, 16, 8}, kMax, 1},
          {"no page on the whole int32 range", {kMin, kMax, 0, 0, 100, 16, 8}, 0, kMax},
      },
      LastWithPage);
}

// With no page, {0, 9, 0, 0, 36, 16, 8} has a 16-pixel thumb and 20 pixels of travel for positions
// 0 to 9. Position 1 gives 20 / 9 = 2.22, which becomes 2, and position 4 gives 8.89, which
// becomes 9. On the int32 rows, the 100 pixels of travel put 0 near the middle at 50.
TEST(ScrollMetrics, ThumbPixelsAndPositionsMapBothWays) {
  // The position puts the thumb at the pixel, and the pixel gives back the position.
  metricstest::ExpectBothWays<TScrollMetrics>(
      {
          {"the first position after the arrow", Bar(), 0, 16},
          {"the last position at the track's end less the thumb", Bar(), 90, 106},
          {"the middle", Bar(), 45, 61},
          {"ten positions on 20 pixels of travel: 2.22 rounds down", {0, 9, 0, 0, 36, 16, 8}, 1, 2},
          {"ten positions on 20 pixels of travel: 8.89 rounds up", {0, 9, 0, 0, 36, 16, 8}, 4, 9},
          {"one value", {5, 5, 0, 3, 40, 16, 8}, 5, 3},
          {"the int32 minimum", {kMin, kMax, 0, 0, 116, 16, 8}, kMin, 0},
          {"the int32 maximum", {kMin, kMax, 0, 0, 116, 16, 8}, kMax, 100},
          {"zero in the int32 range", {kMin, kMax, 0, 0, 116, 16, 8}, 0, 50},
      },
      ScrollThumbPosition, ScrollPositionAtThumb);
  // Outside the range and the track, both ways stop at the ends.
  EXPECT_EQ(ScrollThumbPosition(Bar(), 99), 106);
  EXPECT_EQ(ScrollThumbPosition(Bar(), -5), 16);
  EXPECT_EQ(ScrollPositionAtThumb(Bar(), 0), 0);
  EXPECT_EQ(ScrollPositionAtThumb(Bar(), 200), 90);
  // Even the largest pixel stops at the last position, 90.
  EXPECT_EQ(ScrollPositionAtThumb(Bar(), kMax), 90);
  EXPECT_EQ(ScrollPositionAtThumb({kMin, kMax, 0, 0, 116, 16, 8}, kMin), kMin);
}

// A click at 30 stops where the thumb centres on it: the 10-pixel thumb's top moves to 25, which
// is position 25 - 16 = 9. With a track of 7, shorter than the shortest thumb, there is no thumb,
// so the position only gets clamped: 95 comes back as 90, the last position for a page of 10.
TEST(ScrollMetrics, APageStepGoesTowardTheClickAndStopsUnderIt) {
  // At position 0 Bar()'s thumb covers y = 16 .. 26, at 50 y = 66 .. 76.
  metricstest::ExpectSteps<TScrollMetrics>(
      {
          {"below the thumb: down a page", Bar(), 0, 100, 0, 10},
          {"a given step instead of the page", Bar(), 0, 100, 3, 3},
          {"stops where the thumb centres on the click", Bar(), 0, 30, 0, 9},
          {"above the thumb: up a page", Bar(), 50, 20, 0, 40},
          {"up to the first position at most", Bar(), 5, 0, 0, 0},
          {"down to the last position at most", Bar(), 85, 115, 0, 90},
          {"on the thumb: no step", Bar(), 0, 20, 0, 0},
          {"no page steps by one", Bar(0), 0, 100, 0, 1},
          {"no thumb: no step", Bar(10, 7), 5, 100, 0, 5},
          {"no thumb keeps the position in range", Bar(10, 7), 95, 100, 0, 90},
          {"up to the int32 maximum", {kMin, kMax, 0, 0, 116, 16, 8}, 0, 115, kMax, kMax},
          {"a negative step counts as one",
           {kMin, kMax, 0, 0, 116, 16, 8},
           -kMax,
           200,
           -1,
           -kMax + 1},
          {"up to the int32 minimum without wrapping",
           {kMin, kMax, 0, 0, 116, 16, 8},
           kMin + 1,
           -10,
           kMax,
           kMin},
      },
      ScrollPageStep);
}

}  // namespace
