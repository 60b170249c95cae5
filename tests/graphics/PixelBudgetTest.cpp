/*
 * Tests TPixelBudget, which counts 4 bytes per pixel that surfaces hold against a limit. The bytes
 * are held by move-only TReservation objects that give them back when reset, reassigned or
 * destroyed. Reserve raises EOutOfResources past the limit, and CheckSize refuses any single
 * surface above kMaxImagePixels whatever the budget. The last test uses the process-wide budget
 * with TScopedPixelLimit to show that TBitmap resizing and PNG decoding reserve before they change
 * the bitmap.
 */
#include "graphics/PixelBudget.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "PixelLimit.h"
#include "PixelPicture.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"

namespace {

using namespace pixeltest;
using TReservation = TPixelBudget::TReservation;

TEST(PixelBudget, ReservationsAddUpAndGoBackWithTheirOwners) {
  struct Case {
    std::int32_t W, H;
    int Copies;
    std::int64_t Bytes;
  };
  // Bytes are W * H * 4 * Copies: 10 * 10 * 4 = 400, 3 * 5 * 4 * 2 = 120, 0 for a zero width, and
  // 1 * 1 * 4 * 3 = 12.
  const Case cases[] = {{10, 10, 1, 400}, {3, 5, 2, 120}, {0, 7, 1, 0}, {1, 1, 3, 12}};
  TPixelBudget budget(1000);
  std::vector<TReservation> held;
  std::int64_t sum = 0;
  for (const Case& c : cases) {
    held.push_back(budget.Reserve(c.W, c.H, "a test surface", c.Copies));
    sum += c.Bytes;
    EXPECT_EQ(held.back().Bytes(), c.Bytes) << c.W << "x" << c.H << " x" << c.Copies;
    EXPECT_EQ(budget.InUse(), sum);
  }
  // Moving hands the bytes on without counting them twice or losing them.
  TReservation moved = std::move(held[0]);
  EXPECT_EQ(held[0].Bytes(), 0);
  EXPECT_EQ(budget.InUse(), sum);
  // Assigning over a reservation gives its old bytes back.
  held[1] = budget.Reserve(2, 2, "a test surface");
  EXPECT_EQ(budget.InUse(), sum - 120 + 16);
  // Clearing drops held[1] to held[3]; held[0] is empty after the move, so only moved's 400 bytes
  // remain.
  held.clear();
  EXPECT_EQ(budget.InUse(), 400);
  moved.Reset();
  EXPECT_EQ(budget.InUse(), 0);
}

TEST(PixelBudget, AReservationPastTheLimitRaisesAndTakesNothing) {
  TPixelBudget budget(1000);
  TReservation full = budget.Reserve(10, 25, "a test surface");  // exactly the limit
  EXPECT_EQ(budget.InUse(), 1000);
  try {
    budget.Reserve(1, 1, "a test surface");
    ADD_FAILURE() << "no exception";
  } catch (const EOutOfResources& e) {
    // The error message names the refused size.
    EXPECT_NE(e.Message().find("1 x 1"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(budget.InUse(), 1000);
  full.Reset();
  // The returned reservation is a temporary, so its bytes go back at the end of the statement.
  EXPECT_NO_THROW(budget.Reserve(10, 25, "a test surface"));
  // A limit lowered below what is held refuses more, but keeps what is held.
  TReservation held = budget.Reserve(5, 5, "a test surface");
  budget.SetLimit(10);
  EXPECT_EQ(budget.InUse(), 100);
  EXPECT_THROW(budget.Reserve(1, 1, "a test surface"), EOutOfResources);
  // A zero-size reservation costs nothing and so still fits.
  EXPECT_NO_THROW(budget.Reserve(0, 0, "a test surface"));
}

TEST(PixelBudget, OneSurfaceStopsAtTheCapWhateverTheBudget) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // 8192 x 8192 fits and one more row or column does not, so the cap is 8192 * 8192 pixels; a zero
  // side fits at any length, and negative sizes are refused.
  constexpr auto kCap = static_cast<std::int32_t>(kMaxImagePixels);
  struct Case {
    std::int32_t W, H;
    bool Fits;
  };
  const Case cases[] = {
      {8192, 8192, true},   {8192, 8193, false}, {8193, 8192, false}, {kCap, 1, true},
      {kCap + 1, 1, false}, {1, kCap, true},     {0, kMax, true},     {kMax, kMax, false},
      {-1, 0, false},       {0, -1, false},      {0, 0, true},
  };
  // A budget this large leaves the per-surface cap as the only limit.
  TPixelBudget budget(std::numeric_limits<std::int64_t>::max() / 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    if (c.Fits) {
      EXPECT_NO_THROW(TPixelBudget::CheckSize(c.W, c.H, "a test surface"));
      // Reserve and CheckSize agree on every case; the temporary is released at once, so nothing
      // stays in use.
      EXPECT_EQ(budget.Reserve(c.W, c.H, "a test surface").Bytes(), std::int64_t{c.W} * c.H * 4);
    } else {
      EXPECT_THROW(TPixelBudget::CheckSize(c.W, c.H, "a test surface"), EOutOfResources);
      EXPECT_THROW(budget.Reserve(c.W, c.H, "a test surface"), EOutOfResources);
    }
    EXPECT_EQ(budget.InUse(), 0);
  }
}

TEST(PixelBudget, ALoweredBudgetRefusesTheNextBitmapOrPictureAndKeepsTheOld) {
  auto png = [](std::int32_t w, std::int32_t h) {
    TBitmap source;
    source.SetSize(w, h);
    return EncodePNG(source);
  };
  const std::vector<std::uint8_t> large = png(20, 20);  // 400 pixels while decoding
  const std::vector<std::uint8_t> small = png(8, 8);    // 64, decoded straight into the bitmap
  struct Case {
    const char* Name;
    void (*Change)(TBitmap&, const std::vector<std::uint8_t>&, const std::vector<std::uint8_t>&);
  };
  const Case cases[] = {
      {"a larger bitmap", [](TBitmap& b, auto&, auto&) { b.SetSize(20, 20); }},
      {"a wider bitmap", [](TBitmap& b, auto&, auto&) { b.SetWidth(200); }},
      {"a picture that cannot be decoded",
       [](TBitmap& b, auto& large, auto&) { DecodePNG(large, b); }},
      {"a picture from a form file",
       [](TBitmap& b, auto& large, auto&) { b.SetStoredBinary(large); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap b;
    b.SetSize(4, 3);
    Number(b, 0);
    const TScopedPixelLimit limit(100 * 4);  // room for 100 more pixels
    // Taken after the 4 x 3 bitmap is sized, so its 48 bytes are already in the baseline.
    const std::int64_t inUse = TPixelBudget::Process().InUse();
    // Each change needs more than 100 new pixels: 400, then 200 * 3 = 600, then 400 while decoding
    // the large picture, twice.
    EXPECT_THROW(c.Change(b, large, small), EOutOfResources);
    EXPECT_EQ(TPixelBudget::Process().InUse(), inUse);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.ScanLine(2)[3], 2u * 256 + 3);
    // What fits the room still goes in: a picture of 64 pixels, which the bitmap takes over
    // rather than copies, while the old 12 are held; then 45 new ones while those 64 are.
    DecodePNG(small, b);
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(TPixelBudget::Process().InUse(), inUse - 12 * 4 + 64 * 4);
    b.SetSize(9, 5);
    EXPECT_EQ(TPixelBudget::Process().InUse(), inUse - 12 * 4 + 45 * 4);
  }
}

}  // namespace
