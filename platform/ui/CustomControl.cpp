/*
 * Binds the control's own canvas to the paint message's device context and, when that context is
 * not null, calls the virtual Paint.
 */
#include "CustomControl.h"

#include "PaintBinding.h"
#include "graphics/Canvas.h"

PUBLISH_CLASS(TCustomControl, TWinControl)

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::WMPaint(TWMPaint& m) {
  TPaintBinding binding(*FCanvas, m.DC);
  if (m.DC) Paint();
}
