#pragma once

#include "StyleTools.h"

// One tab of a tab strip, filling r with clBtnFace and open at the bottom, where it meets its
// page: a clBtnHighlight edge up the left and along the top, clBtnShadow inside cl3DDkShadow
// down the right, and each top corner cut by one pixel.
void DrawTab(TCanvas& canvas, const TRect& r);
