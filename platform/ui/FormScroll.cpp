// A form's own scroll bars: when the window is smaller than its controls reach, bars along the
// right and bottom edges scroll the client area. Scrolling moves the client area's origin
// (ClientOffset), never the controls' Left and Top, so the form description stays as designed
// and growing the window again shows every control where it was.

#include <algorithm>

#include "Application.h"
#include "Form.h"
#include "PaintBinding.h"
#include "WindowPainter.h"
#include "core/MulDiv.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"

namespace {
// A line of the form's scroll bars, as far as an arrow press scrolls.
constexpr std::int32_t kScrollLine = 8;
}  // namespace

void TForm::SetAutoScroll(bool v) {
  if (v == FAutoScroll) return;
  FAutoScroll = v;
  UpdateScrollBars();
}

void TForm::UpdateScrollBars() {
  // How far the controls reach in the client area, unscrolled. A control wholly left of or
  // above the origin can never be scrolled into view, so it asks for no bar.
  std::int64_t right = 0, bottom = 0;
  for (int i = 0; FAutoScroll && i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible() || c->Left() + std::int64_t{c->Width()} <= 0 ||
        c->Top() + std::int64_t{c->Height()} <= 0)
      continue;
    right = std::max(right, std::int64_t{c->Left()} + c->Width());
    bottom = std::max(bottom, std::int64_t{c->Top()} + c->Height());
  }
  const TSize ws = WindowSize();
  const std::int32_t b = TScrollBarPart::kBreadth;
  const std::int32_t areaW = std::max(0, ws.cx - 2 * FBorderWidth);
  const std::int32_t areaH = std::max(0, ws.cy - FMenuBarHeight - 2 * FBorderWidth);
  // Each bar takes room from the other direction, which may then need its bar as well; the
  // second pass settles that.
  bool horz = false, vert = false;
  for (int pass = 0; pass < 2; ++pass) {
    horz = right > areaW - (vert ? b : 0);
    vert = bottom > areaH - (horz ? b : 0);
  }
  const bool shownChanged = horz != FHorzShown || vert != FVertShown;
  FHorzShown = horz;
  FVertShown = vert;
  const std::int32_t viewW = std::max(0, areaW - (vert ? b : 0));
  const std::int32_t viewH = std::max(0, areaH - (horz ? b : 0));
  const std::int32_t top = FMenuBarHeight + FBorderWidth;
  FHorzScrollBar.SetBounds(horz ? Bounds(FBorderWidth, top + viewH, viewW, b) : TRect{});
  FVertScrollBar.SetBounds(vert ? Bounds(FBorderWidth + viewW, top, b, viewH) : TRect{});
  FHorzScrollBar.SetRange(0, ClampToInt32(right - 1), viewW);
  FVertScrollBar.SetRange(0, ClampToInt32(bottom - 1), viewH);
  FHorzScrollBar.SetLineStep(kScrollLine);
  FVertScrollBar.SetLineStep(kScrollLine);
  const TPoint pos{horz ? FHorzScrollBar.Position() : 0, vert ? FVertScrollBar.Position() : 0};
  const bool moved = pos != FScrollPos;
  FScrollPos = pos;
  if (!HandleAllocated() || !(shownChanged || moved || horz || vert)) return;
  TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
  if (moved) UpdateTextInput();
}

void TForm::ScrollTo(TPoint position) {
  if (FHorzShown) FHorzScrollBar.SetPosition(position.X);
  if (FVertShown) FVertScrollBar.SetPosition(position.Y);
  const TPoint pos{FHorzShown ? FHorzScrollBar.Position() : 0,
                   FVertShown ? FVertScrollBar.Position() : 0};
  if (pos == FScrollPos) return;
  FScrollPos = pos;
  if (!HandleAllocated()) return;
  // Every window of the form moves with the client area, so the whole window is painted again;
  // through the off-screen buffer of a double-buffered form that is one copy to the screen.
  const TSize ws = WindowSize();
  TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
  UpdateTextInput();
}

void TForm::PaintScrollBars(HDC dc) {
  if (!FHorzShown && !FVertShown) return;
  // The bars lie outside the client area, so they are drawn in window coordinates.
  const TPoint co = ClientOffset();
  const TDeviceContext window{
      dc->Surface, dc->Origin.Offset(-std::int64_t{co.X}, -std::int64_t{co.Y}), dc->Clip};
  // A canvas of their own leaves the form's canvas as OnPaint set it.
  TCanvas canvas;
  TPaintBinding binding(canvas, &window);
  if (FHorzShown) FHorzScrollBar.Paint(canvas);
  if (FVertShown) FVertScrollBar.Paint(canvas);
  if (FHorzShown && FVertShown) {
    // The square where the bars meet belongs to neither.
    const TRect& h = FHorzScrollBar.Bounds();
    const TRect& v = FVertScrollBar.Bounds();
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect({v.Left, h.Top, v.Right, h.Bottom});
  }
}

bool TForm::RouteScrollBarMouse(const TBackendEvent& e) {
  if (FScrollTracking) {
    switch (e.Kind) {
      case TBackendEventKind::MouseMove:
        FScrollTracking->MouseMove(e.Pos);
        InvalidateRect(FScrollTracking->Bounds());
        return true;
      case TBackendEventKind::MouseUp:
        if (e.Button != 1) return true;
        FScrollTracking->MouseUp();
        InvalidateRect(FScrollTracking->Bounds());
        FScrollTracking = nullptr;
        if (Application) {
          Application->KillTimer(this, kScrollTimer);
          Application->SetMouseCapture(nullptr);
        }
        return true;
      case TBackendEventKind::MouseDown:
        return true;
      default:
        return false;
    }
  }
  if (e.Kind != TBackendEventKind::MouseDown) return false;
  for (TScrollBarPart* bar : {&FHorzScrollBar, &FVertScrollBar}) {
    if (bar->Bounds().IsEmpty() || !bar->Bounds().Contains(e.Pos)) continue;
    bool repeat = false;
    if (e.Button != 1 || !bar->MouseDown(e.Pos, repeat)) return true;
    FScrollTracking = bar;
    if (Application) {
      Application->SetMouseCapture(this);
      if (repeat) Application->SetTimer(this, kScrollTimer, TScrollBarPart::kRepeatDelayMs);
    }
    InvalidateRect(bar->Bounds());
    return true;
  }
  // The square where the bars meet takes presses too, so they reach no control beneath.
  if (FHorzShown && FVertShown) {
    const TRect& h = FHorzScrollBar.Bounds();
    const TRect& v = FVertScrollBar.Bounds();
    if (TRect{v.Left, h.Top, v.Right, h.Bottom}.Contains(e.Pos)) return true;
  }
  return false;
}

void TForm::ScrollBarTimer() {
  if (!Application) return;
  if (!FScrollTracking) {
    Application->KillTimer(this, kScrollTimer);
    return;
  }
  Application->SetTimer(this, kScrollTimer, TScrollBarPart::kRepeatIntervalMs);
  if (!FScrollTracking->Repeat()) Application->KillTimer(this, kScrollTimer);
  InvalidateRect(FScrollTracking->Bounds());
}
