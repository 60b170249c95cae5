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

TEST(StyleTrack, SelectionMarksBracketTheSelectionWithTheirTipsTowardTheChannel) {
  // Below a horizontal channel the tips are on the band's top row; each mark's straight side
  // stands on its end and it widens toward the other end. The band is rows 1 and 2 only, and
  // nothing leaves it.
  EXPECT_EQ(Draw(12, 4,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {0, 1, 12, 3}, 2, 9, false, false);
                 }),
            Lines(R"(
------------
--k------k--
--kk----kk--
------------)"));
  // Above it, the tips on the bottom row; the ends given in either order make the same marks,
  // and an end past the band's side is cut where the band ends.
  const std::string above = Lines(R"(
kk-----kkk--
k-------kk--
---------k--)");
  EXPECT_EQ(Draw(12, 3,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {0, 0, 12, 3}, -1, 9, false, true);
                 }),
            above);
  EXPECT_EQ(Draw(12, 3,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {0, 0, 12, 3}, 9, -1, false, true);
                 }),
            above);
  // Left of a vertical channel, the tips are in the band's right column.
  EXPECT_EQ(Draw(3, 8,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {0, 0, 3, 8}, 1, 6, true, true);
                 }),
            Lines(R"(
---
kkk
kk-
k--
k--
kk-
kkk
---)"));
  // A band as broad as the coordinates go visits only the rows the canvas shows: these are
  // far from the tips, so the marks reach from their ends to the edges.
  EXPECT_EQ(Draw(6, 2,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {kLow, kLow, kHigh, kHigh}, 1, 4, false, false);
                 }),
            Lines(R"(
kkkkkk
kkkkkk)"));
  // Ends at the int32 limits are far off the canvas: nothing shows, and nothing overflows.
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawSelectionMarks(c, {kLow, 0, kHigh, 3}, kLow, kHigh, false, false);
                   DrawSelectionMarks(c, {0, kLow, 3, kHigh}, kHigh, kLow, true, false);
                 }),
            Lines(R"(
----
----
----)"));
}

}  // namespace
