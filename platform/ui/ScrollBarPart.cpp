/*
 * Keeps a scroll bar's range, page and position, and turns its bounds into the one-axis
 * TScrollMetrics that every hit test, paint and move goes through. A press picks a part with
 * PartAt and holds it in FPressed, with the pointer in FPointer. MouseMove updates the pointer,
 * Repeat and Step act on the held part, and MouseUp clears it. Every mouse-driven change passes
 * MoveTo, which clamps the position and calls OnScroll; SetRange and SetPosition clamp without
 * calling it.
 */
#include "ScrollBarPart.h"

#include <algorithm>

#include "ui/StyleScroll.h"

// The fields are set before the clamp because MaxPosition reads them through Metrics. A position
// moved by the clamp here reaches no OnScroll.
void TScrollBarPart::SetRange(std::int32_t min, std::int32_t max, std::int32_t page) {
  FMin = min;
  FMax = std::max(max, min);
  FPage = std::max(page, 0);
  FPosition = std::clamp(FPosition, FMin, MaxPosition());
}

void TScrollBarPart::SetPosition(std::int32_t v) { FPosition = std::clamp(v, FMin, MaxPosition()); }

TScrollMetrics TScrollBarPart::Metrics() const {
  const bool horizontal = FKind == sbHorizontal;
  const std::int32_t length = horizontal ? FBounds.Width() : FBounds.Height();
  const std::int32_t breadth = horizontal ? FBounds.Height() : FBounds.Width();
  // Arrows are square, but share a bar too short for two squares.
  const std::int32_t arrow = std::min(breadth, length / 2);
  TScrollMetrics m;
  m.Min = FMin;
  m.Max = FMax;
  m.Page = FPage;
  // Example: a horizontal bar 100 wide and 16 high gets 16-pixel arrows and a 68-pixel track from
  // Left + 16. One only 20 wide gets 10-pixel arrows and a track of 0, so it has no thumb.
  // MinThumb keeps its default.
  m.Start = (horizontal ? FBounds.Left : FBounds.Top) + arrow;
  m.Length = std::max(length - 2 * arrow, 0);
  m.Breadth = breadth;
  return m;
}

TRect TScrollBarPart::AxisRect(std::int32_t from, std::int32_t to) const {
  return FKind == sbHorizontal ? TRect{from, FBounds.Top, to, FBounds.Bottom}
                               : TRect{FBounds.Left, from, FBounds.Right, to};
}

void TScrollBarPart::Paint(TCanvas& canvas) const {
  if (FBounds.IsEmpty()) return;
  const TScrollMetrics m = Metrics();
  const bool horizontal = FKind == sbHorizontal;
  const std::int32_t begin = horizontal ? FBounds.Left : FBounds.Top;
  const std::int32_t end = horizontal ? FBounds.Right : FBounds.Bottom;
  const bool enabled = Enabled();
  const auto arrowState = [&](TPart part) {
    // An arrow looks pressed only while it is the held part and the pointer is still over it.
    return !enabled ? ssDisabled : FPressed == part && PartAt(FPointer) == part ? ssPressed : ssNormal;
  };
  DrawScrollArrow(canvas, AxisRect(begin, m.Start), horizontal ? adLeft : adUp,
                  arrowState(kLineBack));
  DrawScrollArrow(canvas, AxisRect(m.Start + m.Length, end), horizontal ? adRight : adDown,
                  arrowState(kLineForward));
  const TRect track = AxisRect(m.Start, m.Start + m.Length);
  DrawScrollTrack(canvas, track, enabled ? ssNormal : ssDisabled);
  // A disabled bar shows arrows and track but no thumb.
  if (!enabled) return;
  const std::int32_t thumb = ScrollThumbSize(m);
  if (thumb <= 0) return;
  const std::int32_t at = ScrollThumbPosition(m, FPosition);
  // While a page press is held over its own side, that side of the track, from the thumb to the
  // track's end, shows pressed.
  if ((FPressed == kPageBack || FPressed == kPageForward) && PartAt(FPointer) == FPressed)
    DrawScrollTrack(canvas,
                    FPressed == kPageBack ? AxisRect(m.Start, at) : AxisRect(at + thumb, m.Start + m.Length),
                    ssPressed);
  DrawScrollThumb(canvas, AxisRect(at, at + thumb));
}

TScrollBarPart::TPart TScrollBarPart::PartAt(TPoint p) const {
  if (!FBounds.Contains(p)) return kNone;
  const TScrollMetrics m = Metrics();
  const std::int32_t a = Along(p);
  // The arrows take everything before and after the track along the axis. Between them, the side
  // of the thumb's leading edge picks the page part, even with no thumb.
  if (a < m.Start) return kLineBack;
  if (a >= m.Start + m.Length) return kLineForward;
  const std::int32_t thumb = ScrollThumbSize(m);
  const std::int32_t at = ScrollThumbPosition(m, FPosition);
  if (thumb > 0 && a >= at && a < at + thumb) return kThumb;
  return a < at ? kPageBack : kPageForward;
}

void TScrollBarPart::MoveTo(std::int32_t position) {
  position = std::clamp(position, FMin, MaxPosition());
  // A move that the clamp cancels, such as a line step at MaxPosition, calls nothing.
  if (position == FPosition) return;
  FPosition = position;
  if (OnScroll) OnScroll(FPosition);
}

// Moves one step for the held part and returns true only when the position changed.
bool TScrollBarPart::Step() {
  const std::int32_t before = FPosition;
  switch (FPressed) {
    case kLineBack:
      MoveTo(FPosition - FLineStep);
      break;
    case kLineForward:
      MoveTo(FPosition + FLineStep);
      break;
    case kPageBack:
    case kPageForward:
      // Paging stops once the thumb reaches the pointer, or when the pointer left the track.
      if (PartAt(FPointer) != FPressed) return false;
      // FPage is the step, which ScrollPageStep turns into 1 when FPage is 0.
      MoveTo(ScrollPageStep(Metrics(), FPosition, Along(FPointer), FPage));
      break;
    default:
      return false;
  }
  return FPosition != before;
}

bool TScrollBarPart::MouseDown(TPoint p, bool& wantsRepeat) {
  wantsRepeat = false;
  const TPart part = PartAt(p);
  if (part == kNone) return false;
  // A press on a disabled bar is swallowed without tracking.
  if (!Enabled()) return true;
  FPressed = part;
  FPointer = p;
  if (part == kThumb) {
    // FGrab keeps the thumb under the same spot of the pointer for the whole drag.
    FGrab = Along(p) - ScrollThumbPosition(Metrics(), FPosition);
    return true;
  }
  // The first step comes with the press itself; the owner's timer calls Repeat for the rest.
  Step();
  wantsRepeat = true;
  return true;
}

void TScrollBarPart::MouseMove(TPoint p) {
  // Stored for every held part, since Repeat, Step and Paint test whether the pointer is still on
  // the pressed part.
  FPointer = p;
  if (FPressed == kThumb) MoveTo(ScrollPositionAtThumb(Metrics(), Along(p) - FGrab));
}

void TScrollBarPart::MouseUp() { FPressed = kNone; }

bool TScrollBarPart::Repeat() {
  if (FPressed == kNone || FPressed == kThumb) return false;
  // A line arrow repeats only while the pointer is still on it.
  if ((FPressed == kLineBack || FPressed == kLineForward) && PartAt(FPointer) != FPressed)
    return true;
  Step();
  return true;
}
