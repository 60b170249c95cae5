#pragma once

#include "core/Component.h"
#include "graphics/Color.h"

// The colour dialog: Execute shows a modal box of the basic colours with the current Color
// selected (when it is one of them), and returns true when the user accepts a colour with OK or
// Enter, which then is Color; Cancel, Escape or closing the box returns false and leaves Color.
class TColorDialog : public TComponent {
  DECLARE_CLASS(TColorDialog)
 public:
  static constexpr TColor kDefaultColor = clBlack;

  explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }

  bool Execute();

 private:
  TColor FColor = kDefaultColor;
};
