#pragma once

#include <memory>

#include "Control.h"

class TCanvas;

// A control without a window of its own: its parent paints it, after its own background, with
// the control's Canvas bound to the control's rectangle of the parent's surface. It never takes
// the focus.
class TGraphicControl : public TControl {
  DECLARE_CLASS(TGraphicControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  TCanvas* Canvas() const { return FCanvas.get(); }

  // An opaque control (csOpaque) repaints only its own rectangle, straight on the parent's
  // surface; a transparent one has the parent paint that rectangle again, background first.
  void Repaint() override;

 protected:
  virtual void Paint() {}
  void WMPaint(TWMPaint& m) override;

 private:
  std::unique_ptr<TCanvas> FCanvas;
};
