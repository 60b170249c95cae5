#include "StyleTrack.h"

#include <algorithm>

#include "StyleFrames.h"

namespace {

// The part of a thumb a pixel belongs to. Where parts overlap the outer ring wins over the
// inner one, and a dark edge over a light one at the corners where they meet.
enum TThumbPart { tpOutside, tpOuterLight, tpOuterDark, tpInnerLight, tpInnerDark, tpFace };

// The part of pixel (x, y) of a w x h thumb that points up or down (or neither). Vertical thumbs
// are these transposed: the light edges then face up and left as well.
TThumbPart HorizontalThumbPart(std::int64_t w, std::int64_t h, TThumbShape shape, std::int64_t x,
                               std::int64_t y) {
  const bool down = shape == tsPointDown, up = shape == tsPointUp;
  // A row of the point is narrower by one pixel on each side per row closer to the tip.
  const std::int64_t half = (w - 1) / 2;
  const std::int64_t fromTip = down ? h - 1 - y : up ? y : half;
  const std::int64_t inset = std::max<std::int64_t>(0, half - fromTip);
  const std::int64_t left = inset, right = w - 1 - inset;
  if (x < left || x > right) return tpOutside;
  const bool flatTop = !up, flatBottom = !down;
  // At the tip of a point, where one pixel is both the left and the right edge, the upper half
  // of the thumb lights it and the lower half shades it.
  auto ring = [&](std::int64_t d, TThumbPart light, TThumbPart dark) -> TThumbPart {
    const bool onLeft = x == left + d, onRight = x == right - d;
    const bool onTop = flatTop && y == d, onBottom = flatBottom && y == h - 1 - d;
    if (onLeft && onRight) return 2 * y < h ? light : dark;
    if (onRight || onBottom) return dark;
    if (onLeft || onTop) return light;
    return tpFace;
  };
  if (const TThumbPart outer = ring(0, tpOuterLight, tpOuterDark); outer != tpFace) return outer;
  return ring(1, tpInnerLight, tpInnerDark);
}

TThumbPart ThumbPart(std::int64_t w, std::int64_t h, TThumbShape shape, std::int64_t x,
                     std::int64_t y) {
  switch (shape) {
    case tsPointLeft:
      return HorizontalThumbPart(h, w, tsPointUp, y, x);
    case tsPointRight:
      return HorizontalThumbPart(h, w, tsPointDown, y, x);
    default:
      return HorizontalThumbPart(w, h, shape, x, y);
  }
}

// The colour of each part of a thumb, by state; a pressed thumb's face is dithered on top.
constexpr TColor kThumbColors[3][6] = {
    {clNone, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow, clBtnFace},  // ssNormal
    {clNone, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow, clBtnFace},  // ssPressed
    {clNone, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace, clBtnFace},        // ssDisabled
};

}  // namespace

void DrawTrackChannel(TCanvas& canvas, const TRect& r) {
  const TRect groove = DrawFrame(canvas, r, fkSunkenOuter);
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, groove, clWindow);
}

void DrawTrackThumb(TCanvas& canvas, const TRect& r, TThumbShape shape, TStyleState state) {
  // A thumb is a few hundred pixels at most on screen; only those inside the clip are visited.
  const TRect area = IntersectRect(r, canvas.ClipRect());
  const std::int64_t w = std::int64_t{r.Right} - r.Left, h = std::int64_t{r.Bottom} - r.Top;
  for (std::int32_t y = area.Top; y < area.Bottom; ++y)
    for (std::int32_t x = area.Left; x < area.Right; ++x) {
      const TThumbPart part =
          ThumbPart(w, h, shape, x - std::int64_t{r.Left}, y - std::int64_t{r.Top});
      if (part == tpOutside) continue;
      TColor color = kThumbColors[state][part];
      if (part == tpFace && state == ssPressed && ((x ^ y) & 1) == 0) color = clBtnHighlight;
      canvas.SetPixel(x, y, color);
    }
}

void DrawTickMarks(TCanvas& canvas, const TRect& r, std::span<const std::int32_t> positions,
                   bool vertical) {
  TStyleToolSaver saver(canvas);
  for (const std::int32_t p : positions) {
    const TRect mark = vertical ? TRect{r.Left, p, r.Right, ClampToInt32(std::int64_t{p} + 1)}
                                : TRect{p, r.Top, ClampToInt32(std::int64_t{p} + 1), r.Bottom};
    FillSolid(canvas, IntersectRect(mark, r), clBtnText);
  }
}

void DrawSelectionMarks(TCanvas& canvas, const TRect& r, std::int32_t start, std::int32_t end,
                        bool vertical, bool channelAfter) {
  TStyleToolSaver saver(canvas);
  // Only the rows of the band (lines across the axis) that the clip lets through are visited,
  // however broad the band. Each row's distance from the channel's side gives the width of the
  // marks in it, which run from their ticks toward the other end.
  const TRect shown = IntersectRect(r, canvas.ClipRect());
  const std::int32_t near = vertical ? r.Left : r.Top, far = vertical ? r.Right : r.Bottom;
  const std::int32_t first = vertical ? shown.Left : shown.Top;
  const std::int32_t last = vertical ? shown.Right : shown.Bottom;
  const auto mark = [&](std::int32_t at, std::int32_t other) {
    const bool forward = other >= at;
    for (std::int32_t across = first; across < last; ++across) {
      const std::int64_t fromTip =
          channelAfter ? std::int64_t{far} - 1 - across : std::int64_t{across} - near;
      const std::int64_t lo = forward ? at : at - fromTip;
      const std::int64_t hi = forward ? at + fromTip + 1 : std::int64_t{at} + 1;
      const std::int32_t a = ClampToInt32(lo), b = ClampToInt32(hi);
      const TRect row =
          vertical ? TRect{across, a, across + 1, b} : TRect{a, across, b, across + 1};
      FillSolid(canvas, IntersectRect(row, r), clBtnText);
    }
  };
  mark(start, end);
  mark(end, start);
}
