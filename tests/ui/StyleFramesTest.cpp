#include "StyleFixture.h"
#include "ui/StyleFrames.h"

using namespace styletest;

namespace {

TPiece Frame(std::int32_t w, std::int32_t h, TFrameKind kind) {
  return {w, h, [kind](TCanvas& c, const TRect& r) { DrawFrame(c, r, kind); }};
}
TPiece Edit(bool enabled) {
  return {7, 5, [enabled](TCanvas& c, const TRect& r) { DrawEditFrame(c, r, enabled); }};
}
TPiece Focus(std::int32_t w, std::int32_t h) {
  return {w, h, [](TCanvas& c, const TRect& r) { DrawFocusRect(c, r); }};
}

TEST(StyleFrames, EachFrameInFull) {
  // Raised and sunken, one pixel and two; an edit box, and a disabled one.
  EXPECT_EQ(Sheet({Frame(6, 5, fkRaised), Frame(6, 5, fkSunken), Frame(6, 5, fkRaisedOuter),
                   Frame(6, 5, fkSunkenOuter), Edit(true), Edit(false)}),
            Lines(R"(
WWWWWs-sssssW-WWWWWD-sssssW-ssssssW-ssssssW
W----s-s----W-WlllsD-sDDDlW-sDDDDlW-sDDDDlW
W----s-s----W-Wl--sD-sD--lW-sDWWWlW-sD...lW
W----s-s----W-WssssD-sllllW-slllllW-slllllW
ssssss-WWWWWW-DDDDDD-WWWWWW-WWWWWWW-WWWWWWW)"));
  // A frame one pixel wide or high is all dark edge; a two-pixel frame on three pixels has
  // no inside.
  EXPECT_EQ(Sheet({Frame(1, 3, fkRaised), Frame(4, 1, fkRaised), Frame(3, 3, fkRaisedOuter)}),
            Lines(R"(
s-ssss-WWD
s------WsD
s------DDD)"));
}

TEST(StyleFrames, AFrameReturnsWhatLiesWithinIt) {
  TBitmap b;
  b.SetSize(8, 8);
  TCanvas& c = *b.Canvas();
  EXPECT_EQ(DrawFrame(c, {0, 0, 6, 5}, fkRaised), (TRect{1, 1, 5, 4}));
  EXPECT_EQ(DrawFrame(c, {0, 0, 6, 5}, fkSunkenOuter), (TRect{2, 2, 4, 3}));
  EXPECT_EQ(DrawEditFrame(c, {1, 1, 8, 6}, true), (TRect{3, 3, 6, 4}));
  EXPECT_TRUE(DrawFrame(c, {0, 0, 3, 3}, fkRaisedOuter).IsEmpty());
}

TEST(StyleFrames, TheFocusCueDotsEveryOtherPixelRoundTheCorners) {
  // Odd sides put a dot in every corner; along even sides the dots run on round the corners;
  // one row; the pattern counts from the rectangle, wherever it lies.
  EXPECT_EQ(Sheet({Focus(7, 5), Focus(6, 4), Focus(5, 1), Focus(2, 2)}), Lines(R"(
k-k-k-k-k-k-k--k-k-k-k-
-------------k--------k
k-----k-k--------------
---------k-k-k---------
k-k-k-k----------------)"));
}

TEST(StyleFrames, AHugeFocusCueVisitsOnlyWhatTheClipShows) {
  // Edges far outside the bitmap show nothing; walking the four billion pixels of one would
  // take minutes. One edge that crosses the bitmap shows its dots there.
  EXPECT_EQ(Draw(3, 2,
                 [](TCanvas& c) {
                   DrawFocusRect(c, {kLow, kLow, kHigh, kHigh});
                 }),
            Lines(R"(
---
---)"));
  EXPECT_EQ(Draw(4, 2,
                 [](TCanvas& c) {
                   DrawFocusRect(c, {kLow, 1, kHigh, kHigh});
                 }),
            Lines(R"(
----
k-k-)"));
}

}  // namespace
