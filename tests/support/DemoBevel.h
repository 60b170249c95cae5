#pragma once

#include "graphics/Canvas.h"

// The one-pixel bevel round the demo gauge's 401 x 50 face (light left and top, dark right and
// bottom), drawn as the two-bitmap paint draws it after copying the bar.
inline void DrawDemoBevel(TCanvas& c) {
  c.Pen()->SetColor(clWhite);
  c.MoveTo(0, 49);
  c.LineTo(0, 0);
  c.LineTo(400, 0);
  c.Pen()->SetColor(clBlack);
  c.LineTo(400, 49);
  c.LineTo(-1, 49);
}
