#include <gtest/gtest.h>

#include <climits>

#include "samples/CGaugeMetrics.h"

TEST(CGaugeMetrics, PercentTruncatesAndSurvivesWideRanges) {
  struct TCase {
    std::int32_t Progress, Min, Max, Percent;
  } cases[] = {
      {0, 0, 100, 0},
      {57, 0, 100, 57},
      {1, 0, 3, 33},  // 33.3 truncates
      {2, 0, 3, 66},  // 66.6 truncates, never rounds up
      {-5, -10, 10, 25},
      {INT32_MAX, INT32_MIN, INT32_MAX, 100},  // the range passes 32 bits
      {0, INT32_MIN, INT32_MAX, 50},
      {5, 5, 5, 0},  // an empty range shows nothing done
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CGaugePercent(c.Progress, c.Min, c.Max), c.Percent)
        << c.Progress << " in " << c.Min << " .. " << c.Max;
}

TEST(CGaugeMetrics, FillStaysWithinTheExtent) {
  struct TCase {
    std::int32_t Extent, Percent, Fill;
  } cases[] = {
      {10, 0, 0},    {10, 50, 5},  {10, 99, 9}, {10, 100, 10}, {399, 57, 227},
      {10, 150, 10}, {10, -20, 0}, {0, 50, 0},  {-3, 50, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CGaugeFill(c.Extent, c.Percent), c.Fill) << c.Extent << " at " << c.Percent << "%";
}

TEST(CGaugeMetrics, InvertMixesEachChannelWithItsInverse) {
  struct TCase {
    std::uint32_t Picture, Coverage, Out;
  } cases[] = {
      {0x000000, 255, 0xFFFFFF}, {0xFFFFFF, 255, 0x000000}, {0x123456, 255, 0xEDCBA9},
      {0x123456, 0, 0x123456},   {0x000000, 128, 0x808080}, {0xFF00FF, 64, 0xBF40BF},
      {0x123456, 999, 0xEDCBA9},  // coverage beyond full counts as full
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CGaugeInvert(c.Picture, c.Coverage), c.Out) << std::hex << c.Picture;
}

// Every channel value under every coverage, against the mix rounded to nearest by division.
TEST(CGaugeMetrics, InvertRoundsEveryChannelAndCoverageToNearest) {
  for (std::uint32_t v = 0; v < 256; ++v)
    for (std::uint32_t c = 0; c < 256; ++c) {
      const std::uint32_t exact = (v * (255 - c) + (255 - v) * c + 127) / 255;
      ASSERT_EQ((CGaugeInvert(v << 8, c) >> 8) & 0xFF, exact) << v << " under " << c;
    }
}

// A row keeps the pixels its mask leaves at 0 whole, their top byte included.
TEST(CGaugeMetrics, InvertRowChangesOnlyThePixelsTheTextCovers) {
  std::uint32_t row[] = {0xFF123456, 0xFF123456, 0x00000000};
  const std::uint32_t mask[] = {0x000000, 0xFFFFFF, 0x808080};
  CGaugeInvertRow(row, mask, 3);
  EXPECT_EQ(row[0], 0xFF123456u);
  EXPECT_EQ(row[1], 0x00EDCBA9u);
  EXPECT_EQ(row[2], 0x00808080u);
}

// Points of a 40 x 40 pie, with the centre at (20, 20) and radius 20: well inside each quadrant,
// on the outline and outside the circle.
TEST(CGaugeMetrics, PieCoversTheSectorFromTwelveOClockClockwise) {
  struct TCase {
    std::int32_t Percent, X, Y;
    bool Covers;
    const char* What;
  } cases[] = {
      {25, 28, 10, true, "top right, inside a quarter"},
      {25, 28, 28, false, "bottom right, past a quarter"},
      {25, 10, 10, false, "top left"},
      {50, 28, 28, true, "bottom right, inside a half"},
      {50, 10, 28, false, "bottom left, past a half"},
      {75, 10, 28, true, "bottom left, inside three quarters"},
      {75, 10, 10, false, "top left, past three quarters"},
      {100, 10, 10, true, "top left, the whole turn"},
      {0, 28, 10, false, "nothing at 0"},
      // The pixels whose centres lie half a pixel above and below the sector's edges.
      {25, 30, 19, true, "just above three o'clock at a quarter"},
      {25, 30, 20, false, "just below it"},
      {75, 9, 20, true, "just below nine o'clock at three quarters"},
      {75, 9, 19, false, "just above it"},
      {1, 20, 5, true, "1 % covers the column right of twelve o'clock"},
      {1, 19, 5, false, "not the one left of it"},
      {0, 20, 0, true, "the outline's top"},
      {0, 0, 20, true, "the outline's left"},
      {0, 39, 19, true, "the outline's right"},
      {100, 0, 0, false, "the corner lies outside"},
      {100, 38, 38, false, "so does the opposite one"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CGaugePieCovers(40, 40, c.Percent, c.X, c.Y), c.Covers) << c.What;
}

// Points of a 40 x 20 dial, with the needle's pivot at the middle of the bottom edge (20, 20).
TEST(CGaugeMetrics, NeedleTurnsFromLeftThroughTopToRight) {
  struct TCase {
    std::int32_t Percent, X, Y;
    bool Covers;
    const char* What;
  } cases[] = {
      {0, 8, 19, true, "0 % lies along the bottom to the left"},
      {0, 30, 19, false, "and not to the right"},
      {100, 30, 19, true, "100 % lies along the bottom to the right"},
      {100, 8, 19, false, "and not to the left"},
      {50, 19, 8, true, "50 % points straight up"},  // the column just left of the pivot's x
      {50, 8, 19, false, "and leaves the bottom"},
      {25, 12, 12, true, "25 % points up and left"},
      {25, 27, 12, false, "not up and right"},
      {0, 19, 0, true, "the outline's top"},
      {0, 0, 0, false, "the corner lies outside the dial"},
      {50, 19, 25, false, "nothing below the bottom edge"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CGaugeNeedleCovers(40, 20, c.Percent, c.X, c.Y), c.Covers) << c.What;
}
