#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "ui/CustomControl.h"
#include "ui/StyleTrack.h"
#include "ui/TrackMetrics.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

PUBLISH_ENUM(TTrackBarOrientation, {"trHorizontal", trHorizontal}, {"trVertical", trVertical})
PUBLISH_ENUM(TTickMark, {"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft},
             {"tmBoth", tmBoth})
PUBLISH_ENUM(TTickStyle, {"tsNone", tsNone}, {"tsAuto", tsAuto}, {"tsManual", tsManual})

// Where the parts of a track bar lie in its client area, for its size and settings.
struct TTrackBarLayout {
  TTrackMetrics Metrics;  // along the axis: the values over the pixels the thumb slides in
  TRect Channel;          // the sunken groove, across the whole travel
  TRect Thumb;            // the thumb at the current position
  TRect TicksBefore;      // the band of the marks above or left of the thumb (empty if none)
  TRect TicksAfter;       // the band below or right of it (empty if none)
  TThumbShape Shape = tsBoth;
};

// A slider over the values Min .. Max. Keys move it by LineSize (arrows) and PageSize (Page Up,
// Page Down) or to its ends (Home, End); a press beside the thumb pages toward the pointer and
// repeats while the button is held; the thumb can be dragged; the wheel moves it a line a notch.
// Every scroll step, and the end of each gesture, raises OnChange after the new position is in
// place, so a handler reads the position the bar shows.
class TTrackBar : public TCustomControl {
  DECLARE_CLASS(TTrackBar)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TTrackBarOrientation kDefaultOrientation = trHorizontal;
  static constexpr std::int32_t kDefaultMin = 0;
  static constexpr std::int32_t kDefaultMax = 10;
  static constexpr std::int32_t kDefaultPosition = 0;
  static constexpr std::int32_t kDefaultFrequency = 1;
  static constexpr std::int32_t kDefaultLineSize = 1;
  static constexpr std::int32_t kDefaultPageSize = 2;
  static constexpr std::int32_t kDefaultThumbLength = 20;
  static constexpr std::int32_t kMaxThumbLength = 0xFFFF;
  static constexpr std::int32_t kDefaultSelStart = 0;
  static constexpr std::int32_t kDefaultSelEnd = 0;
  static constexpr bool kDefaultSliderVisible = true;
  static constexpr TTickMark kDefaultTickMarks = tmBottomRight;
  static constexpr TTickStyle kDefaultTickStyle = tsAuto;

  // The press-and-hold timings of a page step: the first repeat, then each one after it.
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

  explicit TTrackBar(TComponent* owner);
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleValue(TAccessibleValue& v) const override;
  // Moves the thumb as a scroll notification does, raising OnChange.
  bool SetAccessibleValue(double v) override;

  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation v);
  // Min and Max are kept as set, so a form file may give them in either order; while Max is
  // below Min the range is the one value Min.
  std::int32_t Min() const { return FMin; }
  void SetMin(std::int32_t v);
  std::int32_t Max() const { return FMax; }
  void SetMax(std::int32_t v);
  // Always within the range.
  std::int32_t Position() const { return FPosition; }
  void SetPosition(std::int32_t v);
  std::int32_t Frequency() const { return FFrequency; }
  void SetFrequency(std::int32_t v);
  std::int32_t LineSize() const { return FLineSize; }
  void SetLineSize(std::int32_t v) { FLineSize = v; }
  std::int32_t PageSize() const { return FPageSize; }
  void SetPageSize(std::int32_t v) { FPageSize = v; }
  // The thumb's extent across the axis, 0 to kMaxThumbLength (a longer one is cut to it, which
  // keeps every sum of the layout within range); along the axis it is half as long, plus one.
  std::int32_t ThumbLength() const { return FThumbLength; }
  void SetThumbLength(std::int32_t v);
  // The selection, shown while SelEnd is above SelStart: the groove is filled between the two
  // values, and each tick band marks both ends with a small triangle (a bar without ticks has no
  // band for them).
  std::int32_t SelStart() const { return FSelStart; }
  void SetSelStart(std::int32_t v);
  std::int32_t SelEnd() const { return FSelEnd; }
  void SetSelEnd(std::int32_t v);
  bool SliderVisible() const { return FSliderVisible; }
  void SetSliderVisible(bool v);
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark v);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle v);
  // A mark of its own at a value, shown with tsManual (the ends always have one).
  void SetTick(std::int32_t value);
  void ClearTicks();

  TNotifyEvent OnChange;

  TTrackBarLayout Layout() const;
  // The pixels along the axis where tick marks stand, in increasing order.
  std::vector<std::int32_t> TickPositions() const;

  void ChangeScale(std::int32_t multiplier, std::int32_t divisor) override;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_WANTARROWS; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyUp(std::uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  bool DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) override;
  void WMTimer(TWMTimer& m) override;
  // The window lost the keyboard: a drag or a paging held by the mouse ends where it is, since
  // the button's release may never reach this window.
  void WMCancelMode(TMessage& m) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  enum TTracking { tkNone, tkPaging, tkDragging };

  std::int32_t RangeMax() const { return FMax < FMin ? FMin : FMax; }
  std::int32_t Clamped(std::int32_t v) const;
  // The coordinate of a client point along the axis.
  std::int32_t Along(std::int32_t x, std::int32_t y) const {
    return FOrientation == trHorizontal ? x : y;
  }
  // Puts the range and position in place, repainting and raising OnChange when the position
  // moved.
  void ApplyRange(std::int32_t min, std::int32_t max, std::int32_t position);
  // One scroll notification: moves to value (clamped) and raises OnChange, moved or not.
  void Scroll(std::int32_t value);
  // The next page step toward the pointer, in the direction the press started; false when the
  // thumb has reached the pointer.
  bool PageTowardPointer();
  void StopTracking(bool notify);
  void AppendTicks(std::vector<std::int32_t>& out, const TTrackMetrics& m) const;

  TTrackBarOrientation FOrientation = kDefaultOrientation;
  std::int32_t FMin = kDefaultMin;
  std::int32_t FMax = kDefaultMax;
  std::int32_t FPosition = kDefaultPosition;
  std::int32_t FFrequency = kDefaultFrequency;
  std::int32_t FLineSize = kDefaultLineSize;
  std::int32_t FPageSize = kDefaultPageSize;
  std::int32_t FThumbLength = kDefaultThumbLength;
  std::int32_t FSelStart = kDefaultSelStart;
  std::int32_t FSelEnd = kDefaultSelEnd;
  bool FSliderVisible = kDefaultSliderVisible;
  TTickMark FTickMarks = kDefaultTickMarks;
  TTickStyle FTickStyle = kDefaultTickStyle;
  std::set<std::int32_t> FTicks;

  TTracking FTracking = tkNone;
  std::int32_t FPointer = 0;     // the pointer along the axis while paging
  std::int32_t FPageSign = 0;    // +1 or -1: the direction a press beside the thumb pages
  std::int32_t FGrabOffset = 0;  // the pointer's distance from the thumb's centre while dragging
  std::int64_t FWheelDelta = 0;  // the part of a notch the wheel has turned so far
  std::uint16_t FKeyDown = 0;    // the moving key held, whose release ends the step
  std::vector<std::int32_t> FTickScratch;  // reused by Paint, so painting allocates once
};
