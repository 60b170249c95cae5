#pragma once

#include "graphics/Canvas.h"

// What the style painter's pieces share: the states a piece is drawn in, the saver that hands a
// canvas back with the brush and font colour it came with, and the fills the pieces are built of.
// The pieces draw with the brush and single pixels only; they never move or change the pen.

// The state of a part that can be pressed or disabled.
enum TStyleState { ssNormal, ssPressed, ssDisabled };

// Puts back the brush colour and style and the font colour of a canvas when the scope ends.
class TStyleToolSaver {
 public:
  explicit TStyleToolSaver(TCanvas& canvas)
      : FCanvas(canvas),
        FBrushColor(canvas.Brush()->Color()),
        FBrushStyle(canvas.Brush()->Style()),
        FFontColor(canvas.Font()->Color()) {}
  ~TStyleToolSaver() {
    FCanvas.Brush()->SetColor(FBrushColor);
    FCanvas.Brush()->SetStyle(FBrushStyle);
    FCanvas.Font()->SetColor(FFontColor);
  }
  TStyleToolSaver(const TStyleToolSaver&) = delete;
  TStyleToolSaver& operator=(const TStyleToolSaver&) = delete;

 private:
  TCanvas& FCanvas;
  TColor FBrushColor;
  TBrushStyle FBrushStyle;
  TColor FFontColor;
};

// Fills r with one colour through a solid brush (the caller saves the brush).
void FillSolid(TCanvas& canvas, const TRect& r, TColor color);

// Fills r with a checkerboard of two colours, first where x + y is even (in the canvas's logical
// coordinates, so that neighbouring fills line up), as the classic desktop dithers a pressed or
// paged area.
void FillChecker(TCanvas& canvas, const TRect& r, TColor even, TColor odd);

// r shrunk by d on every side; an inset past the middle leaves an empty rectangle.
TRect InsetRect(const TRect& r, std::int32_t d);
