#include "StyleScroll.h"

#include <algorithm>

#include "StyleButton.h"
#include "StyleFrames.h"

namespace {

// A triangle with its tip toward direction, `size` rows from the base to the tip, the base
// 2 * size - 1 pixels wide, centred in r and moved by (dx, dy).
void DrawArrowGlyph(TCanvas& canvas, const TRect& r, TArrowDirection direction, std::int64_t size,
                    std::int64_t dx, std::int64_t dy, TColor color) {
  const bool vertical = direction == adUp || direction == adDown;
  const std::int64_t w = std::int64_t{r.Right} - r.Left, h = std::int64_t{r.Bottom} - r.Top;
  // Along the axis the triangle takes `size` pixels, across it 2 * size - 1.
  const std::int64_t along = vertical ? h : w, across = vertical ? w : h;
  const std::int64_t start = (along - size) / 2, centre = (across - 1) / 2;
  for (std::int64_t k = 0; k < size; ++k) {
    // Row k counts from the tip.
    const std::int64_t row =
        direction == adUp || direction == adLeft ? start + k : start + size - 1 - k;
    const std::int64_t a = centre - k, b = centre + k + 1;
    const std::int64_t l = vertical ? a : row, t = vertical ? row : a;
    const std::int64_t rr = vertical ? b : row + 1, bb = vertical ? row + 1 : b;
    FillSolid(canvas,
              {ClampToInt32(r.Left + l + dx), ClampToInt32(r.Top + t + dy),
               ClampToInt32(r.Left + rr + dx), ClampToInt32(r.Top + bb + dy)},
              color);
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
