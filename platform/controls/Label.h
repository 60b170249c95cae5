#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/GraphicControl.h"

class TCanvas;
class TDestroyWatch;
class TWinControl;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
PUBLISH_ENUM(TAlignment, {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify},
             {"taCenter", taCenter})
enum TTextLayout { tlTop, tlCenter, tlBottom };
PUBLISH_ENUM(TTextLayout, {"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom})

// The lines a caption breaks into in the canvas's font: at its line breaks, and, with a width
// of at least 1, between words wherever the next word would pass that width (a word wider than
// the width stands on a line of its own). Access-key marks count as the caption draws them.
std::vector<std::string> CaptionLines(TCanvas& canvas, std::string_view caption,
                                      std::int32_t wrapWidth);

// A static text without a window: its caption in its font, aligned within its rectangle, with
// an access key that focuses FocusControl. With AutoSize (the default) the label takes its
// text's size, or, word-wrapped, keeps its width and takes its text's height.
class TLabel : public TGraphicControl {
  DECLARE_CLASS(TLabel)
 public:
  static constexpr TColor kDefaultColor = clBtnFace;
  static constexpr bool kDefaultAutoSize = true;
  static constexpr TAlignment kDefaultAlignment = taLeftJustify;
  static constexpr TTextLayout kDefaultLayout = tlTop;
  static constexpr bool kDefaultWordWrap = false;
  static constexpr bool kDefaultTransparent = false;
  static constexpr bool kDefaultShowAccelChar = true;
  static constexpr bool kDefaultParentColor = true;

  explicit TLabel(TComponent* owner);
  void DescribeAccessible(TAccessibleDescription& d) const override;
  TControl* AccessibleLabelFor() const override;
  ~TLabel() override;

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool v);
  // With ParentColor the label paints its background in its parent's colour; setting Color
  // clears it.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  // The control that the caption's access key focuses, or nullptr (also once it is destroyed).
  TWinControl* FocusControl() const;
  void SetFocusControl(TWinControl* v);

  // The size that AutoSize gives the label for its caption and font.
  TSize TextSize();

  void SetParent(TWinControl* parent) override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void ChangeScale(std::int32_t multiplier, std::int32_t divisor) override;

 protected:
  void Paint() override;
  void FontChanged() override;
  void TextChanged() override;
  void ColorChanged() override;

 private:
  // The caption as the style painter draws it: its ampersands doubled when they mark nothing.
  std::string DrawnCaption() const;
  std::vector<std::string> Lines();
  TColor BackgroundColor() const;
  void AdjustSize();
  void Changed();

  bool FAutoSize = kDefaultAutoSize;
  TAlignment FAlignment = kDefaultAlignment;
  TTextLayout FLayout = kDefaultLayout;
  bool FWordWrap = kDefaultWordWrap;
  bool FTransparent = kDefaultTransparent;
  bool FShowAccelChar = kDefaultShowAccelChar;
  bool FParentColor = kDefaultParentColor;
  bool FAdoptingColor = false;  // the parent's colour is being copied in; ParentColor stays on
  bool FAdjusting = false;      // AutoSize is setting the bounds
  TWinControl* FFocusControl = nullptr;
  std::unique_ptr<TDestroyWatch> FFocusWatch;  // clears when FFocusControl is destroyed
};
