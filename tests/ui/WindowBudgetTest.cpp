/*
 * Checks that the pixel budget refuses windows that do not fit. A form no surface could hold
 * throws EOutOfResources at once and leaves no backend window or budget use behind. Under a
 * lowered limit, a new or grown window is refused while the shown one keeps its bounds and pixels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "PixelLimit.h"
#include "UiFixture.h"
#include "core/Exceptions.h"

namespace {

// 100000 × 100000 is past 32 bits and two sizes reach kMax, so the size check must not overflow;
// the half-second bound holds only if the form is refused before its pixels are allocated.
TEST_F(UiTest, AFormTooLargeForOneSurfaceIsRefusedAtOnce) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const TSize sizes[] = {{100000, 100000}, {kMax, 300}, {300, kMax}, {32767, 32767}, {40000, 2000}};
  for (const TSize& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.cx << " x " << s.cy);
    const std::int64_t inUse = TPixelBudget::Process().InUse();
    const auto start = std::chrono::steady_clock::now();
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, s.cx, s.cy);
    EXPECT_THROW(form->Show(), EOutOfResources);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(Backend->WindowIds().empty());
    EXPECT_EQ(TPixelBudget::Process().InUse(), inUse);
    delete form;
  }
}

TEST_F(UiTest, ALoweredBudgetRefusesTheNextWindowAndKeepsTheOnesShown) {
  TForm* shown = MakeForm(40, 20);
  shown->Show();
  const TBackendWindowId id = shown->WindowId();
  const TRect bounds = Backend->Window(id)->ScreenBounds;
  // The test expects a 30 × 20 window to fit this limit and a second 40 × 20 one not to; showing
  // the small one raises the use by exactly this amount.
  const TScopedPixelLimit limit(2 * 30 * 20 * 4);  // both buffers of a 30 x 20 window
  const std::int64_t inUse = TPixelBudget::Process().InUse();

  TForm* next = MakeForm(40, 20);
  EXPECT_THROW(next->Show(), EOutOfResources);
  EXPECT_EQ(Backend->WindowIds(), std::vector<TBackendWindowId>{id});
  // Growing the window shown is refused too, and leaves it with its pixels as they were.
  EXPECT_THROW(shown->SetClientWidth(400), EOutOfResources);
  EXPECT_EQ(Backend->Window(id)->ScreenBounds, bounds);
  EXPECT_EQ(Backend->Window(id)->Pixels.size(), std::size_t{40 * 20});
  EXPECT_EQ(TPixelBudget::Process().InUse(), inUse);
  EXPECT_EQ(Pixel(shown, 39, 19), Px(clWhite));

  // A window that fits what is left is still made.
  TForm* small = MakeForm(30, 20);
  EXPECT_NO_THROW(small->Show());
  EXPECT_EQ(TPixelBudget::Process().InUse(), inUse + 2 * 30 * 20 * 4);
  EXPECT_EQ(Pixel(small, 29, 19), Px(clWhite));
}

}  // namespace
