/*
 * A graphic control that shows a progress value within a minimum and maximum as a horizontal or
 * vertical bar, a pie, a needle or a plain background, optionally with its percentage written over
 * it. Each paint builds the whole picture in an off-screen bitmap and copies it to the canvas in
 * one step. The setters keep the minimum at most the maximum and the progress clamped between
 * them, repaint only when the shown percentage changes, and tell accessibility listeners of any
 * value change. The percentage text is drawn white on black into a mask, kept while the text and
 * font stay the same, and its coverage inverts the picture beneath.
 */
#include "CGauge.h"

#include <algorithm>
#include <string>

#include "CGaugeMetrics.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/InheritedProps.h"
#include "ui/StyleFrames.h"

namespace {

// For each row of a white-on-black mask, the first and last column with any coverage; first is
// past last where the row has none.
std::vector<std::pair<std::int32_t, std::int32_t>> CGaugeCoveredSpans(const TBitmap& mask) {
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  spans.reserve(static_cast<std::size_t>(mask.Height()));
  for (std::int32_t y = 0; y < mask.Height(); ++y) {
    const std::uint32_t* row = mask.ScanLine(y);
    // Only the green byte is tested, since white on black gives each channel the same value. For a
    // blank row of width 10, first climbs to 10 and last stays 9, giving the pair (10, 9).
    std::int32_t first = 0, last = mask.Width() - 1;
    while (first <= last && (row[first] & 0xFF00) == 0) ++first;
    while (last >= first && (row[last] & 0xFF00) == 0) --last;
    spans.emplace_back(first, last);
  }
  return spans;
}

}  // namespace

PUBLISH_CLASS(
    TCGauge, TGraphicControl,
    PROPERTIES(InheritedProps<Self, ipEnabled, ipFont, ipParentFont, ipVisible>(),
               Prop<&Self::Kind, &Self::SetKind>("Kind", kDefaultKind),
               Prop<&Self::BackColor, &Self::SetBackColor>("BackColor", kDefaultBackColor),
               Prop<&Self::BorderStyle, &Self::SetBorderStyle>("BorderStyle", kDefaultBorderStyle),
               Prop<&Self::ForeColor, &Self::SetForeColor>("ForeColor", kDefaultForeColor),
               Prop<&Self::MinValue, &Self::SetMinValue>("MinValue", kDefaultMinValue),
               Prop<&Self::MaxValue, &Self::SetMaxValue>("MaxValue", kDefaultMaxValue),
               Prop<&Self::Progress, &Self::SetProgress>("Progress", kDefaultProgress),
               Prop<&Self::ShowText, &Self::SetShowText>("ShowText", kDefaultShowText)))

TCGauge::TCGauge(TComponent* owner)
    : TGraphicControl(owner),
      FPicture(std::make_unique<TBitmap>()),
      FTextMask(std::make_unique<TBitmap>()) {
  // Every pixel of the rectangle is painted, so a repaint need not have the parent paint it.
  FControlStyle = {csOpaque};
  SetBounds(0, 0, 100, 100);
}

TCGauge::~TCGauge() = default;

void TCGauge::SetKind(TCGaugeKind v) {
  if (v == FKind) return;
  FKind = v;
  Repaint();
}

void TCGauge::SetBorderStyle(TBorderStyle v) {
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  Repaint();
}

void TCGauge::SetLook(TColor& field, TColor v) {
  if (v == field) return;
  field = v;
  Repaint();
}

void TCGauge::SetForeColor(TColor v) { SetLook(FForeColor, v); }
void TCGauge::SetBackColor(TColor v) { SetLook(FBackColor, v); }

void TCGauge::SetShowText(bool v) {
  if (v == FShowText) return;
  FShowText = v;
  Repaint();
}

void TCGauge::SetRange(std::int32_t minimum, std::int32_t maximum, std::int32_t progress) {
  const std::int32_t before = PercentDone();
  // Computed before the fields change, against the progress as it will be clamped, so a call that
  // alters nothing sends no notification.
  const bool same = minimum == FMinValue && maximum == FMaxValue &&
                    std::clamp(progress, minimum, maximum) == FProgress;
  FMinValue = minimum;
  FMaxValue = maximum;
  FProgress = std::clamp(progress, minimum, maximum);
  // A step too small to move the percentage repaints nothing, yet still notifies accessibility
  // below.
  if (PercentDone() != before) Repaint();
  if (!same) NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
}

void TCGauge::DescribeAccessible(TAccessibleDescription& d) const {
  TGraphicControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::ProgressBar;
  d.States |= asReadOnly | (FKind == gkVerticalBar ? asVertical : asHorizontal);
}

bool TCGauge::AccessibleValue(TAccessibleValue& v) const {
  v.Minimum = FMinValue;
  v.Maximum = FMaxValue;
  v.Current = FProgress;
  v.Step = 1;
  v.Text = std::to_string(PercentDone()) + "%";
  return true;
}

// Moving one end past the other drags the other end along: with 0..100, SetMinValue(150) gives
// 150..150 and the progress clamps to 150.
void TCGauge::SetMinValue(std::int32_t v) { SetRange(v, std::max(v, FMaxValue), FProgress); }
void TCGauge::SetMaxValue(std::int32_t v) { SetRange(std::min(v, FMinValue), v, FProgress); }
void TCGauge::SetProgress(std::int32_t v) { SetRange(FMinValue, FMaxValue, v); }

void TCGauge::AddProgress(std::int32_t delta) {
  // Summed in 64 bits and clamped to the int32 range, so a large delta cannot overflow before
  // SetRange clamps it to the gauge's range.
  const std::int64_t sum = std::int64_t{FProgress} + delta;
  SetProgress(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
}

std::int32_t TCGauge::PercentDone() const { return CGaugePercent(FProgress, FMinValue, FMaxValue); }

void TCGauge::Paint() {
  const std::int32_t w = Width();
  const std::int32_t h = Height();
  // A control with no area paints nothing and leaves the bitmap at its old size.
  if (w <= 0 || h <= 0) return;
  FPicture->SetSize(w, h);
  TCanvas& picture = *FPicture->Canvas();
  TRect inner = Rect(0, 0, w, h);
  if (FBorderStyle == bsSingle) {
    // The single border is flat: one ring that is black on every side.
    DrawFrameRing(picture, inner, clBlack, clBlack);
    // The ring takes one pixel on each side; a control 2 pixels wide or tall then has an empty
    // inside and shows only the border.
    inner = Rect(1, 1, w - 1, h - 1);
  }
  if (!inner.IsEmpty()) {
    const std::int32_t percent = PercentDone();
    PaintPicture(inner, percent);
    if (FShowText) PaintText(inner, percent);
  }
  BitBlt(Canvas()->Handle(), 0, 0, w, h, picture.Handle(), 0, 0, SRCCOPY);
}

void TCGauge::PaintPicture(const TRect& inner, std::int32_t percent) {
  TCanvas& picture = *FPicture->Canvas();
  TBrush& brush = *picture.Brush();
  // A disabled gauge draws its filled part in the button shadow colour, whatever ForeColor is.
  const TColor fore = Enabled() ? FForeColor : clBtnShadow;
  // A bar's two parts are filled side by side, each pixel once: the fills are most of a paint.
  const auto fillTwo = [&](const TRect& foreRect, const TRect& backRect) {
    brush.SetColor(FBackColor);
    picture.FillRect(backRect);
    brush.SetColor(fore);
    picture.FillRect(foreRect);
  };
  switch (FKind) {
    case gkHorizontalBar: {
      // The filled part grows from the left edge; the rest of the inside is background.
      const std::int32_t split = inner.Left + CGaugeFill(inner.Width(), percent);
      fillTwo(Rect(inner.Left, inner.Top, split, inner.Bottom),
              Rect(split, inner.Top, inner.Right, inner.Bottom));
      break;
    }
    case gkVerticalBar: {
      // The filled part grows upwards from the bottom edge.
      const std::int32_t split = inner.Bottom - CGaugeFill(inner.Height(), percent);
      fillTwo(Rect(inner.Left, split, inner.Right, inner.Bottom),
              Rect(inner.Left, inner.Top, inner.Right, split));
      break;
    }
    case gkText:
    case gkPie:
    case gkNeedle:
      brush.SetColor(FBackColor);
      picture.FillRect(inner);
      // The text kind is background only; its percentage comes from PaintText when ShowText is
      // set.
      if (FKind != gkText) PaintShape(inner, percent, ColorToPixel(fore));
      break;
  }
}

void TCGauge::PaintShape(const TRect& inner, std::int32_t percent, std::uint32_t fore) {
  const std::int32_t w = inner.Width();
  const std::int32_t h = inner.Height();
  // The shape gets the inside's size, not the control's, so it fits within the border; its Covers
  // takes coordinates relative to that inside.
  const TCGaugeShape shape(FKind == gkPie ? TCGaugeShape::skPie : TCGaugeShape::skNeedle, w, h,
                           percent);
  for (std::int32_t y = 0; y < h; ++y) {
    std::uint32_t* row = FPicture->ScanLine(inner.Top + y) + inner.Left;
    for (std::int32_t x = 0; x < w; ++x)
      if (shape.Covers(x, y)) row[x] = fore;
  }
}

void TCGauge::PaintText(const TRect& inner, std::int32_t percent) {
  // The coverage comes from the text drawn white on black, so that each pixel's value is how
  // much of it the glyphs cover; the picture beneath is then mixed with its inverse by it.
  const TFont& font = *Font();
  // The key holds the text and every font attribute that changes the glyphs, so a change to any of
  // them draws the mask again.
  TMaskKey key{std::to_string(percent) + "%", font.Name(),    font.Charset(), font.Height(),
               font.PixelsPerInch(),          font.Pitch(),   font.Style()};
  TCanvas& mask = *FTextMask->Canvas();
  // An empty key text marks a mask that is not valid; the key is cleared before each redraw so
  // that a return before drawing cannot leave a stale mask that seems to match.
  const bool drawn = key == FMaskKey && !FMaskKey.Text.empty();
  if (!drawn) {
    mask.SetFont(Font());
    FMaskKey = {};
  }
  const std::string& text = key.Text;
  // A kept mask was sized to the text's extent when drawn, so its size stands in for measuring
  // again.
  const TSize extent =
      drawn ? TSize{FTextMask->Width(), FTextMask->Height()} : mask.TextExtent(text);
  // Centred in the inside; text wider or taller than the inside gets a negative offset and hangs
  // over both sides, clipped by shown.
  const TRect cell = Bounds(inner.Left + (inner.Width() - extent.cx) / 2,
                            inner.Top + (inner.Height() - extent.cy) / 2, extent.cx, extent.cy);
  const TRect shown = IntersectRect(cell, inner);
  // An empty extent returns before the mask is drawn, leaving the key empty so the next paint
  // measures again.
  if (shown.IsEmpty()) return;
  if (!drawn) {
    FTextMask->SetSize(extent.cx, extent.cy);
    mask.Font()->SetColor(clWhite);
    mask.Brush()->SetColor(clBlack);
    mask.TextRect(Rect(0, 0, extent.cx, extent.cy), 0, 0, text);
    FMaskKey = std::move(key);
    // The covered columns of each row are found once per mask, so each paint skips the blank
    // columns around the text.
    FMaskSpans = CGaugeCoveredSpans(*FTextMask);
  }
  const TBitmap& coverage = *FTextMask;
  for (std::int32_t y = shown.Top; y < shown.Bottom; ++y) {
    // shown lies within cell, so y - cell.Top is always a row of the mask.
    const auto [first, last] = FMaskSpans[static_cast<std::size_t>(y - cell.Top)];
    const std::int32_t left = std::max(shown.Left, cell.Left + first);
    // last is inclusive, hence the + 1; a blank row, whose first is past its last, gives left >=
    // right and is skipped.
    const std::int32_t right = std::min(shown.Right, cell.Left + last + 1);
    if (left < right)
      CGaugeInvertRow(FPicture->ScanLine(y) + left,
                      coverage.ScanLine(y - cell.Top) + (left - cell.Left), right - left);
  }
}
