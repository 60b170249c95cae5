#pragma once

#include <memory>

#include "WinControl.h"

class TCanvas;

// A windowed control that draws itself: when its window is painted, its Canvas is bound to the
// control's part of the top-level surface (or of a double-buffered form's off-screen bitmap),
// with the origin at the client's (0, 0) and the clip set to the part being painted, and the
// virtual Paint draws.
class TCustomControl : public TWinControl {
  DECLARE_CLASS(TCustomControl)
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void WMPaint(TWMPaint& m) override;

 private:
  std::unique_ptr<TCanvas> FCanvas;
};
