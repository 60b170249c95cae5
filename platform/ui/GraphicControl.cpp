/*
 * Paints a window-less control: Repaint draws an opaque control straight onto the parent's
 * surface, or invalidates a transparent one and has the parent repaint it, and WMPaint runs Paint.
 */
#include "GraphicControl.h"

#include "PaintBinding.h"
#include "WinControl.h"
#include "WindowPainter.h"
#include "graphics/Canvas.h"

PUBLISH_CLASS(TGraphicControl, TControl)

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Repaint() {
  if (!Showing()) return;
  if (ControlStyle().Contains(csOpaque)) {
    TWindowPainter::PaintGraphicControl(*this);
    return;
  }
  Invalidate();
  // Update makes the parent paint the invalidated rectangle now, background first, so Repaint
  // takes effect before it returns.
  Parent()->Update();
}

void TGraphicControl::WMPaint(TWMPaint& m) {
  TPaintBinding binding(*FCanvas, m.DC);
  // Paint draws through Canvas, which the binding ties to the message's device context until this
  // method returns.
  if (m.DC) Paint();
}
