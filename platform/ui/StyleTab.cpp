/*
 * Paints one tab as a clBtnFace block with one-pixel edge strips; each cut top-corner pixel keeps
 * the face colour.
 */
#include "StyleTab.h"

void DrawTab(TCanvas& canvas, const TRect& r) {
  // Below 4 by 3 the corner steps and edge strips would overlap, so nothing is drawn.
  if (r.Width() < 4 || r.Height() < 3) return;
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, clBtnFace);
  FillSolid(canvas, {r.Left, r.Top + 2, r.Left + 1, r.Bottom}, clBtnHighlight);
  FillSolid(canvas, {r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2}, clBtnHighlight);
  FillSolid(canvas, {r.Left + 2, r.Top, r.Right - 2, r.Top + 1}, clBtnHighlight);
  FillSolid(canvas, {r.Right - 2, r.Top + 1, r.Right - 1, r.Top + 2}, cl3DDkShadow);
  FillSolid(canvas, {r.Right - 1, r.Top + 2, r.Right, r.Bottom}, cl3DDkShadow);
  FillSolid(canvas, {r.Right - 2, r.Top + 2, r.Right - 1, r.Bottom}, clBtnShadow);
}
