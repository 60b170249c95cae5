#include "TrackBar.h"

#include <algorithm>
#include <cmath>

#include "core/MulDiv.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/Application.h"
#include "ui/DestroyWatch.h"
#include "ui/InheritedProps.h"
#include "ui/StyleFrames.h"

PUBLISH_CLASS(
    TTrackBar, TCustomControl,
    PROPERTIES(InheritedProps<Self, ipEnabled, ipTabOrder, ipTabStop, ipVisible>(),
               // Max and Min come before Position, so that a stored position is applied to the
               // stored range and not clamped into the default one.
               Prop<&Self::Frequency, &Self::SetFrequency>("Frequency", kDefaultFrequency),
               Prop<&Self::LineSize, &Self::SetLineSize>("LineSize", kDefaultLineSize),
               Prop<&Self::Max, &Self::SetMax>("Max", kDefaultMax),
               Prop<&Self::Min, &Self::SetMin>("Min", kDefaultMin),
               Prop<&Self::Orientation, &Self::SetOrientation>("Orientation", kDefaultOrientation),
               Prop<&Self::PageSize, &Self::SetPageSize>("PageSize", kDefaultPageSize),
               Prop<&Self::Position, &Self::SetPosition>("Position", kDefaultPosition),
               Prop<&Self::SelEnd, &Self::SetSelEnd>("SelEnd", kDefaultSelEnd),
               Prop<&Self::SelStart, &Self::SetSelStart>("SelStart", kDefaultSelStart),
               Prop<&Self::SliderVisible, &Self::SetSliderVisible>("SliderVisible",
                                                                   kDefaultSliderVisible),
               Prop<&Self::ThumbLength, &Self::SetThumbLength>("ThumbLength", kDefaultThumbLength),
               Prop<&Self::TickMarks, &Self::SetTickMarks>("TickMarks", kDefaultTickMarks),
               Prop<&Self::TickStyle, &Self::SetTickStyle>("TickStyle", kDefaultTickStyle),
               EventProp<&Self::OnChange>("OnChange")))

namespace {

// The free pixels at each end of the axis, and the sizes across it: the marks, the gap between
// them and the thumb, and the sunken channel.
constexpr std::int32_t kEndMargin = 8;
constexpr std::int32_t kTickLength = 3;
constexpr std::int32_t kTickGap = 2;
constexpr std::int32_t kChannelBreadth = 6;
constexpr std::uint32_t kRepeatTimer = 1;
constexpr std::int64_t kWheelNotch = 120;

// A rectangle given along and across the axis, turned into client coordinates.
TRect AxisRect(bool vertical, std::int32_t along, std::int32_t alongEnd, std::int32_t across,
               std::int32_t acrossEnd) {
  return vertical ? TRect{across, along, acrossEnd, alongEnd}
                  : TRect{along, across, alongEnd, acrossEnd};
}

}  // namespace

TTrackBar::TTrackBar(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(clBtnFace);
  FControlStyle = {csCaptureMouse, csOpaque};
  SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetOrientation(TTrackBarOrientation v) {
  if (v == FOrientation) return;
  FOrientation = v;
  Invalidate();
}

std::int32_t TTrackBar::Clamped(std::int32_t v) const { return std::clamp(v, FMin, RangeMax()); }

void TTrackBar::ApplyRange(std::int32_t min, std::int32_t max, std::int32_t position) {
  FMin = min;
  FMax = max;
  const std::int32_t old = FPosition;
  FPosition = Clamped(position);
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
  if (FPosition != old && OnChange) OnChange(this);
}

void TTrackBar::SetMin(std::int32_t v) {
  if (v != FMin) ApplyRange(v, FMax, FPosition);
}

void TTrackBar::SetMax(std::int32_t v) {
  if (v != FMax) ApplyRange(FMin, v, FPosition);
}

void TTrackBar::SetPosition(std::int32_t v) {
  if (v != FPosition) ApplyRange(FMin, FMax, v);
}

void TTrackBar::SetFrequency(std::int32_t v) {
  if (v == FFrequency) return;
  FFrequency = v;
  Invalidate();
}

void TTrackBar::SetThumbLength(std::int32_t v) {
  v = std::clamp(v, 0, kMaxThumbLength);
  if (v == FThumbLength) return;
  FThumbLength = v;
  Invalidate();
}

void TTrackBar::SetSelStart(std::int32_t v) {
  if (v == FSelStart) return;
  FSelStart = v;
  Invalidate();
}

void TTrackBar::SetSelEnd(std::int32_t v) {
  if (v == FSelEnd) return;
  FSelEnd = v;
  Invalidate();
}

void TTrackBar::SetSliderVisible(bool v) {
  if (v == FSliderVisible) return;
  FSliderVisible = v;
  Invalidate();
}

void TTrackBar::SetTickMarks(TTickMark v) {
  if (v == FTickMarks) return;
  FTickMarks = v;
  Invalidate();
}

void TTrackBar::SetTickStyle(TTickStyle v) {
  if (v == FTickStyle) return;
  FTickStyle = v;
  Invalidate();
}

void TTrackBar::SetTick(std::int32_t value) {
  if (FTicks.insert(value).second && FTickStyle == tsManual) Invalidate();
}

void TTrackBar::ClearTicks() {
  if (FTicks.empty()) return;
  FTicks.clear();
  if (FTickStyle == tsManual) Invalidate();
}

void TTrackBar::ChangeScale(std::int32_t multiplier, std::int32_t divisor) {
  // The thumb is a size like any other, so a scaled bar keeps its proportions.
  if (multiplier != divisor && divisor != 0)
    FThumbLength = std::clamp(MulDiv(FThumbLength, multiplier, divisor), 0, kMaxThumbLength);
  TCustomControl::ChangeScale(multiplier, divisor);
}

TTrackBarLayout TTrackBar::Layout() const {
  const bool vertical = FOrientation == trVertical;
  const TRect client = ClientRect();
  const std::int32_t length = vertical ? client.Height() : client.Width();
  const std::int32_t breadth = vertical ? client.Width() : client.Height();

  TTrackBarLayout l;
  const bool ticks = FTickStyle != tsNone;
  const bool before = ticks && FTickMarks != tmBottomRight;
  const bool after = ticks && FTickMarks != tmTopLeft;
  if (FTickMarks == tmBoth)
    l.Shape = tsBoth;
  else if (FTickMarks == tmBottomRight)
    l.Shape = vertical ? tsPointRight : tsPointDown;
  else
    l.Shape = vertical ? tsPointLeft : tsPointUp;

  // Along the axis the thumb is half its length plus one: odd, so that its point and its
  // centre fall on a pixel.
  const std::int32_t thumbAlong = FThumbLength / 2 + 1;
  l.Metrics.Min = FMin;
  l.Metrics.Max = FMax;
  l.Metrics.Start = kEndMargin;
  l.Metrics.Length = std::max(length - 2 * kEndMargin, 0);
  l.Metrics.Thumb = thumbAlong;

  // Across the axis the marks and the thumb are centred as one block.
  const std::int32_t band = kTickGap + kTickLength;
  const std::int32_t block = FThumbLength + (before ? band : 0) + (after ? band : 0);
  const std::int32_t thumbTop = std::max((breadth - block) / 2, 0) + (before ? band : 0);
  const std::int32_t thumbBottom = thumbTop + FThumbLength;

  // The channel runs through the middle of the thumb's flat body, leaving out its point.
  const std::int32_t point = l.Shape == tsBoth ? 0 : (thumbAlong - 1) / 2;
  const std::int32_t bodyTop =
      (l.Shape == tsPointUp || l.Shape == tsPointLeft) ? thumbTop + point : thumbTop;
  const std::int32_t channelTop = bodyTop + (FThumbLength - point - kChannelBreadth) / 2;
  const std::int32_t start = l.Metrics.Start, end = start + l.Metrics.Length;
  l.Channel = AxisRect(vertical, start, end, channelTop, channelTop + kChannelBreadth);

  const std::int32_t at = TrackThumbPosition(l.Metrics, FPosition);
  l.Thumb = AxisRect(vertical, at, at + thumbAlong, thumbTop, thumbBottom);
  if (before) l.TicksBefore = AxisRect(vertical, start, end, thumbTop - band, thumbTop - kTickGap);
  if (after)
    l.TicksAfter = AxisRect(vertical, start, end, thumbBottom + kTickGap, thumbBottom + band);
  return l;
}

void TTrackBar::AppendTicks(std::vector<std::int32_t>& out, const TTrackMetrics& m) const {
  const std::int32_t hi = RangeMax();
  const std::int64_t span = std::int64_t{hi} - FMin;
  // A mark at every value would put several on one pixel once the values outnumber the
  // pixels; then every pixel between the ends carries one, and the work stays bounded by
  // the bar's length whatever the range.
  const std::int64_t step = FFrequency > 0 ? FFrequency : 0;
  if (FTickStyle == tsAuto && step > 0 && span / step >= m.Length) {
    for (std::int32_t p = TrackTickPosition(m, FMin); p <= TrackTickPosition(m, hi); ++p)
      out.push_back(p);
    return;
  }
  out.push_back(TrackTickPosition(m, FMin));
  if (FTickStyle == tsAuto && step > 0)
    for (std::int64_t v = FMin + step; v < hi; v += step)
      out.push_back(TrackTickPosition(m, static_cast<std::int32_t>(v)));
  if (FTickStyle == tsManual)
    for (auto it = FTicks.upper_bound(FMin); it != FTicks.end() && *it < hi; ++it)
      out.push_back(TrackTickPosition(m, *it));
  if (hi != FMin) out.push_back(TrackTickPosition(m, hi));
  // Manual marks may share a pixel.
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<std::int32_t> TTrackBar::TickPositions() const {
  std::vector<std::int32_t> out;
  if (FTickStyle != tsNone) AppendTicks(out, Layout().Metrics);
  return out;
}

void TTrackBar::Paint() {
  TCanvas& canvas = *Canvas();
  const TTrackBarLayout l = Layout();
  const bool vertical = FOrientation == trVertical;
  {
    TStyleToolSaver saver(canvas);
    FillSolid(canvas, ClientRect(), Color());
  }
  DrawTrackChannel(canvas, l.Channel);
  const bool selection = FSelEnd > FSelStart;
  const std::int32_t selFrom = TrackTickPosition(l.Metrics, FSelStart);
  const std::int32_t selTo = TrackTickPosition(l.Metrics, FSelEnd);
  if (selection) {
    // The selection fills the groove between the centres of the thumb at its two ends.
    const TRect groove = InsetRect(l.Channel, 2);
    const std::int32_t b = ClampToInt32(std::int64_t{selTo} + 1);
    const TRect sel = vertical ? TRect{groove.Left, selFrom, groove.Right, b}
                               : TRect{selFrom, groove.Top, b, groove.Bottom};
    TStyleToolSaver saver(canvas);
    FillSolid(canvas, IntersectRect(sel, groove), clHighlight);
  }
  if (FTickStyle != tsNone) {
    FTickScratch.clear();
    AppendTicks(FTickScratch, l.Metrics);
    // The selection's marks belong to the scale: they stand in the bands of the ticks, so a bar
    // without ticks shows its selection in the channel only.
    if (!l.TicksBefore.IsEmpty()) {
      DrawTickMarks(canvas, l.TicksBefore, FTickScratch, vertical);
      if (selection) DrawSelectionMarks(canvas, l.TicksBefore, selFrom, selTo, vertical, true);
    }
    if (!l.TicksAfter.IsEmpty()) {
      DrawTickMarks(canvas, l.TicksAfter, FTickScratch, vertical);
      if (selection) DrawSelectionMarks(canvas, l.TicksAfter, selFrom, selTo, vertical, false);
    }
  }
  if (FSliderVisible) {
    const TStyleState state = !Enabled()                ? ssDisabled
                              : FTracking == tkDragging ? ssPressed
                                                        : ssNormal;
    DrawTrackThumb(canvas, l.Thumb, l.Shape, state);
  }
  if (Focused() && Enabled()) DrawFocusRect(canvas, ClientRect());
}

void TTrackBar::Scroll(std::int32_t value) {
  value = Clamped(value);
  if (value != FPosition) {
    // Only the thumb moves: its old and its new place are painted again, and nothing else.
    const TRect before = Layout().Thumb;
    FPosition = value;
    if (HandleAllocated()) {
      InvalidateRect(before);
      InvalidateRect(Layout().Thumb);
      Update();
    }
    NotifyAccessible(*this, TAccessibleEventKind::ValueChanged);
  }
  if (OnChange) OnChange(this);
}

void TTrackBar::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::Slider;
  d.States |= FOrientation == trHorizontal ? asHorizontal : asVertical;
}

bool TTrackBar::AccessibleValue(TAccessibleValue& v) const {
  v.Minimum = FMin;
  v.Maximum = RangeMax();
  v.Current = FPosition;
  v.Step = FLineSize > 0 ? FLineSize : 1;
  v.Settable = Enabled();
  return true;
}

bool TTrackBar::SetAccessibleValue(double v) {
  if (!Enabled() || !(v == v)) return false;  // a disabled bar, or not a number
  const double clamped = std::clamp(v, static_cast<double>(FMin), static_cast<double>(RangeMax()));
  Scroll(static_cast<std::int32_t>(std::lround(clamped)));
  return true;
}

void TTrackBar::KeyDown(std::uint16_t& key, TShiftState shift) {
  std::int64_t target;
  switch (key) {
    case vk::Left:
    case vk::Up:
      target = std::int64_t{FPosition} - FLineSize;
      break;
    case vk::Right:
    case vk::Down:
      target = std::int64_t{FPosition} + FLineSize;
      break;
    case vk::Prior:
      target = std::int64_t{FPosition} - FPageSize;
      break;
    case vk::Next:
      target = std::int64_t{FPosition} + FPageSize;
      break;
    case vk::Home:
      target = FMin;
      break;
    case vk::End:
      target = RangeMax();
      break;
    default:
      return;
  }
  FKeyDown = key;
  key = 0;
  // A key that cannot move the thumb (at the end it points to) reports only its release.
  const std::int32_t next = Clamped(ClampToInt32(target));
  if (next != FPosition) Scroll(next);
}

void TTrackBar::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (key == 0 || key != FKeyDown) return;
  FKeyDown = 0;
  key = 0;
  Scroll(FPosition);
}

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft || FTracking != tkNone) return;
  const TTrackBarLayout l = Layout();
  const std::int32_t p = Along(x, y);
  const std::int32_t at = TrackThumbPosition(l.Metrics, FPosition);
  const std::int32_t centre = at + l.Metrics.Thumb / 2;
  if (p >= at && p < at + l.Metrics.Thumb) {
    FTracking = tkDragging;
    FGrabOffset = p - centre;
    Repaint();
    return;
  }
  FTracking = tkPaging;
  FPointer = p;
  FPageSign = p < centre ? -1 : 1;
  TDestroyWatch watch(this);
  if (!PageTowardPointer()) return;
  if (watch.Destroyed() || FTracking != tkPaging) return;
  Application->SetTimer(this, kRepeatTimer, kRepeatDelayMs);
}

bool TTrackBar::PageTowardPointer() {
  const std::int32_t next = TrackPageStep(Layout().Metrics, FPosition, FPointer, FPageSize);
  if (next == FPosition || (next < FPosition) != (FPageSign < 0)) return false;
  Scroll(next);
  return true;
}

void TTrackBar::WMTimer(TWMTimer& m) {
  if (m.TimerID != kRepeatTimer) return;
  if (FTracking != tkPaging) {
    Application->KillTimer(this, kRepeatTimer);
    return;
  }
  // The first repeat comes after the longer delay; from then on at the steady rate.
  Application->SetTimer(this, kRepeatTimer, kRepeatIntervalMs);
  TDestroyWatch watch(this);
  if (!PageTowardPointer()) {
    Application->KillTimer(this, kRepeatTimer);
    return;
  }
  if (!watch.Destroyed() && FTracking != tkPaging) Application->KillTimer(this, kRepeatTimer);
}

void TTrackBar::WMCancelMode(TMessage&) {
  if (FTracking != tkNone) StopTracking(true);
}

void TTrackBar::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  const std::int32_t p = Along(x, y);
  if (FTracking == tkPaging) {
    FPointer = p;
  } else if (FTracking == tkDragging) {
    const std::int32_t v =
        TrackValueFromPoint(Layout().Metrics, ClampToInt32(std::int64_t{p} - FGrabOffset));
    if (v != FPosition) Scroll(v);
  }
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft && FTracking != tkNone) StopTracking(true);
}

void TTrackBar::StopTracking(bool notify) {
  const bool dragged = FTracking == tkDragging;
  FTracking = tkNone;
  Application->KillTimer(this, kRepeatTimer);
  TDestroyWatch watch(this);
  if (notify) Scroll(FPosition);
  if (dragged && !watch.Destroyed()) Repaint();
}

bool TTrackBar::DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) {
  // A notch (120) away from the user moves toward Min, up or left, as a scroll bar's wheel
  // does. Finer wheels send parts of a notch, which add up until they make one. The notches of
  // one event make one step, so a burst of them costs one repaint.
  FWheelDelta += wheelDelta;
  const std::int64_t notches = FWheelDelta / kWheelNotch;
  FWheelDelta %= kWheelNotch;
  const std::int32_t next = Clamped(ClampToInt32(FPosition - notches * FLineSize));
  if (next != FPosition) Scroll(next);
  return true;
}

void TTrackBar::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TTrackBar::DoExit() {
  FKeyDown = 0;
  Invalidate();
  TDestroyWatch watch(this);
  if (FTracking != tkNone) StopTracking(true);
  if (!watch.Destroyed()) TCustomControl::DoExit();
}
