#include "StyleFixture.h"
#include "ui/StyleTrack.h"

using namespace styletest;

namespace {

TPiece Thumb(std::int32_t w, std::int32_t h, TThumbShape shape, TStyleState state) {
  return {w, h, [=](TCanvas& c, const TRect& r) { DrawTrackThumb(c, r, shape, state); }};
}
TPiece Channel(std::int32_t h) {
  return {8, h, [](TCanvas& c, const TRect& r) { DrawTrackChannel(c, r); }};
}

TEST(StyleTrack, TheChannelIsASunkenGroove) {
  // The usual four-pixel channel is all edge.
  EXPECT_EQ(Sheet({Channel(6), Channel(4)}), Lines(R"(
sssssssW-sssssssW
sDDDDDlW-sDDDDDlW
sDWWWWlW-sllllllW
sDWWWWlW-WWWWWWWW
sllllllW---------
WWWWWWWW---------)"));
}

TEST(StyleTrack, EachThumbShapeInFull) {
  // Pointing down, up, both ways (a block), left and right; an even width ends in a two-pixel
  // tip.
  EXPECT_EQ(Sheet({Thumb(7, 8, tsPointDown, ssNormal), Thumb(7, 8, tsPointUp, ssNormal),
                   Thumb(7, 8, tsBoth, ssNormal), Thumb(8, 7, tsPointLeft, ssNormal),
                   Thumb(8, 7, tsPointRight, ssNormal), Thumb(6, 6, tsPointDown, ssNormal)}),
            Lines(R"(
WWWWWWD----W----WWWWWWD----WWWWD-WWWWW----WWWWWD
WllllsD---WlD---WllllsD---WlllsD-WllllW---WlllsD
Wl...sD--Wl.sD--Wl...sD--Wl...sD-Wl...lW--Wl..sD
Wl...sD-Wl...sD-Wl...sD-Wl....sD-Wl....sD-Wl..sD
Wl...sD-Wl...sD-Wl...sD--Ds...sD-Wl...sD---WlsD-
-Wl.sD--Wl...sD-Wl...sD---DssssD-WssssD-----WD--
--WsD---WsssssD-WsssssD----DDDDD-DDDDD----------
---D----DDDDDDD-DDDDDDD-------------------------)"));
}

TEST(StyleTrack, PressedAndDisabledThumbs) {
  // Pressed, the face is dithered on the canvas's grid, so that the last thumb, at an odd x,
  // has the other phase; disabled, the thumb is a flat outline.
  EXPECT_EQ(Sheet({Thumb(7, 8, tsPointDown, ssPressed), Thumb(6, 6, tsPointDown, ssPressed),
                   Thumb(7, 8, tsPointDown, ssDisabled), Thumb(7, 8, tsPointDown, ssPressed)}),
            Lines(R"(
WWWWWWD-WWWWWD-sssssss-WWWWWWD
WllllsD-WlllsD-s.....s-WllllsD
WlW.WsD-WlW.sD-s.....s-Wl.W.sD
Wl.W.sD-Wl.WsD-s.....s-WlW.WsD
WlW.WsD--WlsD--s.....s-Wl.W.sD
-WlWsD----WD----s...s---Wl.sD-
--WsD------------s.s-----WsD--
---D--------------s-------D---)"));
}

TEST(StyleTrack, AThumbCutByTheClipDrawsOnlyWhatShows) {
  EXPECT_EQ(Draw(4, 8,
                 [](TCanvas& c) {
                   DrawTrackThumb(c, {-3, 0, 4, 8}, tsPointDown, ssPressed);
                 }),
            Lines(R"(
WWWD
llsD
W.sD
.WsD
W.sD
.sD-
sD--
D---)"));
  // The bitmap sees the middle of the face of a thumb far larger than itself, and only its
  // six pixels are visited.
  EXPECT_EQ(Draw(3, 2,
                 [](TCanvas& c) {
                   DrawTrackThumb(c, {kLow, kLow, kHigh, kHigh}, tsPointDown, ssNormal);
                 }),
            Lines(R"(
...
...)"));
}

TEST(StyleTrack, TickMarksStandAtTheirPositionsWithinTheBand) {
  // None outside the band, the int32 ends included.
  const std::int32_t across[] = {0, 3, 7, 9, -1, kHigh, kLow};
  EXPECT_EQ(Draw(8, 4,
                 [&](TCanvas& c) {
                   DrawTickMarks(c, {0, 1, 8, 3}, across, false);
                 }),
            Lines(R"(
--------
k--k---k
k--k---k
--------)"));
  const std::int32_t down[] = {0, 2, 4};
  EXPECT_EQ(Draw(4, 5,
                 [&](TCanvas& c) {
                   DrawTickMarks(c, {1, 0, 3, 5}, down, true);
                 }),
            Lines(R"(
-kk-
----
-kk-
----
-kk-)"));
}

}  // namespace
