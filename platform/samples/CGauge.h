#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Color.h"
#include "graphics/Font.h"
#include "ui/GraphicControl.h"

class TBitmap;

enum TCGaugeKind : std::uint8_t { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };
PUBLISH_ENUM(TCGaugeKind, {"gkText", gkText}, {"gkHorizontalBar", gkHorizontalBar},
             {"gkVerticalBar", gkVerticalBar}, {"gkPie", gkPie}, {"gkNeedle", gkNeedle})

enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
PUBLISH_ENUM(TBorderStyle, {"bsNone", bsNone}, {"bsSingle", bsSingle})

// The stock gauge: a windowless, opaque control that shows a value within a range as a bar, a
// pie or a needle dial, with the percentage centred over it. The text is drawn inverted, each
// of its pixels the inverse of the picture beneath, so it reads over the filled part and the
// rest alike. The control composes its whole picture in a bitmap of its own and copies it in one
// step, and a new progress repaints it only when the percentage it shows changes. Disabled, it
// draws the filled part in the button-shadow colour.
class TCGauge : public TGraphicControl {
  DECLARE_CLASS(TCGauge)
 public:
  static constexpr TCGaugeKind kDefaultKind = gkHorizontalBar;
  static constexpr TBorderStyle kDefaultBorderStyle = bsSingle;
  static constexpr TColor kDefaultForeColor = clBlack;
  static constexpr TColor kDefaultBackColor = clWhite;
  static constexpr std::int32_t kDefaultMinValue = 0;
  static constexpr std::int32_t kDefaultMaxValue = 100;
  static constexpr std::int32_t kDefaultProgress = 0;
  static constexpr bool kDefaultShowText = true;

  explicit TCGauge(TComponent* owner);
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleValue(TAccessibleValue& v) const override;
  ~TCGauge() override;

  TCGaugeKind Kind() const { return FKind; }
  void SetKind(TCGaugeKind v);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  TColor ForeColor() const { return FForeColor; }
  void SetForeColor(TColor v);
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor v);
  bool ShowText() const { return FShowText; }
  void SetShowText(bool v);

  // The range never empties itself by accident: a minimum set above the maximum takes the
  // maximum along, and a maximum set below the minimum the minimum. The progress is clamped
  // into the range whenever either moves.
  std::int32_t MinValue() const { return FMinValue; }
  void SetMinValue(std::int32_t v);
  std::int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(std::int32_t v);
  std::int32_t Progress() const { return FProgress; }
  void SetProgress(std::int32_t v);
  // Adds to the progress, saturating rather than overflowing, then clamps as SetProgress does.
  void AddProgress(std::int32_t delta);
  // The percentage shown: (Progress - MinValue) * 100 / (MaxValue - MinValue), truncated.
  std::int32_t PercentDone() const;

 protected:
  void Paint() override;
  void EnabledChanged() override { Repaint(); }

 private:
  // Stores the new range and progress, and repaints when the percentage they show changed.
  void SetRange(std::int32_t minimum, std::int32_t maximum, std::int32_t progress);
  void SetLook(TColor& field, TColor v);
  void PaintPicture(const TRect& inner, std::int32_t percent);
  void PaintShape(const TRect& inner, std::int32_t percent, std::uint32_t fore);
  void PaintText(const TRect& inner, std::int32_t percent);

  TCGaugeKind FKind = kDefaultKind;
  TBorderStyle FBorderStyle = kDefaultBorderStyle;
  TColor FForeColor = kDefaultForeColor;
  TColor FBackColor = kDefaultBackColor;
  std::int32_t FMinValue = kDefaultMinValue;
  std::int32_t FMaxValue = kDefaultMaxValue;
  std::int32_t FProgress = kDefaultProgress;
  bool FShowText = kDefaultShowText;
  std::unique_ptr<TBitmap> FPicture;   // the whole control, composed before the one copy
  std::unique_ptr<TBitmap> FTextMask;  // the percentage's coverage, white on black
  // What the mask holds, so that a repaint with the same text in the same font (an uncovered
  // window, a colour change) uses it as it is.
  struct TMaskKey {
    std::string Text, FontName;
    std::int32_t Charset = 0, Height = 0, PixelsPerInch = 0;
    TFontPitch Pitch{};
    TFontStyles Style;
    bool operator==(const TMaskKey&) const = default;
  };
  TMaskKey FMaskKey;
  // Each mask row's first and last column that the glyphs cover (an empty span where none):
  // a text's cell has rows above and below its glyphs and columns beside them.
  std::vector<std::pair<std::int32_t, std::int32_t>> FMaskSpans;
};
