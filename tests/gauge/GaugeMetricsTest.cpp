#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gauge/GaugeMetrics.h"

using namespace uUserColorGauge;

namespace {

constexpr std::int32_t kMin = -2147483647;
constexpr std::int32_t kMax = 2147483647;

struct TPercentCase {
  std::int32_t Progress, Minimum, Maximum;
  std::int64_t Percent;
  const char* Text;
};

// Exact 64-bit arithmetic over the whole range, truncated toward zero, including the
// percentages a progress left outside a narrowed range gives.
TEST(GaugeMetrics, PercentAndItsText) {
  const TPercentCase cases[] = {
      {57, 0, 100, 57, "57%"},
      {0, 0, 100, 0, "0%"},
      {100, 0, 100, 100, "100%"},
      {1, 0, 100, 1, "1%"},
      {2, 0, 3, 66, "66%"},  // truncated, not rounded
      {100, 50, 150, 50, "50%"},
      {kMin, kMin, kMax, 0, "0%"},
      {kMax, kMin, kMax, 100, "100%"},
      {0, kMin, kMax, 50, "50%"},   // the range is exactly twice 2147483647
      {-1, kMin, kMax, 49, "49%"},  // 100 * 2147483646 / 4294967294
      {80, 0, 50, 160, "160%"},     // the maximum narrowed below the progress
      {10, 50, 100, -80, "-80%"},   // the minimum raised above it
      {-1, 0, 3, -33, "-33%"},      // toward zero, not toward minus infinity
      {kMin, kMax - 1, kMax, -429496729300, "-429496729300%"},
      {kMax, kMin, kMin + 1, 429496729400, "429496729400%"},
  };
  for (const TPercentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Progress << " in " << c.Minimum << ".." << c.Maximum);
    const std::int64_t p = GaugePercent(c.Progress, c.Minimum, c.Maximum);
    EXPECT_EQ(p, c.Percent);
    EXPECT_EQ(std::string(TPercentText(p).View()), c.Text);
  }
  EXPECT_EQ(std::string(TPercentText(INT64_MIN).View()), "-9223372036854775808%");
}

struct TFillCase {
  std::int32_t Inner;
  std::int64_t Percent;
  std::int32_t Fill;
};

TEST(GaugeMetrics, FillExtentTruncatesAndStaysWithinTheInnerExtent) {
  const TFillCase cases[] = {
      {399, 57, 227},  // the demo's gauge
      {399, 0, 0},
      {399, 1, 3},
      {399, 100, 399},
      {99, 100, 99},
      {10, 10, 1},
      {48, 25, 12},
      {10, 57, 5},
      {1, 99, 0},
      {kMax, 100, kMax},
      {kMax, 50, 1073741823},
      // Outside 0 .. 100 the extent is held to the inner extent, without overflow for the
      // farthest percentages.
      {399, 160, 399},
      {399, -80, 0},
      {kMax, 429496729400, kMax},
      {kMax, -429496729300, 0},
      // No inner area, nothing to fill.
      {0, 57, 0},
      {-1, 100, 0},
      {-5, -80, 0},
  };
  for (const TFillCase& c : cases)
    EXPECT_EQ(FillExtent(c.Inner, c.Percent), c.Fill) << c.Inner << " at " << c.Percent << "%";
}

struct TPositionCase {
  TRect R;
  TSize Text;
  TPoint At;
};

TEST(GaugeMetrics, TextPositionCentresOnePixelRightAndBelowAndTruncatesTowardZero) {
  const TPositionCase cases[] = {
      {{0, 0, 399, 48}, {60, 27}, {170, 11}},
      {{0, 0, 399, 48}, {61, 28}, {170, 11}},   // odd differences halve down
      {{0, 0, 10, 4}, {10, 4}, {1, 1}},         // an exact fit still moves by one
      {{0, 0, 10, 4}, {13, 7}, {0, 0}},         // -1 / 2 is 0, not -1
      {{0, 0, 399, 48}, {450, 27}, {-24, 11}},  // tw = iw + 2 + 49
      {{0, 0, 10, 6}, {40, 27}, {-14, -9}},
  };
  for (const TPositionCase& c : cases) {
    const TPoint at = TextPosition(c.R, c.Text);
    EXPECT_EQ(at, c.At) << c.Text.cx << " x " << c.Text.cy << " in " << c.R.Width() << " x "
                        << c.R.Height();
  }
}

}  // namespace
