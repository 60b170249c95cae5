#pragma once

// The colour gauge: a windowed control that shows a value within a range as a two-coloured bar
// with a centred percentage whose digits take the fore text colour where the bar covers them
// and the back text colour elsewhere.

#include <cstdint>

#include "graphics/Color.h"
#include "ui/CustomControl.h"

class TBitmap;
class TFont;

namespace uUserColorGauge {

enum TUserColorGaugeKind : std::uint8_t {
  ucgkHorizontalBar = 0,  // fills from left to right
  ucgkVerticalBar = 1,    // fills from bottom to top
};

// The bevel presets. Assigning one applies it; the property always reads Select.
enum TUserColorBevelSelect : std::uint8_t {
  Select = 0,            // no action
  ucbsInner = 1,         // sunken
  ucbsOuter = 2,         // raised
  ucbsColorReverse = 3,  // swap the two bevel colours
};

class TUserColorGauge : public TCustomControl {
  DECLARE_CLASS(TUserColorGauge)
 public:
  // Bevel colours of the presets: the sunken frame has the dark one left and top.
  static constexpr TColor kBevelDark = ColorOf(0x99A8AC);
  static constexpr TColor kBevelLight = clWhite;

  // The storage defaults, each also the value the constructor starts the property at.
  static constexpr TUserColorGaugeKind kDefaultKind = ucgkHorizontalBar;
  static constexpr std::int32_t kDefaultMinValue = 0;
  static constexpr std::int32_t kDefaultProgress = 0;
  static constexpr std::int32_t kDefaultBevelWidth = 1;
  static constexpr TUserColorBevelSelect kDefaultBevelSelect = Select;
  // The storage defaults of the maximum and the colours are the platform's zero values, not
  // what the constructor sets: a maximum of 0 or a black colour is never written, and a loaded
  // control keeps its constructed value for it.
  static constexpr std::int32_t kMaxValueStorageDefault = 0;
  static constexpr TColor kColorStorageDefault = clBlack;

  explicit TUserColorGauge(TComponent* owner);
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleValue(TAccessibleValue& v) const override;
  ~TUserColorGauge() override;
  void Dispatch(TMessage& message) override;

  TUserColorGaugeKind GGKind() const { return FKind; }
  std::int32_t GGMaxValue() const { return FMaxValue; }
  std::int32_t GGMinValue() const { return FMinValue; }
  std::int32_t GGProgress() const { return FProgress; }
  TColor GGForeColor() const { return FForeColor; }
  TColor GGForeTextColor() const { return FForeTextColor; }
  TColor GGBackColor() const { return FBackColor; }
  TColor GGBackTextColor() const { return FBackTextColor; }
  TColor GGBevelLTColor() const { return FBevelLTColor; }
  TColor GGBevelRBColor() const { return FBevelRBColor; }
  std::int32_t GGBevelWidth() const { return FBevelWidth; }
  TUserColorBevelSelect GGBevelSelect() const { return FBevelSelect; }
  // The control's own font object. Changing one of its attributes directly repaints nothing;
  // the next paint uses it.
  TFont* GGPercentFont() const { return FPercentFont; }

  // Each setter validates or clamps, does nothing for the stored value, and otherwise stores it
  // and repaints at once. A rejected value shows an error dialog and changes nothing.
  void SetKind(TUserColorGaugeKind v);
  void SetMaxValue(std::int32_t v);
  void SetMinValue(std::int32_t v);
  void SetProgress(std::int32_t v);
  void SetForeColor(TColor v);
  void SetForeTextColor(TColor v);
  void SetBackColor(TColor v);
  void SetBackTextColor(TColor v);
  void SetBevelLTColor(TColor v);
  void SetBevelRBColor(TColor v);
  void SetBevelWidth(std::int32_t v);
  // Applies a preset; the selector itself is never stored.
  void SetBevelSelect(TUserColorBevelSelect v);
  // Copies every attribute of f into the control's font and repaints, changed or not. A null
  // font raises EConvertError from the font's assignment and leaves the font as it was.
  void SetFont(const TFont* f);

 protected:
  void Paint() override;

 private:
  // The creation and erase-background messages; both leave the result 0. The control paints
  // every pixel of its area, so erasing first would only make it flash.
  void DoCreate(TWMCreate& message);
  void EraseBackground(TWMEraseBkgnd& message);
  void SetColorField(TColor& field, TColor v);
  // The error dialog of a rejected value.
  static void RangeError(std::int64_t low, std::int64_t high);

  TUserColorGaugeKind FKind;
  std::int32_t FMaxValue;
  std::int32_t FMinValue;
  std::int32_t FProgress;
  TColor FForeColor;
  TColor FForeTextColor;
  TColor FBackColor;
  TColor FBackTextColor;
  TColor FBevelLTColor;
  TColor FBevelRBColor;
  std::int32_t FBevelWidth;
  TUserColorBevelSelect FBevelSelect;
  TFont* FPercentFont = nullptr;
  TBitmap* FForeImage = nullptr;
  TBitmap* FBackImage = nullptr;
};

// Puts TUserColorGauge on the designer's "Samples" page. A designer calls it when it loads the
// gauge's package; outside a designer it raises EComponentError.
void Register();

}  // namespace uUserColorGauge

// The enumerations by their own names, for the published-property tables and form files.
using uUserColorGauge::TUserColorBevelSelect;
using uUserColorGauge::TUserColorGaugeKind;

PUBLISH_ENUM(TUserColorGaugeKind, {"ucgkHorizontalBar", uUserColorGauge::ucgkHorizontalBar},
             {"ucgkVerticalBar", uUserColorGauge::ucgkVerticalBar})
PUBLISH_ENUM(TUserColorBevelSelect, {"Select", uUserColorGauge::Select},
             {"ucbsInner", uUserColorGauge::ucbsInner}, {"ucbsOuter", uUserColorGauge::ucbsOuter},
             {"ucbsColorReverse", uUserColorGauge::ucbsColorReverse})

// The package's registration entry, found by name by a host that loads the package.
extern "C" __attribute__((visibility("default"))) void uUserColorGauge_Register();

// Registers TUserColorGauge with the class registry, so that form files can name it. A program
// that links the package gets the call from Application->Initialize (core/LibraryInstallers.h).
void InstallUserColorGauge();
