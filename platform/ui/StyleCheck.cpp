/*
 * Draws a check box square at a point: a sunken frame, a field filled for the mark and state, and
 * a seven-column tick for checked or grayed marks.
 */
#include "StyleCheck.h"

#include "StyleFrames.h"

void DrawCheckBox(TCanvas& canvas, TPoint at, TCheckMark mark, TStyleState state) {
  TStyleToolSaver saver(canvas);
  const TRect field =
      DrawFrame(canvas, {at.X, at.Y, at.X + kCheckBoxSize, at.Y + kCheckBoxSize}, fkSunkenOuter);
  if (mark == cmGrayed && state == ssNormal)
    FillChecker(canvas, field, clBtnFace, clBtnHighlight);
  else
    FillSolid(canvas, field, state == ssNormal ? clWindow : clBtnFace);
  if (mark == cmUnchecked) return;
  const TColor ink = mark == cmGrayed || state == ssDisabled ? clBtnShadow : clWindowText;
  // The tick falls two rows over the first three columns and rises over the last four.
  constexpr std::int32_t kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (std::int32_t i = 0; i < 7; ++i) {
    const std::int32_t x = field.Left + 1 + i;
    const std::int32_t y = field.Top + 1 + kDrop[i];
    // Each column is three pixels tall with its top dropped by kDrop. Example: column 2 covers
    // rows Top + 5 .. Top + 7.
    FillSolid(canvas, {x, y, x + 1, y + 3}, ink);
  }
}
