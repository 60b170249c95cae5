#include "uUserColorGauge.h"

#include <memory>
#include <string>

#include "GaugeMetrics.h"
#include "ui/AccessibleListener.h"
#include "controls/Dialogs.h"
#include "core/ClassRegistry.h"
#include "designer/Designer.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace uUserColorGauge {

PUBLISH_CLASS(
    TUserColorGauge, TCustomControl,
    PROPERTIES(
        Prop<&Self::FKind, &Self::SetKind>("GGKind", kDefaultKind),
        Prop<&Self::FMaxValue, &Self::SetMaxValue>("GGMaxValue", kMaxValueStorageDefault),
        Prop<&Self::FMinValue, &Self::SetMinValue>("GGMinValue", kDefaultMinValue),
        Prop<&Self::FProgress, &Self::SetProgress>("GGProgress", kDefaultProgress),
        Prop<&Self::FForeColor, &Self::SetForeColor>("GGForeColor", kColorStorageDefault),
        Prop<&Self::FForeTextColor, &Self::SetForeTextColor>("GGForeTextColor",
                                                             kColorStorageDefault),
        Prop<&Self::FBackColor, &Self::SetBackColor>("GGBackColor", kColorStorageDefault),
        Prop<&Self::FBackTextColor, &Self::SetBackTextColor>("GGBackTextColor",
                                                             kColorStorageDefault),
        Prop<&Self::FBevelLTColor, &Self::SetBevelLTColor>("GGBevelLTColor", kColorStorageDefault),
        Prop<&Self::FBevelRBColor, &Self::SetBevelRBColor>("GGBevelRBColor", kColorStorageDefault),
        Prop<&Self::FBevelWidth, &Self::SetBevelWidth>("GGBevelWidth", kDefaultBevelWidth),
        Prop<&Self::FBevelSelect, &Self::SetBevelSelect>("GGBevelSelect", kDefaultBevelSelect),
        Prop<&Self::FPercentFont, &Self::SetFont>("GGPercentFont")))

namespace {
constexpr std::int32_t kLowestMinimum = -2147483647;
constexpr std::int32_t kHighestMaximum = 2147483647;
}  // namespace

TUserColorGauge::TUserColorGauge(TComponent* owner) : TCustomControl(owner) {
  // Owned here until all three exist: should one allocation fail, the constructor raises
  // without a destructor to free those made before it.
  auto font = std::make_unique<TFont>();
  font->SetName("돋움");
  font->SetCharset(HANGEUL_CHARSET);
  font->SetPitch(fpVariable);
  font->SetSize(9);
  // The gauge does not listen to its font: an attribute set on the object itself shows at the
  // next paint, whatever causes it. Only a font given whole to SetFont repaints at once, and a
  // form file's font attributes, set one by one while it loads, repaint nothing.
  auto fore = std::make_unique<TBitmap>();
  auto back = std::make_unique<TBitmap>();
  FKind = kDefaultKind;
  FForeColor = ColorOf(0xF59D46);
  FForeTextColor = clWhite;
  FBackColor = ColorOf(0xE0E0E0);
  FBackTextColor = clBlack;
  FBevelLTColor = kBevelDark;
  FBevelRBColor = kBevelLight;
  FBevelWidth = kDefaultBevelWidth;
  FBevelSelect = kDefaultBevelSelect;
  FMinValue = kDefaultMinValue;
  FMaxValue = 100;
  FProgress = kDefaultProgress;
  FPercentFont = font.release();
  FForeImage = fore.release();
  FBackImage = back.release();
}

TUserColorGauge::~TUserColorGauge() {
  delete FPercentFont;
  delete FForeImage;
  delete FBackImage;
}

void TUserColorGauge::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_CREATE: {
      TWMCreate m(message);
      DoCreate(m);
      break;
    }
    case WM_ERASEBKGND: {
      TWMEraseBkgnd m(message);
      EraseBackground(m);
      break;
    }
    default:
      TCustomControl::Dispatch(message);
  }
}

void TUserColorGauge::DoCreate(TWMCreate&) {}

void TUserColorGauge::EraseBackground(TWMEraseBkgnd&) {}

void TUserColorGauge::RangeError(std::int64_t low, std::int64_t high) {
  MessageDlg("Value must be between " + std::to_string(low) + " and " + std::to_string(high),
             mtError, {mbOK}, 0);
}

void TUserColorGauge::SetKind(TUserColorGaugeKind v) {
  if (v == FKind) return;
  FKind = v;
  Refresh();
}

void TUserColorGauge::SetMaxValue(std::int32_t v) {
  if (std::int64_t{v} < std::int64_t{FMinValue} + 1) {
    RangeError(std::int64_t{FMinValue} + 1, kHighestMaximum);
    return;
  }
  if (v == FMaxValue) return;
  FMaxValue = v;
  Refresh();
  NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
}

void TUserColorGauge::SetMinValue(std::int32_t v) {
  if (v < kLowestMinimum || std::int64_t{v} > std::int64_t{FMaxValue} - 1) {
    RangeError(kLowestMinimum, std::int64_t{FMaxValue} - 1);
    return;
  }
  if (v == FMinValue) return;
  FMinValue = v;
  Refresh();
  NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
}

void TUserColorGauge::SetProgress(std::int32_t v) {
  if (v > FMaxValue) v = FMaxValue;
  if (v < FMinValue) v = FMinValue;
  if (v == FProgress) return;
  FProgress = v;
  Refresh();
  NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
}

// A reader hears the progress as the bar shows it: a value in the range, read-only, with the
// percentage the gauge draws as its text.
void TUserColorGauge::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::ProgressBar;
  d.States |= asReadOnly | (FKind == ucgkVerticalBar ? asVertical : asHorizontal);
}

bool TUserColorGauge::AccessibleValue(TAccessibleValue& v) const {
  v.Minimum = FMinValue;
  v.Maximum = FMaxValue;
  v.Current = FProgress;
  v.Step = 1;
  v.Text = std::string(TPercentText(GaugePercent(FProgress, FMinValue, FMaxValue)).View());
  return true;
}

void TUserColorGauge::SetColorField(TColor& field, TColor v) {
  if (v == field) return;
  field = v;
  Refresh();
}

void TUserColorGauge::SetForeColor(TColor v) { SetColorField(FForeColor, v); }
void TUserColorGauge::SetForeTextColor(TColor v) { SetColorField(FForeTextColor, v); }
void TUserColorGauge::SetBackColor(TColor v) { SetColorField(FBackColor, v); }
void TUserColorGauge::SetBackTextColor(TColor v) { SetColorField(FBackTextColor, v); }
void TUserColorGauge::SetBevelLTColor(TColor v) { SetColorField(FBevelLTColor, v); }
void TUserColorGauge::SetBevelRBColor(TColor v) { SetColorField(FBevelRBColor, v); }

void TUserColorGauge::SetBevelWidth(std::int32_t v) {
  if (v < 0 || v > 1) {
    RangeError(0, 1);
    return;
  }
  if (v == FBevelWidth) return;
  FBevelWidth = v;
  Refresh();
}

void TUserColorGauge::SetBevelSelect(TUserColorBevelSelect v) {
  switch (v) {
    case ucbsInner:
      FBevelWidth = 1;
      FBevelLTColor = kBevelDark;
      FBevelRBColor = kBevelLight;
      Refresh();
      break;
    case ucbsOuter:
      FBevelWidth = 1;
      FBevelLTColor = kBevelLight;
      FBevelRBColor = kBevelDark;
      Refresh();
      break;
    case ucbsColorReverse:
      if (FBevelWidth != 1) break;
      std::swap(FBevelLTColor, FBevelRBColor);
      Refresh();
      break;
    case Select:
      break;
  }
}

void TUserColorGauge::SetFont(const TFont* f) {
  FPercentFont->Assign(f);
  Refresh();
}

void TUserColorGauge::Paint() {
  TCanvas& canvas = *Canvas();
  const std::int32_t w = Width();
  const std::int32_t h = Height();
  const std::int32_t b = FBevelWidth;
  const std::int32_t iw = w - 2 * b;
  const std::int32_t ih = h - 2 * b;

  // A control no wider or higher than its bevel has no inner area, and nothing is drawn inside
  // the bevel.
  if (iw > 0 && ih > 0) {
    const std::int64_t p = GaugePercent(FProgress, FMinValue, FMaxValue);
    const TPercentText text(p);
    const std::string_view t = text.View();
    // A progress left outside the range by a narrowed minimum or maximum gives a percentage
    // outside 0 .. 100. The text shows it as computed, while the bar is drawn with its extent
    // held to 0 .. iw (0 .. ih): empty below the range, full above it, so that no copy reads
    // or writes outside the bitmaps or the control.
    const bool horizontal = FKind == ucgkHorizontalBar;
    const std::int32_t fw = horizontal ? FillExtent(iw, p) : iw;
    const std::int32_t fh = horizontal ? ih : FillExtent(ih, p);
    const TRect r = Rect(0, 0, iw, ih);

    FForeImage->SetWidth(iw);
    FForeImage->SetHeight(ih);
    FBackImage->SetWidth(iw);
    FBackImage->SetHeight(ih);
    TCanvas& fore = *FForeImage->Canvas();
    TCanvas& back = *FBackImage->Canvas();
    fore.Brush()->SetColor(FForeColor);
    fore.FillRect(r);
    back.Brush()->SetColor(FBackColor);
    back.FillRect(r);

    fore.SetFont(FPercentFont);
    back.SetFont(FPercentFont);
    const TSize extent = fore.TextExtent(t);
    const TPoint at = TextPosition(r, extent);

    fore.SetFont(FPercentFont);
    fore.Font()->SetColor(FForeTextColor);
    fore.TextRect(r, at.X, at.Y, t);
    back.SetFont(FPercentFont);
    back.Font()->SetColor(FBackTextColor);
    back.TextRect(r, at.X, at.Y, t);

    const HDC dc = canvas.Handle();
    if (horizontal) {
      BitBlt(dc, b, b, fw, fh, fore.Handle(), 0, 0, SRCCOPY);
      BitBlt(dc, b + fw, b, iw - fw, fh, back.Handle(), fw, 0, SRCCOPY);
    } else {
      BitBlt(dc, b, b + ih - fh, iw, fh, fore.Handle(), 0, ih - fh, SRCCOPY);
      BitBlt(dc, b, b, iw, ih - fh, back.Handle(), 0, 0, SRCCOPY);
    }
  }

  if (b == 1) {
    TPen& pen = *canvas.Pen();
    pen.SetStyle(psSolid);
    pen.SetWidth(1);
    pen.SetColor(FBevelLTColor);
    canvas.MoveTo(0, h - 1);
    canvas.LineTo(0, 0);
    canvas.LineTo(w - 1, 0);
    pen.SetColor(FBevelRBColor);
    canvas.LineTo(w - 1, h - 1);
    canvas.LineTo(-1, h - 1);
  }
}

void Register() { RegisterComponents("Samples", {&TUserColorGauge::ClassInfo()}); }

}  // namespace uUserColorGauge

void uUserColorGauge_Register() { uUserColorGauge::Register(); }

void InstallUserColorGauge() { RegisterClass(uUserColorGauge::TUserColorGauge::ClassInfo()); }
