#include "StyleScroll.h"

#include <algorithm>

#include "StyleButton.h"
#include "StyleFrames.h"

namespace {

// A triangle with its tip toward direction, `size` rows from the base to the tip, the base
// 2 * size - 1 pixels wide, centred in r and moved by (dx, dy). Only the rows inside the clip
// are visited, so that a huge button costs what it shows.
void DrawArrowGlyph(TCanvas& canvas, const TRect& r, TArrowDirection direction, std::int64_t size,
                    std::int64_t dx, std::int64_t dy, TColor color) {
  const bool vertical = direction == adUp || direction == adDown;
  const bool tipFirst = direction == adUp || direction == adLeft;
  const std::int64_t w = std::int64_t{r.Right} - r.Left, h = std::int64_t{r.Bottom} - r.Top;
  // Rows run along the axis the arrow points on; each row spans the other axis.
  const std::int64_t along = vertical ? h : w, across = vertical ? w : h;
  const std::int64_t first = (vertical ? r.Top + dy : r.Left + dx) + (along - size) / 2;
  const std::int64_t centre = (vertical ? r.Left + dx : r.Top + dy) + (across - 1) / 2;
  const TRect clip = canvas.ClipRect();
  const std::int64_t from = std::max<std::int64_t>(first, vertical ? clip.Top : clip.Left);
  const std::int64_t to = std::min<std::int64_t>(first + size, vertical ? clip.Bottom : clip.Right);
  for (std::int64_t row = from; row < to; ++row) {
    const std::int64_t k = tipFirst ? row - first : first + size - 1 - row;  // rows from the tip
    const std::int32_t a = ClampToInt32(row), b = ClampToInt32(row + 1);
    const std::int32_t lo = ClampToInt32(centre - k), hi = ClampToInt32(centre + k + 1);
    FillSolid(canvas, vertical ? TRect{lo, a, hi, b} : TRect{a, lo, b, hi}, color);
  }
}

}  // namespace

void DrawScrollArrow(TCanvas& canvas, const TRect& r, TArrowDirection direction,
                     TStyleState state) {
  TButtonLook look;
  look.Pressed = state == ssPressed;
  DrawButtonFace(canvas, r, look);
  TStyleToolSaver saver(canvas);
  const std::int64_t shorter =
      std::min(std::int64_t{r.Right} - r.Left, std::int64_t{r.Bottom} - r.Top);
  const std::int64_t size = std::max<std::int64_t>(1, (shorter + 1) / 4);
  if (state == ssDisabled) {
    DrawArrowGlyph(canvas, r, direction, size, 1, 1, clBtnHighlight);
    DrawArrowGlyph(canvas, r, direction, size, 0, 0, clBtnShadow);
  } else {
    const std::int64_t shift = state == ssPressed ? 1 : 0;
    DrawArrowGlyph(canvas, r, direction, size, shift, shift, clBtnText);
  }
}

void DrawScrollTrack(TCanvas& canvas, const TRect& r, TStyleState state) {
  TStyleToolSaver saver(canvas);
  if (state == ssPressed)
    FillChecker(canvas, r, cl3DDkShadow, clScrollBar);
  else
    FillSolid(canvas, r, clScrollBar);
}

void DrawScrollThumb(TCanvas& canvas, const TRect& r) { DrawButtonFace(canvas, r, TButtonLook{}); }
