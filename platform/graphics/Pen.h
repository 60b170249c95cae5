/*
 * Declares the pen styles, published with their names, and TPen, a graphics object that holds a
 * colour, a width and a style, starting as black, 1 and solid.
 */
#pragma once

#include "Color.h"
#include "GraphicsObject.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
PUBLISH_ENUM(TPenStyle, {"psSolid", psSolid}, {"psDash", psDash}, {"psDot", psDot},
             {"psDashDot", psDashDot}, {"psDashDotDot", psDashDotDot}, {"psClear", psClear},
             {"psInsideFrame", psInsideFrame})

class TPen : public TGraphicsObject {
  DECLARE_CLASS(TPen)
 public:
  // These constants serve both as the field initialisers below and as the defaults that
  // PUBLISH_CLASS in Pen.cpp gives each property.
  static constexpr TColor kDefaultColor = clBlack;
  static constexpr std::int32_t kDefaultWidth = 1;
  static constexpr TPenStyle kDefaultStyle = psSolid;

  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  std::int32_t Width() const { return FWidth; }
  void SetWidth(std::int32_t v);  // values below 1 mean 1
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle v);
  void Assign(const TPersistent* source) override;

 private:
  TColor FColor = kDefaultColor;
  std::int32_t FWidth = kDefaultWidth;
  TPenStyle FStyle = kDefaultStyle;
};
