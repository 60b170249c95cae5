#pragma once

#include "graphics/Canvas.h"
#include "graphics/Surface.h"

// Binds a control's canvas to the device context of a paint message for the length of a
// scope, then unbinds it, so a canvas used outside painting draws nothing rather than on a
// surface that may have gone. The canvas keeps its pen, brush and font between paints.
class TPaintBinding {
 public:
  TPaintBinding(TCanvas& canvas, HDC dc) : FCanvas(canvas) {
    if (!dc) return;
    FCanvas.Bind(dc->Surface);
    FCanvas.SetOrigin(dc->Origin);
    FCanvas.SetClipRect(dc->Clip.Offset(-std::int64_t{dc->Origin.X}, -std::int64_t{dc->Origin.Y}));
  }
  ~TPaintBinding() { FCanvas.Bind(TSurface{}); }
  TPaintBinding(const TPaintBinding&) = delete;
  TPaintBinding& operator=(const TPaintBinding&) = delete;

 private:
  TCanvas& FCanvas;
};
