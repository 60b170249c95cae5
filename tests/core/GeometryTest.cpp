/*
 * Checks that TPoint and TRect arithmetic saturates at the ends of the 32-bit coordinate range
 * instead of wrapping. Offsets take 64-bit steps and clamp each coordinate, and Width and Height
 * clamp the difference of opposite edges.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Types.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Geometry, OffsetsStopAtTheEndsOfTheRange) {
  struct Case {
    TPoint From;
    std::int64_t Dx, Dy;
    TPoint To;
  };
  // Dx and Dy are 64-bit, so a step can exceed any coordinate. For example, 0 plus -kMin is 2^31,
  // one past kMax, so it stops at kMax, while kMin plus 2^31 lands exactly on 0.
  const Case cases[] = {
      {{kMax - 1, kMin + 1}, 5, -5, {kMax, kMin}},
      {{kMin, kMax}, -std::int64_t{kMin}, -std::int64_t{kMax}, {0, 0}},  // back by a coordinate
      {{0, 0}, -std::int64_t{kMin}, std::int64_t{kMin} * 2, {kMax, kMin}},
      {{kMax, kMin}, kMin, kMax, {-1, -1}},
      {{3, 4}, 1, -10, {4, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.From.X << "," << c.From.Y << " by " << c.Dx << "," << c.Dy);
    EXPECT_EQ(c.From.Offset(c.Dx, c.Dy), c.To);
    const TRect r = TRect{c.From.X, c.From.Y, c.From.X, c.From.Y}.Offset(c.Dx, c.Dy);
    EXPECT_EQ(r, (TRect{c.To.X, c.To.Y, c.To.X, c.To.Y}));
  }
}

TEST(Geometry, ExtentsAcrossTheWholeRangeSaturate) {
  struct Case {
    TRect R;
    std::int32_t Width, Height;
  };
  // kMax minus kMin is 2^32 - 1, which clamps to kMax. In the reversed row, kMin minus kMax clamps
  // to kMin.
  const Case cases[] = {
      {{kMin, kMin, kMax, kMax}, kMax, kMax},
      {{-1, kMin, kMax, -1}, kMax, kMax},
      {{0, kMin + 1, kMax, 0}, kMax, kMax},
      {{kMax, 5, kMin, 2}, kMin, -3},  // reversed: no area, and still no overflow
      {{-2, -2, 3, 1}, 5, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.R.Width(), c.Width) << c.R.Left << ".." << c.R.Right;
    EXPECT_EQ(c.R.Height(), c.Height) << c.R.Top << ".." << c.R.Bottom;
  }
}

}  // namespace
