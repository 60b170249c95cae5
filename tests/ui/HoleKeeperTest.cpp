/*
 * Tests THoleKeeper and SubtractHoles on a 12 x 6 grid whose pixels start out holding values made
 * from their own coordinates. Each case builds a keeper over the surface with some hole rectangles
 * and then overwrites the whole surface. After the keeper goes out of scope, pixels inside any
 * hole must hold their first value and all others the paint. A budget test checks that a keeper
 * whose holes exceed the scoped pixel limit throws and leaves the budget as it found it.
 */
#include "ui/HoleKeeper.h"

#include <gtest/gtest.h>

#include <vector>

#include "PixelLimit.h"
#include "core/Exceptions.h"

namespace {

constexpr std::int32_t kW = 12, kH = 6;
constexpr std::uint32_t kPaint = 0xABCDEF;

// Gives each pixel a distinct value while x stays below 256: (3, 2) becomes 2 * 256 + 3 = 515, so
// a restored pixel differs both from the paint and from its neighbours.
std::uint32_t Numbered(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint32_t>(y * 256 + x);
}

struct TPixels {
  std::vector<std::uint32_t> Data;
  // Surface hands out a view over Data with a stride of kW, so a TPixels must outlive every keeper
  // built on its surface.
  TPixels() : Data(kW * kH) {
    for (std::int32_t y = 0; y < kH; ++y)
      for (std::int32_t x = 0; x < kW; ++x) Data[y * kW + x] = Numbered(x, y);
  }
  TSurface Surface() { return {Data.data(), kW, kH, kW}; }
};

TEST(HoleKeeper, KeepsTheUnionOfTheHolesWithinTheSurfaceOnce) {
  struct Case {
    const char* Name;
    std::vector<TRect> Holes;
    // Saved counts the union of the holes clipped to the surface. For "two overlapping", 5 x 3 =
    // 15 plus 6 x 3 = 18 less their shared 3 x 2 = 6 gives 27. For "past the surface", the clipped
    // parts are 3 x 3 and 2 x 2.
    std::int64_t Saved;
  };
  const Case cases[] = {
      {"none", {}, 0},
      {"one", {Rect(1, 1, 4, 3)}, 6},
      {"two overlapping", {Rect(1, 1, 6, 4), Rect(3, 2, 9, 5)}, 15 + 18 - 6},
      {"one inside another", {Rect(0, 0, 12, 6), Rect(2, 2, 4, 4)}, 72},
      {"the same three times", {Rect(2, 1, 5, 5), Rect(2, 1, 5, 5), Rect(2, 1, 5, 5)}, 12},
      {"touching", {Rect(0, 0, 6, 6), Rect(6, 0, 12, 6)}, 72},
      {"past the surface", {Rect(-5, -5, 3, 3), Rect(10, 4, 100, 100)}, 9 + 4},
      {"far off it", {Rect(-100, 0, -50, 6), Rect(0, 50, 12, 60)}, 0},
      {"a cross", {Rect(4, 0, 6, 6), Rect(0, 2, 12, 4)}, 12 + 24 - 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TPixels pixels;
    {
      // The keeper's scope ends at the closing brace, so the loop below sees the pixels only after
      // the keeper is gone.
      THoleKeeper keep(pixels.Surface(), c.Holes);
      EXPECT_EQ(keep.SavedPixels(), c.Saved);
      // The parent paints everything; the keeper puts the holes back as it goes.
      std::fill(pixels.Data.begin(), pixels.Data.end(), kPaint);
    }
    for (std::int32_t y = 0; y < kH; ++y)
      for (std::int32_t x = 0; x < kW; ++x) {
        // The holes are tested unclipped here because Contains is only asked about points on the
        // grid.
        const bool inHole = std::any_of(c.Holes.begin(), c.Holes.end(), [&](const TRect& r) {
          return r.Contains({x, y});
        });
        EXPECT_EQ(pixels.Data[y * kW + x], inHole ? Numbered(x, y) : kPaint)
            << "at " << x << ", " << y;
      }
  }
}

TEST(HoleKeeper, ABudgetThatCannotTakeTheHolesRaisesBeforeAnythingIsPainted) {
  TPixels pixels;
  const TScopedPixelLimit limit(10 * 4);  // 10 pixels; the hole has 12
  const std::int64_t before = TPixelBudget::Process().InUse();
  // Rect(0, 0, 4, 3) covers 12 pixels, two more than the limit allows.
  EXPECT_THROW(THoleKeeper(pixels.Surface(), {Rect(0, 0, 4, 3)}), EOutOfResources);
  EXPECT_EQ(TPixelBudget::Process().InUse(), before);  // the refused reservation is not kept
  // The second hole lies inside the first, so the union is exactly the 10 pixels allowed, whereas
  // adding the two areas would give 14.
  EXPECT_NO_THROW(THoleKeeper(pixels.Surface(), {Rect(0, 0, 5, 2), Rect(0, 0, 2, 2)}));
  EXPECT_EQ(TPixelBudget::Process().InUse(), before);
}

TEST(HoleKeeper, SubtractingLeavesExactlyThePixelsOutsideEveryHole) {
  const TRect area = Rect(1, 0, 11, 6);
  const std::vector<TRect> holes = {Rect(0, 1, 4, 3), Rect(3, 2, 7, 5), Rect(6, 2, 7, 5),
                                    Rect(9, -3, 20, 1)};
  std::vector<TRect> parts;
  // The holes reach past the area on the left, top and right, and Rect(6, 2, 7, 5) lies inside
  // Rect(3, 2, 7, 5). Each part lies within the grid, so covered can be indexed directly.
  SubtractHoles(area, holes, parts);
  std::vector<int> covered(kW * kH, 0);
  for (const TRect& r : parts)
    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
      for (std::int32_t x = r.Left; x < r.Right; ++x) ++covered[y * kW + x];
  for (std::int32_t y = 0; y < kH; ++y)
    for (std::int32_t x = 0; x < kW; ++x) {
      const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const TRect& r) {
        return r.Contains({x, y});
      });
      const int want = area.Contains({x, y}) && !inHole ? 1 : 0;
      // Requiring exactly one catches overlapping parts as well as missing ones.
      EXPECT_EQ(covered[y * kW + x], want) << "at " << x << ", " << y;
    }
}

}  // namespace
