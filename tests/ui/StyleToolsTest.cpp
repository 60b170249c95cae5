/*
 * Runs every style painter on a canvas whose brush, pen, font, pen position and clip have been set
 * beforehand, and checks after each one that all of them, and the origin, are as they were.
 */
#include <functional>

#include "StyleFixture.h"
#include "ui/StyleButton.h"
#include "ui/StyleCaption.h"
#include "ui/StyleFrames.h"
#include "ui/StyleScroll.h"
#include "ui/StyleTrack.h"

namespace {

TEST(StyleTools, EveryPieceHandsTheCanvasBackAsItFoundIt) {
  // Tick positions for the "ticks" piece.
  const std::int32_t ticks[] = {1, 4};
  const TRect r{1, 1, 11, 9};
  // Each piece is named so that SCOPED_TRACE tells which painter left the canvas changed.
  const std::pair<const char*, std::function<void(TCanvas&)>> pieces[] = {
      {"frame", [&](TCanvas& c) { DrawFrame(c, r, fkSunkenOuter); }},
      {"edit frame", [&](TCanvas& c) { DrawEditFrame(c, r, false); }},
      {"focus", [&](TCanvas& c) { DrawFocusRect(c, r); }},
      {"button",
       [&](TCanvas& c) {
         DrawButton(c, r, "&Go", {true, true, true, true});
       }},
      {"caption",
       [&](TCanvas& c) {
         DrawCaption(c, {1, 1}, r, "&Go", true);
       }},
      {"disabled caption",
       [&](TCanvas& c) {
         DrawCaption(c, {1, 1}, r, "&Go", false);
       }},
      {"channel", [&](TCanvas& c) { DrawTrackChannel(c, r); }},
      {"thumb", [&](TCanvas& c) { DrawTrackThumb(c, r, tsPointUp, ssPressed); }},
      {"ticks", [&](TCanvas& c) { DrawTickMarks(c, r, ticks, false); }},
      {"selection marks", [&](TCanvas& c) { DrawSelectionMarks(c, r, 2, 8, false, true); }},
      {"arrow", [&](TCanvas& c) { DrawScrollArrow(c, r, adLeft, ssDisabled); }},
      {"track", [&](TCanvas& c) { DrawScrollTrack(c, r, ssPressed); }},
      {"scroll thumb", [&](TCanvas& c) { DrawScrollThumb(c, r); }},
  };
  for (const auto& [name, draw] : pieces) {
    SCOPED_TRACE(name);
    TBitmap b;
    b.SetSize(12, 10);
    TCanvas& c = *b.Canvas();
    // Settings that differ from the canvas's defaults, so that a painter that resets one rather
    // than restoring it shows up.
    c.Brush()->SetColor(clRed);
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetColor(clBlue);
    c.Pen()->SetWidth(3);
    c.Pen()->SetStyle(psDash);
    c.Font()->SetColor(clLime);
    c.Font()->SetStyle({fsBold});
    c.MoveTo(5, 6);
    // The clip is one pixel smaller than the 12 x 10 bitmap, so a painter that widens it to the
    // whole bitmap is caught.
    c.SetClipRect({0, 0, 11, 9});
    draw(c);
    EXPECT_EQ(c.Brush()->Color(), clRed);
    EXPECT_EQ(c.Brush()->Style(), bsClear);
    EXPECT_EQ(c.Pen()->Color(), clBlue);
    EXPECT_EQ(c.Pen()->Width(), 3);
    EXPECT_EQ(c.Pen()->Style(), psDash);
    EXPECT_EQ(c.Font()->Color(), clLime);
    EXPECT_EQ(c.Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(c.PenPos(), (TPoint{5, 6}));
    EXPECT_EQ(c.ClipRect(), (TRect{0, 0, 11, 9}));
    // The test never sets the origin, so any painter that shifts it must return it to zero.
    EXPECT_EQ(c.Origin(), (TPoint{0, 0}));
  }
}

}  // namespace
