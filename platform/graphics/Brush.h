/*
 * Declares the brush styles with their published names, and a brush that holds a colour and a
 * style, solid white by default.
 */
#pragma once

#include "Color.h"
#include "GraphicsObject.h"

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
/* Each style has a published name; the canvas fills every style but bsClear solid. */
PUBLISH_ENUM(TBrushStyle, {"bsSolid", bsSolid}, {"bsClear", bsClear},
             {"bsHorizontal", bsHorizontal}, {"bsVertical", bsVertical},
             {"bsFDiagonal", bsFDiagonal}, {"bsBDiagonal", bsBDiagonal}, {"bsCross", bsCross},
             {"bsDiagCross", bsDiagCross})

class TBrush : public TGraphicsObject {
  DECLARE_CLASS(TBrush)
 public:
  /* The same defaults are published as the property defaults in Brush.cpp. */
  static constexpr TColor kDefaultColor = clWhite;
  static constexpr TBrushStyle kDefaultStyle = bsSolid;

  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle v);
  void Assign(const TPersistent* source) override;

 private:
  TColor FColor = kDefaultColor;
  TBrushStyle FStyle = kDefaultStyle;
};
