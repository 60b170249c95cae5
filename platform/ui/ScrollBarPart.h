#pragma once

#include <cstdint>
#include <functional>

#include "core/Types.h"
#include "ui/ScrollMetrics.h"

class TCanvas;

enum TScrollBarKind { sbHorizontal, sbVertical };

// A scroll bar that a control draws inside its own client area, with no window of its own: two
// arrow buttons and the track between them with its thumb. A press on an arrow steps a line, a
// press on the track a page toward the pointer, and both repeat while the button is held (the
// owner's timer calls Repeat); the thumb can be dragged. Each change of the position reaches
// OnScroll, which the owner answers by scrolling its content.
class TScrollBarPart {
 public:
  static constexpr std::int32_t kBreadth = 16;
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 60;

  explicit TScrollBarPart(TScrollBarKind kind) : FKind(kind) {}

  TScrollBarKind Kind() const { return FKind; }
  const TRect& Bounds() const { return FBounds; }
  void SetBounds(const TRect& r) { FBounds = r; }
  // The range of positions and the part of it that one view shows; the bar scrolls from Min to
  // Max - Page + 1, and is disabled when the page shows the whole range.
  void SetRange(std::int32_t min, std::int32_t max, std::int32_t page);
  std::int32_t Position() const { return FPosition; }
  void SetPosition(std::int32_t v);  // clamped; no OnScroll
  std::int32_t MaxPosition() const { return ScrollMaxPosition(Metrics()); }
  bool Enabled() const { return FMax - FMin + 1 > FPage; }
  void SetLineStep(std::int32_t v) { FLineStep = v < 1 ? 1 : v; }

  void Paint(TCanvas& canvas) const;

  // A press at p (client coordinates): true when it was on the bar, which then tracks the
  // mouse until MouseUp; wantsRepeat tells the owner to start its repeat timer.
  bool MouseDown(TPoint p, bool& wantsRepeat);
  void MouseMove(TPoint p);
  void MouseUp();
  bool Tracking() const { return FPressed != kNone; }
  // One more step of the press being held; false when there is nothing more to do.
  bool Repeat();

  std::function<void(std::int32_t position)> OnScroll;

 private:
  enum TPart { kNone, kLineBack, kLineForward, kPageBack, kPageForward, kThumb };

  TScrollMetrics Metrics() const;
  std::int32_t Along(TPoint p) const { return FKind == sbHorizontal ? p.X : p.Y; }
  TRect AxisRect(std::int32_t from, std::int32_t to) const;
  TPart PartAt(TPoint p) const;
  bool Step();
  void MoveTo(std::int32_t position);

  TScrollBarKind FKind;
  TRect FBounds;
  std::int32_t FMin = 0, FMax = 0, FPage = 0, FPosition = 0, FLineStep = 1;
  TPart FPressed = kNone;
  TPoint FPointer;
  std::int32_t FGrab = 0;  // the pointer's distance from the thumb's leading edge while dragging
};
