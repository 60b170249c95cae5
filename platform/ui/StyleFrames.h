#pragma once

#include "StyleTools.h"

// The classic 3D frames. Light falls from the top left: the top and left edges of a raised
// frame are light and its right and bottom edges dark, a sunken frame the other way round. The
// dark edges own the top-right and bottom-left corners.
enum TFrameKind {
  fkRaised,       // one pixel: clBtnHighlight over clBtnShadow
  fkSunken,       // one pixel: clBtnShadow over clBtnHighlight
  fkRaisedOuter,  // two pixels, as a button: clBtnHighlight and cl3DLight over
                  // cl3DDkShadow and clBtnShadow
  fkSunkenOuter,  // two pixels, as an edit box: clBtnShadow and cl3DDkShadow over
                  // clBtnHighlight and cl3DLight
};

// Draws the frame along the inside of r and returns what lies within it. Nothing inside the
// frame is drawn.
TRect DrawFrame(TCanvas& canvas, const TRect& r, TFrameKind kind);

// One ring of a frame: light along the top and left, dark along the right and bottom.
void DrawFrameRing(TCanvas& canvas, const TRect& r, TColor light, TColor dark);

// The frame of an edit box: the two-pixel sunken frame round a clWindow field (clBtnFace while
// disabled). Returns the field.
TRect DrawEditFrame(TCanvas& canvas, const TRect& r, bool enabled);

// The dotted focus cue along the inside of r: every other pixel in clBtnText, starting at the
// top-left corner, in a checkerboard so that the dots stay one apart round the corners.
void DrawFocusRect(TCanvas& canvas, const TRect& r);
