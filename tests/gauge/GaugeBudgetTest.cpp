/*
 * Checks that a gauge's two inner-area bitmaps are charged to the process pixel budget, replaced
 * after a repaint at a new size and released on delete. It also checks that a limit too small for
 * both makes the paint throw EOutOfResources, and that the gauge paints exactly as before once
 * resized back.
 */
#include <gtest/gtest.h>

#include "GaugeFixture.h"
#include "PixelLimit.h"
#include "core/Exceptions.h"

namespace {

// The two bitmaps of a gauge's inner area (its size less a one-pixel bevel on each side).
std::int64_t BitmapBytes(std::int32_t w, std::int32_t h) {
  // Four bytes per pixel, times two bitmaps. For 12 x 6 this is 2 * 10 * 4 * 4 = 320. Widening to
  // 64 bits first keeps large sizes from overflowing.
  return 2 * std::int64_t{w - 2} * (h - 2) * 4;
}

TEST_F(GaugeTest, TheTwoBitmapsCountAgainstThePixelBudget) {
  TCountingGauge* gauge = ShownGauge(12, 6);
  const std::int64_t shown = TPixelBudget::Process().InUse();
  gauge->SetBounds(3, 2, 20, 10);
  gauge->Refresh();
  EXPECT_EQ(TPixelBudget::Process().InUse(), shown - BitmapBytes(12, 6) + BitmapBytes(20, 10));
  delete gauge;
  // Deleting the gauge releases its current bitmaps, leaving only the shown baseline minus the
  // first pair.
  EXPECT_EQ(TPixelBudget::Process().InUse(), shown - BitmapBytes(12, 6));
}

TEST_F(GaugeTest, ABudgetThatCannotTakeTheBitmapsRefusesThePaintAndTheGaugeRecovers) {
  TCountingGauge* gauge = ShownGauge(12, 6);
  gauge->SetProgress(50);
  const auto before = CaptureControl(*gauge);
  {
    // Half of two 38 x 18 bitmaps. The limit lasts only until the closing brace.
    const TScopedPixelLimit limit(BitmapBytes(40, 20) / 2);  // room for one bitmap, not two
    gauge->SetBounds(3, 2, 40, 20);
    EXPECT_THROW(gauge->Refresh(), EOutOfResources);
  }
  // With the limit gone, the original size must repaint pixel for pixel as before the failure.
  gauge->SetBounds(3, 2, 12, 6);
  gauge->Refresh();
  const auto after = CaptureControl(*gauge);
  ASSERT_EQ(after->Width(), 12);
  for (std::int32_t y = 0; y < 6; ++y)
    for (std::int32_t x = 0; x < 12; ++x)
      EXPECT_EQ(after->ScanLine(y)[x], before->ScanLine(y)[x]) << x << ", " << y;
}

}  // namespace
