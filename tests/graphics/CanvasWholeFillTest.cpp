#include <gtest/gtest.h>

#include <functional>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

// A bitmap's canvas skips a fill of the whole bitmap when the bitmap already holds just that
// colour. These tests show that every way of writing the pixels in between makes the next fill
// happen, so a skipped fill never leaves stale pixels.
namespace {

constexpr std::uint32_t kFillRed = 0x00FF0000;

TBitmap& FilledRed(TBitmap& b) {
  b.SetSize(6, 4);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, 6, 4));
  return b;
}

int PixelsNotRed(const TBitmap& b) {
  int n = 0;
  for (std::int32_t y = 0; y < b.Height(); ++y)
    for (std::int32_t x = 0; x < b.Width(); ++x) n += b.ScanLine(y)[x] != kFillRed;
  return n;
}

TEST(CanvasWholeFill, EveryWriteInBetweenMakesTheNextWholeFillHappen) {
  TBitmap other;
  other.SetSize(6, 4);  // white
  struct Row {
    const char* what;
    std::function<void(TBitmap&)> write;
  };
  const Row rows[] = {
      {"SetPixel", [](TBitmap& b) { b.Canvas()->SetPixel(2, 1, clBlue); }},
      {"LineTo",
       [](TBitmap& b) {
         b.Canvas()->MoveTo(0, 0);
         b.Canvas()->LineTo(5, 3);
       }},
      {"a partial fill",
       [](TBitmap& b) {
         b.Canvas()->Brush()->SetColor(clBlue);
         b.Canvas()->FillRect(Rect(1, 1, 3, 3));
         b.Canvas()->Brush()->SetColor(clRed);
       }},
      {"TextOut with a clear brush",
       [](TBitmap& b) {
         b.Canvas()->Brush()->SetStyle(bsClear);
         b.Canvas()->Font()->SetColor(clBlue);
         b.Canvas()->TextOut(0, -2, "W");
         b.Canvas()->Brush()->SetStyle(bsSolid);
       }},
      {"BitBlt into its handle",
       [&](TBitmap& b) { BitBlt(b.Canvas()->Handle(), 0, 0, 3, 3, other.Canvas()->Handle(), 0, 0, SRCCOPY); }},
      {"Draw", [&](TBitmap& b) { b.Canvas()->Draw(2, 2, other); }},
      {"a ScanLine write", [](TBitmap& b) { b.ScanLine(3)[5] = 0x123456; }},
      {"another canvas on its surface",
       [](TBitmap& b) {
         TCanvas c;
         c.Bind(b.Surface());
         c.SetPixel(0, 0, clBlue);
       }},
      {"Assign", [&](TBitmap& b) { b.Assign(&other); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TBitmap b;
    FilledRed(b);
    r.write(b);
    ASSERT_GT(PixelsNotRed(b), 0) << "the row must write something";
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(Rect(0, 0, 6, 4));
    EXPECT_EQ(PixelsNotRed(b), 0);
  }
}

TEST(CanvasWholeFill, ARepeatedFillOfTheSameColourWritesNothing) {
  TBitmap b;
  FilledRed(b);
  const std::uint64_t writes = b.Canvas()->Handle()->Writes;
  b.Canvas()->TextRect(Rect(0, 0, 6, 4), 0, 0, "");  // its opaque fill changes nothing
  b.Canvas()->FillRect(Rect(0, 0, 6, 4));
  EXPECT_EQ(b.Canvas()->Handle()->Writes, writes);
  b.Canvas()->Brush()->SetColor(clBlue);  // another colour is filled
  b.Canvas()->FillRect(Rect(0, 0, 6, 4));
  EXPECT_GT(b.Canvas()->Handle()->Writes, writes);
  EXPECT_EQ(b.ScanLine(0)[0], 0x000000FFu);
}

// After a whole fill the canvas writes back only the box of what it drew itself since. A write
// by anyone else in between its drawings, even far from their box, must still make the next
// fill cover everything.
TEST(CanvasWholeFill, AWriteOfSomeoneElseBetweenItsDrawingsMakesTheFillCoverEverything) {
  TBitmap blue;
  blue.SetSize(2, 2);
  blue.Canvas()->Brush()->SetColor(clBlue);
  blue.Canvas()->FillRect(Rect(0, 0, 2, 2));
  struct Row {
    const char* what;
    std::function<void(TBitmap&)> write;  // at the far corner, away from the text
  };
  const Row rows[] = {
      {"BitBlt into its handle",
       [&](TBitmap& b) {
         BitBlt(b.Canvas()->Handle(), 22, 6, 2, 2, blue.Canvas()->Handle(), 0, 0, SRCCOPY);
       }},
      {"a ScanLine write", [](TBitmap& b) { b.ScanLine(7)[23] = 0x123456; }},
      {"another canvas on its surface",
       [](TBitmap& b) {
         TCanvas c;
         c.Bind(b.Surface());
         c.SetPixel(23, 7, clBlue);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TBitmap b;
    b.SetSize(24, 8);
    TCanvas& c = *b.Canvas();
    c.Brush()->SetColor(clRed);
    c.FillRect(Rect(0, 0, 24, 8));
    c.Brush()->SetStyle(bsClear);
    c.Font()->SetColor(clBlue);
    c.TextOut(0, -2, "W");
    c.Brush()->SetStyle(bsSolid);
    r.write(b);
    const TBitmap& seen = b;  // reading through a const bitmap leaves the canvas's knowledge
    ASSERT_NE(seen.ScanLine(7)[23], kFillRed) << "the row must write the far corner";
    c.Brush()->SetStyle(bsClear);
    c.TextOut(0, -2, "W");
    c.Brush()->SetStyle(bsSolid);
    c.FillRect(Rect(0, 0, 24, 8));
    EXPECT_EQ(PixelsNotRed(b), 0);
  }
}

// Texts drawn one after another at different places are all wiped by the next fill, and a
// fill after nothing was drawn writes nothing.
TEST(CanvasWholeFill, AFillWipesEveryTextDrawnSinceAndOnlyThen) {
  TBitmap b;
  b.SetSize(40, 8);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clRed);
  c.FillRect(Rect(0, 0, 40, 8));
  c.Brush()->SetStyle(bsClear);
  c.Font()->SetColor(clBlue);
  c.TextOut(0, -2, "W");
  c.TextOut(30, -2, "W");
  c.SetPixel(20, 7, clBlue);
  c.Brush()->SetStyle(bsSolid);
  ASSERT_GT(PixelsNotRed(b), 0);
  c.FillRect(Rect(0, 0, 40, 8));
  EXPECT_EQ(PixelsNotRed(b), 0);
  const std::uint64_t writes = c.Handle()->Writes;
  c.FillRect(Rect(0, 0, 40, 8));
  EXPECT_EQ(c.Handle()->Writes, writes);
}

}  // namespace
