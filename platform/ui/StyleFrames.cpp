/*
 * Paints the classic bevelled frames out of one-pixel solid fills. DrawFrameRing lays one ring,
 * and DrawFrame stacks one or two rings by kind and returns what lies inside them. DrawEditFrame
 * fills that inside with the field colour, and DrawFocusRect sets the dotted edge pixel by pixel.
 */
#include "StyleFrames.h"

// The light top row stops one pixel short of the right edge and the light left column runs from
// Top + 1 to Bottom - 1, so the full-height dark right column and the dark bottom row own the
// top-right and bottom-left corners; for r {0,0,4,4} the light pixels are (0..2,0) and (0,1..2).
void DrawFrameRing(TCanvas& canvas, const TRect& r, TColor light, TColor dark) {
  // An empty rectangle draws nothing, so no strip is built from edges that cross.
  if (r.IsEmpty()) return;
  FillSolid(canvas, {r.Left, r.Top, r.Right - 1, r.Top + 1}, light);
  FillSolid(canvas, {r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, light);
  FillSolid(canvas, {r.Right - 1, r.Top, r.Right, r.Bottom}, dark);
  FillSolid(canvas, {r.Left, r.Bottom - 1, r.Right - 1, r.Bottom}, dark);
}

TRect DrawFrame(TCanvas& canvas, const TRect& r, TFrameKind kind) {
  // Restores the brush that the FillSolid calls inside DrawFrameRing change.
  TStyleToolSaver saver(canvas);
  switch (kind) {
    case fkRaised:
      DrawFrameRing(canvas, r, clBtnHighlight, clBtnShadow);
      return InsetRect(r, 1);
    case fkSunken:
      DrawFrameRing(canvas, r, clBtnShadow, clBtnHighlight);
      return InsetRect(r, 1);
    case fkRaisedOuter:
      DrawFrameRing(canvas, r, clBtnHighlight, cl3DDkShadow);
      DrawFrameRing(canvas, InsetRect(r, 1), cl3DLight, clBtnShadow);
      return InsetRect(r, 2);
    case fkSunkenOuter:
      DrawFrameRing(canvas, r, clBtnShadow, clBtnHighlight);
      DrawFrameRing(canvas, InsetRect(r, 1), cl3DDkShadow, cl3DLight);
      return InsetRect(r, 2);
  }
  // A kind outside the switch draws nothing and returns r unchanged.
  return r;
}

TRect DrawEditFrame(TCanvas& canvas, const TRect& r, bool enabled) {
  const TRect field = DrawFrame(canvas, r, fkSunkenOuter);
  // DrawFrame restored the brush on return; this second saver covers the field fill.
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, field, enabled ? clWindow : clBtnFace);
  return field;
}

void DrawFocusRect(TCanvas& canvas, const TRect& r) {
  if (r.IsEmpty()) return;
  // Only the dots inside the clip are visited, so a huge rectangle costs what it shows.
  const TRect clip = canvas.ClipRect();
  auto dot = [&](std::int32_t x, std::int32_t y) {
    // The sum is taken in 64 bits so that offsets between extreme coordinates cannot overflow;
    // with r.Left 10 and r.Top 5, pixels (10,5) and (12,5) get dots and (11,5) does not.
    const std::int64_t parity = (std::int64_t{x} - r.Left) + (std::int64_t{y} - r.Top);
    if (parity % 2 == 0) canvas.SetPixel(x, y, clBtnText);
  };
  // Only the columns of r that lie inside the clip are walked for the top and bottom rows.
  const TRect across = IntersectRect({r.Left, clip.Top, r.Right, clip.Bottom}, clip);
  for (std::int32_t x = across.Left; x < across.Right; ++x) {
    dot(x, r.Top);
    dot(x, r.Bottom - 1);
  }
  const TRect down = IntersectRect({clip.Left, r.Top, clip.Right, r.Bottom}, clip);
  // The corner pixels are reached by both loops and get the same colour both times.
  for (std::int32_t y = down.Top; y < down.Bottom; ++y) {
    dot(r.Left, y);
    dot(r.Right - 1, y);
  }
}
