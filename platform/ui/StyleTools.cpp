#include "StyleTools.h"

#include <algorithm>

void FillSolid(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(r);
}

void FillChecker(TCanvas& canvas, const TRect& r, TColor even, TColor odd) {
  // Only the part inside the clip can change, so a huge rectangle costs no more than the
  // pixels it shows.
  const TRect area = IntersectRect(r, canvas.ClipRect());
  for (std::int32_t y = area.Top; y < area.Bottom; ++y)
    for (std::int32_t x = area.Left; x < area.Right; ++x)
      canvas.SetPixel(x, y, ((x ^ y) & 1) == 0 ? even : odd);
}

TRect InsetRect(const TRect& r, std::int32_t d) {
  TRect inner{ClampToInt32(std::int64_t{r.Left} + d), ClampToInt32(std::int64_t{r.Top} + d),
              ClampToInt32(std::int64_t{r.Right} - d), ClampToInt32(std::int64_t{r.Bottom} - d)};
  if (inner.IsEmpty()) return {inner.Left, inner.Top, inner.Left, inner.Top};
  return inner;
}
