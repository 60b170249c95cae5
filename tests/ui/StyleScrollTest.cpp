#include "StyleFixture.h"
#include "ui/StyleScroll.h"

using namespace styletest;

namespace {

// A 12 x 10 arrow button.
TPiece Arrow(TArrowDirection direction, TStyleState state) {
  return {12, 10, [=](TCanvas& c, const TRect& r) { DrawScrollArrow(c, r, direction, state); }};
}
TPiece Track(TStyleState state) {
  return {5, 3, [state](TCanvas& c, const TRect& r) { DrawScrollTrack(c, r, state); }};
}

TEST(StyleScroll, ArrowButtonsInEachDirection) {
  // On 12 x 10 the arrow is two rows high: its tip and a base of three.
  EXPECT_EQ(Sheet({Arrow(adUp, ssNormal), Arrow(adDown, ssNormal), Arrow(adLeft, ssNormal),
                   Arrow(adRight, ssNormal)}),
            Lines(R"(
WWWWWWWWWWWD-WWWWWWWWWWWD-WWWWWWWWWWWD-WWWWWWWWWWWD
WlllllllllsD-WlllllllllsD-WlllllllllsD-WlllllllllsD
Wl........sD-Wl........sD-Wl........sD-Wl........sD
Wl........sD-Wl........sD-Wl....k...sD-Wl...k....sD
Wl...k....sD-Wl..kkk...sD-Wl...kk...sD-Wl...kk...sD
Wl..kkk...sD-Wl...k....sD-Wl....k...sD-Wl...k....sD
Wl........sD-Wl........sD-Wl........sD-Wl........sD
Wl........sD-Wl........sD-Wl........sD-Wl........sD
WssssssssssD-WssssssssssD-WssssssssssD-WssssssssssD
DDDDDDDDDDDD-DDDDDDDDDDDD-DDDDDDDDDDDD-DDDDDDDDDDDD)"));
}

TEST(StyleScroll, PressedAndDisabledArrowButtons) {
  // Pressed, the frame goes flat and the arrow moves one pixel right and down; disabled, the
  // arrow is embossed. Up and left, for both axes.
  EXPECT_EQ(Sheet({Arrow(adUp, ssPressed), Arrow(adUp, ssDisabled), Arrow(adLeft, ssPressed),
                   Arrow(adLeft, ssDisabled)}),
            Lines(R"(
ssssssssssss-WWWWWWWWWWWD-ssssssssssss-WWWWWWWWWWWD
s..........s-WlllllllllsD-s..........s-WlllllllllsD
s..........s-Wl........sD-s..........s-Wl........sD
s..........s-Wl........sD-s..........s-Wl....s...sD
s..........s-Wl...s....sD-s......k...s-Wl...ssW..sD
s.....k....s-Wl..sss...sD-s.....kk...s-Wl....sW..sD
s....kkk...s-Wl...WWW..sD-s......k...s-Wl.....W..sD
s..........s-Wl........sD-s..........s-Wl........sD
s..........s-WssssssssssD-s..........s-WssssssssssD
ssssssssssss-DDDDDDDDDDDD-ssssssssssss-DDDDDDDDDDDD)"));
}

TEST(StyleScroll, TheUsualArrowTheTrackAndTheThumb) {
  // A 16-pixel button carries an arrow four rows high on a base of seven. The track is plain,
  // a disabled one too; pressed, it is dithered dark on the canvas's grid, so that the paged
  // part meets the rest seamlessly. The thumb is a plain button face.
  EXPECT_EQ(
      Sheet({{16, 16, [](TCanvas& c, const TRect& r) { DrawScrollArrow(c, r, adDown, ssNormal); }},
             Track(ssNormal),
             Track(ssDisabled),
             Track(ssPressed),
             {6, 5, [](TCanvas& c, const TRect& r) { DrawScrollThumb(c, r); }}}),
      Lines(R"(
WWWWWWWWWWWWWWWD-ccccc-ccccc-cDcDc-WWWWWD
WlllllllllllllsD-ccccc-ccccc-DcDcD-WlllsD
Wl............sD-ccccc-ccccc-cDcDc-Wl..sD
Wl............sD-------------------WssssD
Wl............sD-------------------DDDDDD
Wl............sD-------------------------
Wl..kkkkkkk...sD-------------------------
Wl...kkkkk....sD-------------------------
Wl....kkk.....sD-------------------------
Wl.....k......sD-------------------------
Wl............sD-------------------------
Wl............sD-------------------------
Wl............sD-------------------------
Wl............sD-------------------------
WssssssssssssssD-------------------------
DDDDDDDDDDDDDDDD-------------------------)"));
}

TEST(StyleScroll, AHugeArrowButtonVisitsOnlyWhatTheClipShows) {
  // The bitmap sees the middle of the arrow of a button far larger than itself; the arrow's
  // billion rows outside it are not visited.
  EXPECT_EQ(Draw(3, 2,
                 [](TCanvas& c) {
                   DrawScrollArrow(c, {kLow, kLow, kHigh, kHigh}, adUp, ssNormal);
                 }),
            Lines(R"(
kkk
kkk)"));
}

}  // namespace
