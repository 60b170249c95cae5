// Draws every piece of the style painter in each of its states on one bitmap and writes it as
// a PNG: `stylesheet [out.png [zoom [x y w h]]]`, by default build/style-pieces.png, the whole
// sheet at one pixel a pixel; a zoom and a part of the sheet make a close-up.
// It needs no window: the pieces draw on a bitmap's canvas.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"
#include "ui/StyleButton.h"
#include "ui/StyleCaption.h"
#include "ui/StyleCheck.h"
#include "ui/StyleFrames.h"
#include "ui/StyleScroll.h"
#include "ui/StyleTab.h"
#include "ui/StyleTrack.h"
#include "ui/TrackMetrics.h"

namespace {

constexpr std::int32_t kWidth = 560;
constexpr std::int32_t kHeight = 440;

// Captions are clipped to the whole sheet and drawn enabled.
void Label(TCanvas& c, std::int32_t x, std::int32_t y, const char* text) {
  DrawCaption(c, {x, y}, {0, 0, kWidth, kHeight}, text, true);
}

void Frames(TCanvas& c, std::int32_t y) {
  Label(c, 8, y, "Frames and edit boxes");
  const TFrameKind kinds[] = {fkRaised, fkSunken, fkRaisedOuter, fkSunkenOuter};
  // Each frame is 40 wide at a 48 step, leaving 8 px between them: x = 8, 56, 104, 152.
  for (int i = 0; i < 4; ++i) DrawFrame(c, Bounds(8 + i * 48, y + 18, 40, 24), kinds[i]);
  for (int i = 0; i < 2; ++i) {
    // DrawEditFrame returns the field inside the frame. The text sits 2,1 inside that field and is
    // clipped to it, enabled for the first box and disabled for the second.
    const TRect field = DrawEditFrame(c, Bounds(208 + i * 88, y + 19, 80, 21), i == 0);
    DrawCaption(c, {field.Left + 2, field.Top + 1}, field, i == 0 ? "Edit" : "Disabled", i == 0);
  }
  TRect focus = Bounds(392, y + 18, 60, 24);
  // One focus rectangle has even sides (60 x 24) and the other odd sides (61 x 23).
  DrawFocusRect(c, focus);
  DrawFocusRect(c, Bounds(462, y + 18, 61, 23));
}

void Buttons(TCanvas& c, std::int32_t y) {
  Label(c, 8, y, "Buttons: normal, pressed, default, focused, focused and pressed, disabled");
  struct Item {
    const char* caption;
    TButtonLook look;
  };
  const Item items[] = {
      {"&Open", {}},
      {"&Open", {true, false, false, true}},
      {"OK", {false, true, false, true}},
      {"&Save && Exit", {false, true, true, true}},
      {"&Save && Exit", {true, true, true, true}},
      {"&Cancel", {false, false, false, false}},
  };
  // The six looks are drawn in the order the label names them, 84 apart. The text colour is reset
  // before each one, so each button starts from the same font colour whatever the previous draw
  // left.
  for (int i = 0; i < 6; ++i) {
    c.Font()->SetColor(clBtnText);
    DrawButton(c, Bounds(8 + i * 84, y + 18, 78, 25), items[i].caption, items[i].look);
  }
  // A small one, as the pixel tests draw it.
  DrawButton(c, Bounds(8, y + 50, 23, 9), "", {});
  // The second small button uses the same look as the "OK" item.
  DrawButton(c, Bounds(36, y + 50, 23, 9), "", {false, true, true, true});
}

void Captions(TCanvas& c, std::int32_t y) {
  Label(c, 8, y, "Captions");
  const char* texts[] = {"&File", "E&xit", "Fish && Chips", "&Disabled"};
  // The first three captions are enabled and "&Disabled" is drawn disabled; the texts cover a
  // single & before a letter and a doubled &&.
  for (int i = 0; i < 4; ++i)
    DrawCaption(c, {8 + i * 100, y + 18}, {0, 0, kWidth, kHeight}, texts[i], i < 3);
}

// A horizontal track bar: channel, thumb at a value and ticks at every value; with a selection
// (selEnd above selStart) its marks beside the ticks.
void HorizontalTrack(TCanvas& c, std::int32_t x, std::int32_t y, TThumbShape shape,
                     TStyleState state, std::int32_t value, std::int32_t selStart = 0,
                     std::int32_t selEnd = 0) {
  const TTrackMetrics m{0, 10, x + 4, 120, 11, false};
  // The channel is the 120-pixel span starting at x + 4, inset 5 at each end, so it runs from x +
  // 9 to x + 119 and is 4 px high.
  DrawTrackChannel(c, {x + 4 + 5, y + 10, x + 4 + 120 - 5, y + 14});
  std::vector<std::int32_t> ticks;
  // One tick position for each value from m.Min to m.Max.
  for (std::int32_t v = m.Min; v <= m.Max; ++v) ticks.push_back(TrackTickPosition(m, v));
  // from and to are computed even without a selection, but they are used only when selEnd >
  // selStart.
  const std::int32_t from = TrackTickPosition(m, selStart), to = TrackTickPosition(m, selEnd);
  // The tick rows are 3 px high: below runs from y + 25 to y + 28 and above from y - 4 to y - 1.
  const TRect below{x, y + 25, x + 130, y + 28}, above{x, y - 4, x + 130, y - 1};
  if (shape == tsPointDown || shape == tsBoth) {
    DrawTickMarks(c, below, ticks, false);
    if (selEnd > selStart) DrawSelectionMarks(c, below, from, to, false, false);
  }
  if (shape == tsPointUp || shape == tsBoth) {
    DrawTickMarks(c, above, ticks, false);
    if (selEnd > selStart) DrawSelectionMarks(c, above, from, to, false, true);
  }
  const std::int32_t top = shape == tsPointUp ? y + 2 : y + 2;
  const std::int32_t height = shape == tsBoth ? 20 : 21;
  // The thumb is 11 wide, with its left edge where TrackThumbPosition puts value; it is 20 high
  // when pointing both ways and 21 otherwise.
  DrawTrackThumb(c, Bounds(TrackThumbPosition(m, value), top, 11, height), shape, state);
}

void VerticalTrack(TCanvas& c, std::int32_t x, std::int32_t y, TThumbShape shape, TStyleState state,
                   std::int32_t value) {
  const TTrackMetrics m{0, 5, y + 4, 80, 11, false};
  DrawTrackChannel(c, {x + 10, y + 4 + 5, x + 14, y + 4 + 80 - 5});
  std::vector<std::int32_t> ticks;
  for (std::int32_t v = m.Min; v <= m.Max; ++v) ticks.push_back(TrackTickPosition(m, v));
  // Ticks are drawn only on the side the thumb points to, passing true where HorizontalTrack
  // passes false.
  if (shape == tsPointRight) DrawTickMarks(c, {x + 25, y, x + 28, y + 90}, ticks, true);
  if (shape == tsPointLeft) DrawTickMarks(c, {x - 4, y, x - 1, y + 90}, ticks, true);
  DrawTrackThumb(c, Bounds(x + 2, TrackThumbPosition(m, value), 21, 11), shape, state);
}

void Tracks(TCanvas& c, std::int32_t y) {
  Label(c, 8, y,
        "Track bars: pointing down, up, both with a selection's marks; pressed; disabled; "
        "vertical");
  HorizontalTrack(c, 8, y + 24, tsPointDown, ssNormal, 3);
  HorizontalTrack(c, 146, y + 24, tsPointUp, ssNormal, 7);
  HorizontalTrack(c, 284, y + 24, tsBoth, ssNormal, 5, 2, 7);
  HorizontalTrack(c, 8, y + 64, tsPointDown, ssPressed, 10);
  HorizontalTrack(c, 146, y + 64, tsPointDown, ssDisabled, 0);
  VerticalTrack(c, 430, y + 16, tsPointRight, ssNormal, 2);
  VerticalTrack(c, 490, y + 16, tsPointLeft, ssPressed, 4);
}

void ScrollBar(TCanvas& c, const TRect& r, bool vertical, TStyleState state,
               std::int32_t pressedPart, std::int32_t thumbAt) {
  const std::int32_t s = 16;
  // pressedPart selects what is drawn pressed: 0 the first arrow, 1 the track, 2 the last arrow,
  // and -1 nothing.
  const TStyleState first = pressedPart == 0 ? ssPressed : state;
  const TStyleState last = pressedPart == 2 ? ssPressed : state;
  if (!vertical) {
    DrawScrollArrow(c, {r.Left, r.Top, r.Left + s, r.Bottom}, adLeft, first);
    DrawScrollArrow(c, {r.Right - s, r.Top, r.Right, r.Bottom}, adRight, last);
    const TRect track{r.Left + s, r.Top, r.Right - s, r.Bottom};
    DrawScrollTrack(c, track, ssNormal);
    // A disabled bar shows only its arrows and plain track, without a thumb.
    if (state == ssDisabled) return;
    if (pressedPart == 1)
      DrawScrollTrack(c, {thumbAt + 30, r.Top, track.Right, r.Bottom}, ssPressed);
    DrawScrollThumb(c, {thumbAt, r.Top, thumbAt + 30, r.Bottom});
  } else {
    DrawScrollArrow(c, {r.Left, r.Top, r.Right, r.Top + s}, adUp, first);
    DrawScrollArrow(c, {r.Left, r.Bottom - s, r.Right, r.Bottom}, adDown, last);
    const TRect track{r.Left, r.Top + s, r.Right, r.Bottom - s};
    DrawScrollTrack(c, track, ssNormal);
    if (state == ssDisabled) return;
    // In the vertical bar the pressed part runs the other way, from the track top down to the
    // thumb.
    if (pressedPart == 1) DrawScrollTrack(c, {r.Left, track.Top, r.Right, thumbAt}, ssPressed);
    DrawScrollThumb(c, {r.Left, thumbAt, r.Right, thumbAt + 24});
  }
}

void ScrollBars(TCanvas& c, std::int32_t y) {
  Label(c, 8, y, "Scroll bars: normal, arrow pressed, track pressed, disabled");
  ScrollBar(c, Bounds(8, y + 20, 200, 16), false, ssNormal, -1, 60);
  ScrollBar(c, Bounds(8, y + 42, 200, 16), false, ssNormal, 2, 100);
  ScrollBar(c, Bounds(8, y + 64, 200, 16), false, ssNormal, 1, 40);
  ScrollBar(c, Bounds(8, y + 86, 200, 16), false, ssDisabled, -1, 0);
  // The vertical track spans y + 36 to y + 86 and the thumb is 24 high. A thumbAt of y + 36
  // therefore touches the top arrow, and y + 62 (ending at y + 86) touches the bottom one.
  ScrollBar(c, Bounds(230, y + 20, 16, 82), true, ssNormal, -1, y + 50);
  ScrollBar(c, Bounds(254, y + 20, 16, 82), true, ssNormal, 0, y + 36);
  ScrollBar(c, Bounds(278, y + 20, 16, 82), true, ssNormal, 1, y + 62);
  ScrollBar(c, Bounds(302, y + 20, 16, 82), true, ssDisabled, -1, 0);
  // Arrows alone, in each direction and state, on 12 x 10 as the pixel tests draw them.
  const TArrowDirection directions[] = {adUp, adDown, adLeft, adRight};
  const TStyleState states[] = {ssNormal, ssPressed, ssDisabled};
  for (int d = 0; d < 4; ++d)
    for (int s = 0; s < 3; ++s)
      DrawScrollArrow(c, Bounds(340 + s * 16, y + 20 + d * 14, 12, 10), directions[d], states[s]);
}

void ChecksAndTabs(TCanvas& c, std::int32_t y) {
  Label(c, 8, y, "Check boxes: unchecked, checked, grayed in each state; tabs");
  const TCheckMark marks[] = {cmUnchecked, cmChecked, cmGrayed};
  const TStyleState states[] = {ssNormal, ssPressed, ssDisabled};
  for (int m = 0; m < 3; ++m)
    for (int s = 0; s < 3; ++s) DrawCheckBox(c, {8 + (m * 3 + s) * 20, y + 20}, marks[m], states[s]);
  // Two tabs, the second standing out above the first, as a page control draws them.
  DrawTab(c, Bounds(202, y + 22, 50, 18));
  // The second tab starts 2 px inside the first (202 + 50 = 252), is 2 px higher and is drawn
  // after it, so it covers the first tab's edge.
  DrawTab(c, Bounds(250, y + 20, 54, 21));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "build/style-pieces.png";
  // A non-numeric zoom reads as 0 and is clamped to 1; the largest zoom is 16.
  const int zoom = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 16) : 1;
  TRect part{0, 0, kWidth, kHeight};
  // A part is used only when all four of x, y, w and h are given; with fewer, the whole sheet is
  // written.
  if (argc > 6)
    part = IntersectRect(
        Bounds(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])),
        part);
  // A part wholly outside the sheet, or with no width or height, falls back to the whole sheet.
  if (part.IsEmpty()) part = {0, 0, kWidth, kHeight};
  try {
    TBitmap sheet;
    sheet.SetSize(kWidth, kHeight);
    TCanvas& c = *sheet.Canvas();
    c.Brush()->SetColor(clBtnFace);
    c.FillRect({0, 0, kWidth, kHeight});
    c.Font()->SetColor(clBtnText);
    // Each band gets its top y; the bands are laid out so they do not overlap within the 440 rows,
    // the vertical scroll bars reaching y 372 before the check boxes at 384.
    Frames(c, 6);
    Buttons(c, 56);
    Captions(c, 124);
    Tracks(c, 160);
    ScrollBars(c, 270);
    ChecksAndTabs(c, 384);

    TBitmap out;
    out.SetSize(part.Width() * zoom, part.Height() * zoom);
    for (std::int32_t y = 0; y < out.Height(); ++y)
      for (std::int32_t x = 0; x < out.Width(); ++x)
        out.ScanLine(y)[x] = sheet.ScanLine(part.Top + y / zoom)[part.Left + x / zoom];
    SaveToPNGFile(out, path);
  } catch (const Exception& e) {
    std::fprintf(stderr, "stylesheet: %s\n", e.Message().c_str());
    return 1;
  }
  // On success the path of the written file is printed on standard output.
  std::printf("%s\n", path.c_str());
  return 0;
}
