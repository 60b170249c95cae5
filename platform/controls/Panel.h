#pragma once

#include "controls/Label.h"
#include "ui/CustomControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
PUBLISH_ENUM(TBevelCut, {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised},
             {"bvSpace", bvSpace})

// A container: other controls sit on it and move with it, inside an outer bevel, a border in
// its colour and an inner bevel, each BevelWidth (the border BorderWidth) pixels wide, with its
// caption aligned in what the bevels leave. Raised is light at the top left and dark at the
// bottom right, lowered the other way round; a space bevel is a ring in the panel's colour.
class TPanel : public TCustomControl {
  DECLARE_CLASS(TPanel)
 public:
  static constexpr TColor kDefaultColor = clBtnFace;
  static constexpr TBevelCut kDefaultBevelOuter = bvRaised;
  static constexpr TBevelCut kDefaultBevelInner = bvNone;
  static constexpr std::int32_t kDefaultBevelWidth = 1;
  static constexpr std::int32_t kDefaultBorderWidth = 0;
  static constexpr TAlignment kDefaultAlignment = taCenter;

  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut v);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut v);
  // Widths are kept within 1 to 1000 (the border 0 to 1000); rings that do not fit in the
  // panel are left out.
  std::int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(std::int32_t v);
  std::int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(std::int32_t v);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);

  // What the bevels and the border leave, in client coordinates: where the caption goes.
  TRect InnerRect() const;

 protected:
  void Paint() override;

 private:
  template <class T>
  void SetLook(T& field, T v);

  TBevelCut FBevelOuter = kDefaultBevelOuter;
  TBevelCut FBevelInner = kDefaultBevelInner;
  std::int32_t FBevelWidth = kDefaultBevelWidth;
  std::int32_t FBorderWidth = kDefaultBorderWidth;
  TAlignment FAlignment = kDefaultAlignment;
};
