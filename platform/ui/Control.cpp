/*
 * Implements the base control: geometry kept within the int32 range, repainting of the parent's
 * area when the control moves or changes, parent links, font inheritance, and decoding of messages
 * into typed handlers. A left press and release inside the client area becomes a click. Handlers
 * that can destroy the control run under a TDestroyWatch, so the code stops touching a freed
 * object. Points are mapped up the parent chain to form and screen coordinates with saturating
 * 64-bit sums. Visibility, enabled, caption and hint changes notify accessibility listeners, and
 * DescribeAccessible names the control from its caption, a sibling label or its hint.
 */
#include "Control.h"

#include <algorithm>
#include <limits>

#include "AccessibleListener.h"
#include "Application.h"
#include "DestroyWatch.h"
#include "Form.h"
#include "WinControl.h"
#include "core/Exceptions.h"
#include "core/MulDiv.h"

PUBLISH_CLASS(
    TControl, TComponent,
    PROPERTIES(Prop<&Self::Left, &Self::SetLeft>("Left"), Prop<&Self::Top, &Self::SetTop>("Top"),
               Prop<&Self::Width, &Self::SetWidth>("Width"),
               Prop<&Self::Height, &Self::SetHeight>("Height"),
               Prop<&Self::Cursor, &Self::SetCursor>("Cursor", kDefaultCursor),
               Prop<&Self::Hint, &Self::SetHint>("Hint"),
               Prop<&Self::HelpType, &Self::SetHelpType>("HelpType", kDefaultHelpType),
               Prop<&Self::HelpKeyword, &Self::SetHelpKeyword>("HelpKeyword"),
               Prop<&Self::HelpContext, &Self::SetHelpContext>("HelpContext", kDefaultHelpContext)))

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
  // The callback captures this, so the destructor clears it before the owned font goes.
  FFont->OnChange = TNotifyEvent([this](TObject*) { FontObjectChanged(); });
}

TControl::~TControl() {
  // The control is marked as destroying before any notification below goes out.
  FState.Include(csDestroying);
  NotifyAccessible(*this, TAccessibleEventKind::Destroyed);
  // Nulling each watch's pointer makes a TDestroyWatch still on the stack, as in WMMouseDown,
  // report Destroyed.
  for (TDestroyWatch* w = FWatches; w; w = w->FNext) w->FControl = nullptr;
  FWatches = nullptr;
  // The application drops any timer or mouse capture that names this control.
  if (Application) Application->ControlDestroyed(this);
  if (FParent) FParent->RemoveControl(this);
  FFont->OnChange = TNotifyEvent();
}

void TControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
  // Negative sizes count as 0, and a size that would carry the right or bottom edge past the
  // int32 range is cut there, so every edge of the control is a valid coordinate.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The limit depends on the edge, so the right edge stays a valid coordinate: left 2147483000
  // with width 1000 gives width 647. A negative left allows widths up to the int32 maximum, and
  // width -5 becomes 0.
  width = std::clamp(width, 0, kMax - std::max(0, left));
  height = std::clamp(height, 0, kMax - std::max(0, top));
  // An unchanged rectangle sends no message and paints nothing.
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // The old rectangle is taken before the fields change, so both the area left and the area
  // entered are repainted.
  const TRect old = BoundsRect();
  const bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (FVisible) {
    InvalidateParentArea(old);
    InvalidateParentArea(BoundsRect());
  }
  if (resized) {
    const TRect client = ClientRect();
    // The client width goes in the low 16 bits of lparam and the height in the high 16, so 300 by
    // 200 gives 0x00C8012C. Sizes above 65535 lose their upper bits. A resize that also moves
    // sends only WM_SIZE.
    Perform(
        WM_SIZE, SIZE_RESTORED,
        static_cast<std::intptr_t>((static_cast<std::uint32_t>(client.Height() & 0xFFFF) << 16) |
                                   static_cast<std::uint32_t>(client.Width() & 0xFFFF)));
  } else {
    Perform(WM_MOVE, 0, PointToLParam(left, top));
  }
}

void TControl::InvalidateParentArea(const TRect& area) {
  // The area is in the parent's client coordinates, so it is shifted by the parent's client offset
  // into the parent's window.
  if (!FParent || !FParent->HandleAllocated() || area.IsEmpty()) return;
  const TPoint o = FParent->ClientOffset();
  FParent->InvalidateRect(area.Offset(o.X, o.Y));
  // A window covers its windowed siblings too (a windowless control paints under them).
  if (dynamic_cast<TWinControl*>(this)) FParent->InvalidateChildWindows(area, this);
}

void TControl::BringToFront() {
  if (!FParent) return;
  std::vector<TControl*>& list = FParent->FControls;
  const auto it = std::find(list.begin(), list.end(), this);
  // A control that is already last, or that its parent does not list, is left as it is.
  if (it == list.end() || it + 1 == list.end()) return;
  list.erase(it);
  list.push_back(this);
  Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  // The walk goes up from the new parent. It throws before any unlinking, so a rejected call
  // changes nothing.
  for (const TControl* p = parent; p; p = p->FParent)
    if (p == this) throw EInvalidOperation("Control cannot have itself as parent");
  if (FParent) FParent->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  // Once linked, a ParentFont control copies the new parent's font.
  if (FParentFont && FParent) ParentFontChanged();
}

TForm* TControl::GetParentForm() const {
  const TControl* c = this;
  while (c->FParent) c = c->FParent;
  // This is nullptr when the topmost ancestor is not a form.
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent component that is not a window is ignored.
  if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

void TControl::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  VisibleChanged();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
}

void TControl::VisibleChanged() { InvalidateParentArea(BoundsRect()); }

// A control with no parent counts as not showing here.
bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  EnabledChanged();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
}

void TControl::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  ColorChanged();
}

void TControl::SetParentFont(bool v) {
  FParentFont = v;
  // Turning the flag off only stops inheritance and keeps the current font.
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  // The flag keeps FontObjectChanged from clearing ParentFont during the copy. It is reset when
  // Assign throws too, so a failed copy does not make later edits count as inherited.
  FAdoptingFont = true;
  try {
    FFont->Assign(FParent->Font());
  } catch (...) {
    FAdoptingFont = false;
    throw;
  }
  FAdoptingFont = false;
}

void TControl::FontObjectChanged() {
  // Any edit that is not an adoption clears ParentFont. Each child then takes the new font, and
  // its own FontObjectChanged passes it further down.
  if (!FAdoptingFont) FParentFont = false;
  FontChanged();
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (int i = 0; i < w->ControlCount(); ++i) w->Controls(i)->ParentFontChanged();
}

void TControl::SetCaption(const std::string& v) {
  if (v == FCaption) return;
  FCaption = v;
  TextChanged();
  NotifyAccessible(*this, TAccessibleEventKind::NameChanged);
}

void TControl::Invalidate() {
  if (FVisible) InvalidateParentArea(BoundsRect());
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

std::intptr_t TControl::Perform(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) {
  // Result starts at 0, and only a handler that sets it changes what Perform returns.
  TMessage m{msg, wparam, lparam, 0};
  Dispatch(m);
  return m.Result;
}

void TControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      TWMMouse t(m);
      WMMouseDown(t, mbLeft, m.Msg == WM_LBUTTONDBLCLK);
      break;
    }
    case WM_RBUTTONDOWN: {
      TWMMouse t(m);
      WMMouseDown(t, mbRight, false);
      break;
    }
    case WM_LBUTTONUP: {
      TWMMouse t(m);
      WMMouseUp(t, mbLeft);
      break;
    }
    case WM_RBUTTONUP: {
      TWMMouse t(m);
      WMMouseUp(t, mbRight);
      break;
    }
    case WM_MOUSEMOVE: {
      TWMMouse t(m);
      WMMouseMove(t);
      break;
    }
    case WM_MOUSEWHEEL: {
      TWMMouseWheel t(m);
      WMMouseWheel(t);
      break;
    }
    case WM_PAINT: {
      TWMPaint t(m);
      WMPaint(t);
      break;
    }
    case WM_SIZE: {
      TWMSize t(m);
      WMSize(t);
      break;
    }
    case WM_TIMER: {
      TWMTimer t(m);
      WMTimer(t);
      break;
    }
    default:
      // A message not listed above goes to DefaultHandler, which does nothing in the base.
      DefaultHandler(m);
  }
}

void TControl::WMMouseDown(TWMMouse& m, TMouseButton button, bool doubleClick) {
  TShiftState shift = m.Shift;
  if (button == mbLeft && FControlStyle.Contains(csClickEvents)) FClicking = true;
  if (doubleClick) {
    shift.Include(ssDouble);
    if (FControlStyle.Contains(csDoubleClicks)) {
      // DblClick may destroy the control, and then MouseDown must not run.
      TDestroyWatch watch(this);
      DblClick();
      if (watch.Destroyed()) return;
    }
  }
  MouseDown(button, shift, m.XPos, m.YPos);
}

void TControl::WMMouseUp(TWMMouse& m, TMouseButton button) {
  if (button == mbLeft && FClicking) {
    FClicking = false;
    // A release outside the client area cancels the click but still reaches MouseUp. FClicking is
    // cleared either way.
    if (ClientRect().Contains(m.Pos())) {
      TDestroyWatch watch(this);
      Click();
      if (watch.Destroyed()) return;
    }
  }
  MouseUp(button, m.Shift, m.XPos, m.YPos);
}

void TControl::WMMouseMove(TWMMouse& m) { MouseMove(m.Shift, m.XPos, m.YPos); }

void TControl::WMMouseWheel(TWMMouseWheel& m) {
  // A result of 1 tells the sender that the control used the wheel.
  if (DoMouseWheel(m.Shift, m.WheelDelta, m.Pos)) m.Message.Result = 1;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TPoint TControl::ClientToForm(TPoint p) const {
  // Summed in 64 bits: a control far out in a parent with a margin lands at the edge of the
  // coordinate range instead of overflowing.
  std::int64_t x = p.X, y = p.Y;
  // A window first adds its own client offset. Each level then adds its position and its parent's
  // client offset, and each step is clamped.
  if (auto* w = dynamic_cast<const TWinControl*>(this)) {
    const TPoint o = w->ClientOffset();
    x += o.X;
    y += o.Y;
  }
  for (const TControl* c = this; c->FParent; c = c->FParent) {
    const TPoint o = c->FParent->ClientOffset();
    x = ClampToInt32(x + c->FLeft + o.X);
    y = ClampToInt32(y + c->FTop + o.Y);
  }
  return {ClampToInt32(x), ClampToInt32(y)};
}

TRect TControl::FormRect() const {
  if (!FParent) {
    // A parentless window covers its whole window extent from the origin.
    if (auto* w = dynamic_cast<const TWinControl*>(this)) {
      const TSize e = w->WindowExtent();
      return {0, 0, e.cx, e.cy};
    }
    return BoundsRect();
  }
  const TPoint at = FParent->ClientToForm({FLeft, FTop});
  return Bounds(at.X, at.Y, FWidth, FHeight);
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint f = ClientToForm(p);
  const TForm* form = GetParentForm();
  if (!form) return f;
  // The form's position and its frame's left and top offsets carry the point from the window
  // surface to the screen.
  return {ClampToInt32(std::int64_t{f.X} + form->Left() + form->Frame().Left),
          ClampToInt32(std::int64_t{f.Y} + form->Top() + form->Frame().Top)};
}

void TControl::ChangeScale(std::int32_t multiplier, std::int32_t divisor) {
  // Equal factors would change nothing, so scaling is skipped.
  if (multiplier == divisor) return;
  const std::int32_t l = MulDiv(FLeft, multiplier, divisor);
  const std::int32_t t = MulDiv(FTop, multiplier, divisor);
  // Right and bottom edges scale too, so neighbours that touched still touch. Their distance
  // from a far negative edge can pass the int32 range, so it is taken in 64 bits and saturated.
  const std::int32_t w =
      ClampToInt32(std::int64_t{MulDiv(FLeft + FWidth, multiplier, divisor)} - l);
  const std::int32_t h =
      ClampToInt32(std::int64_t{MulDiv(FTop + FHeight, multiplier, divisor)} - t);
  SetBounds(l, t, w, h);
  // A ParentFont control is left to receive the scaled font from its parent.
  if (!FParentFont) FFont->SetHeight(MulDiv(FFont->Height(), multiplier, divisor));
}

namespace {
// A caption as a reader says it: the accelerator marks go ("&&" is one "&").
std::string SpokenCaption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An '&' is dropped and the next character kept, so "&File" becomes "File" and "&&" becomes
    // "&". A trailing '&' is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}
}  // namespace

void TControl::SetHint(const std::string& v) {
  if (v == FHint) return;
  FHint = v;
  NotifyAccessible(*this, TAccessibleEventKind::NameChanged);
}

void TControl::DescribeAccessible(TAccessibleDescription& d) const {
  d.Name = SpokenCaption(FCaption);
  d.Description = FHint;
  if (FParent) {
    for (int i = 0; i < FParent->ControlCount(); ++i) {
      TControl* c = FParent->Controls(i);
      // The first sibling that labels this control becomes LabelledBy. Its caption names the
      // control only when the control's own caption is empty.
      if (c != this && c->AccessibleLabelFor() == this) {
        d.LabelledBy = c;
        if (d.Name.empty()) d.Name = SpokenCaption(c->Caption());
        break;
      }
    }
  }
  // A control with no caption or label of its own (a track bar, a gauge) is known by its hint,
  // which a reader then says once, as the name.
  if (d.Name.empty() && !FHint.empty()) {
    d.Name = FHint;
    d.Description.clear();
  }
  if (FEnabled) d.States |= asEnabled;
  if (FVisible) d.States |= asVisible;
  if (Showing()) d.States |= asShowing;
  // The bounds start at the screen position of client point (0, 0), with the control's full width
  // and height.
  const TPoint origin = ClientToScreen({0, 0});
  d.ScreenBounds = Bounds(origin.X, origin.Y, FWidth, FHeight);
}
