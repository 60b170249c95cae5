/*
 * Gives windowed controls a child list, a tab order and a handle that is created on demand.
 * Children sit in FControls in the order they were added, and windowed ones also sit in FTabList;
 * InsertControl and RemoveControl keep both lists, the parent pointer, handles and repaints in
 * step. CreateHandle and DestroyHandle recurse through windowed children, creating the parent
 * first and destroying it last. Painting is deferred: InvalidateRect unions areas into FUpdateRect
 * and Update hands the window to TWindowPainter. Focus and caret calls go up to the root window,
 * and dialog keys are offered to the children in order.
 */
#include "WinControl.h"

#include <algorithm>
#include <iterator>

#include "AccessibleListener.h"
#include "DestroyWatch.h"
#include "Form.h"
#include "WindowPainter.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"

PUBLISH_CLASS(TWinControl, TControl)

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Set before the children go, so the RemoveControl calls their destructors make skip the
  // repaint.
  FState.Include(csDestroying);
  // DestroyHandle recurses, so every descendant's handle goes before any child is deleted.
  if (FHandleAllocated) DestroyHandle();
  // A parent window takes its children with it; each leaves its owner's list on its own.
  while (!FControls.empty()) delete FControls.back();
  // Leave the parent here, while this is still a window: by ~TControl the object is only a
  // TControl, and the parent would keep it in its tab order and its form in the focus.
  if (Parent()) Parent()->RemoveControl(this);
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // The walk starts at control itself, so this contains itself; a null control gives false.
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  control->FParent = this;
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    // A tab order set while the control had no parent is used here and then cleared: pending 1
    // with tabs [a,b] gives [a,w,b], and pending 5 or -1 appends.
    const TTabOrder at = w->FPendingTabOrder;
    w->FPendingTabOrder = -1;
    if (!w->ControlStyle().Contains(csNoTabOrder)) {
      if (at < 0 || static_cast<std::size_t>(at) >= FTabList.size())
        FTabList.push_back(w);
      else
        FTabList.insert(FTabList.begin() + at, w);
    }
    // A child added to a window that already has a handle gets its own handle at once.
    if (FHandleAllocated) w->CreateHandle();
  }
  if (control->Visible()) control->Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::ChildAdded, control);
}

void TWinControl::RemoveControl(TControl* control) {
  // Both lists are searched from the back: a window's destructor removes its children newest
  // first, which makes each removal constant time instead of a scan of thousands of controls.
  const auto rit = std::find(FControls.rbegin(), FControls.rend(), control);
  if (rit == FControls.rend()) return;
  NotifyAccessible(*this, TAccessibleEventKind::ChildRemoved, control);
  // Turns the reverse iterator into a forward one at the same element, as erase needs.
  const auto it = std::next(rit).base();
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    TWinControl& root = RootWindow();
    // The root is told about the departing window unless the root is itself being destroyed.
    if (!root.ComponentState().Contains(csDestroying)) root.ChildWindowRemoved(*w);
    if (auto tab = std::find(FTabList.rbegin(), FTabList.rend(), w); tab != FTabList.rend())
      FTabList.erase(std::next(tab).base());
    // The handle goes while the control still has its parent.
    if (w->FHandleAllocated) w->DestroyHandle();
  }
  // Bounds and visibility are read before the control leaves, to repaint the area it covered.
  const TRect area = control->BoundsRect();
  const bool wasVisible = control->Visible();
  FControls.erase(it);
  control->FParent = nullptr;
  if (wasVisible && !FState.Contains(csDestroying) && FHandleAllocated) {
    const TPoint o = ClientOffset();
    InvalidateRect(area.Offset(o.X, o.Y));
    // A windowed child's area may also overlap sibling windows, which repaint through
    // InvalidateChildWindows.
    if (dynamic_cast<TWinControl*>(control)) InvalidateChildWindows(area, nullptr);
  }
}

// area is in this window's client coordinates; each windowed child takes the part it overlaps in
// its own coordinates, then its client coordinates for its children. Area {10,10,50,50} over a
// child at (20,5) gives local {0,5,30,45}, and with client offset (2,2) its children get
// {-2,3,28,43}.
void TWinControl::InvalidateChildWindows(const TRect& area, const TControl* except) {
  for (TControl* c : FControls) {
    // The rectangle first: most children of a large form miss the area.
    const TRect r = IntersectRect(area, c->BoundsRect());
    if (r.IsEmpty() || c == except || !c->Visible()) continue;
    auto* w = dynamic_cast<TWinControl*>(c);
    // Windowless children are skipped; they paint within this window.
    if (!w || !w->FHandleAllocated) continue;
    const TRect local = r.Offset(-w->Left(), -w->Top());
    w->InvalidateRect(local);
    const TPoint o = w->ClientOffset();
    w->InvalidateChildWindows(local.Offset(-o.X, -o.Y), nullptr);
  }
}

TWinControl& TWinControl::RootWindow() {
  TWinControl* w = this;
  while (w->Parent()) w = w->Parent();
  return *w;
}

const TWinControl& TWinControl::RootWindow() const {
  return const_cast<TWinControl*>(this)->RootWindow();
}

void TWinControl::HandleNeeded() {
  // Only a window whose parent already has a handle gets one here.
  if (!FHandleAllocated && Parent() && Parent()->HandleAllocated()) CreateHandle();
}

void TWinControl::CreateHandle() {
  if (FHandleAllocated) return;
  // Set before CreateWnd so a nested call returns at once, and the whole extent is marked for the
  // first paint.
  FHandleAllocated = true;
  const TSize e = WindowExtent();
  FUpdateRect = {0, 0, e.cx, e.cy};
  CreateWnd();
  // Children get their handles after this window's WM_CREATE.
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->CreateHandle();
}

void TWinControl::DestroyHandle() {
  if (!FHandleAllocated) return;
  // Children go before this window's WM_DESTROY; the pending update area is then dropped.
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
  DestroyWnd();
  FHandleAllocated = false;
  FUpdateRect = {};
}

void TWinControl::CreateWnd() { Perform(WM_CREATE); }
void TWinControl::DestroyWnd() { Perform(WM_DESTROY); }

TTabOrder TWinControl::TabOrder() const {
  // Unparented, the pending value; parented, the index in the parent's tab list, or -1 when it is
  // not in it.
  if (!Parent()) return FPendingTabOrder;
  const auto& list = Parent()->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? TTabOrder{-1} : static_cast<TTabOrder>(it - list.begin());
}

void TWinControl::SetTabOrder(TTabOrder v) {
  if (!Parent()) {
    FPendingTabOrder = v;
    return;
  }
  // A control with csNoTabOrder stays out of the list.
  if (ControlStyle().Contains(csNoTabOrder)) return;
  auto& list = Parent()->FTabList;
  // The control is removed first, so v counts positions without it: [a,this,b] with v 2 becomes
  // [a,b], and 2 is past its end, so it goes last.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // An order past the end, or a negative one, puts the control last, as the platform does.
  if (v < 0 || static_cast<std::size_t>(v) >= list.size())
    list.push_back(this);
  else
    list.insert(list.begin() + v, this);
}

bool TWinControl::CanFocus() const {
  if (!Showing()) return false;
  // Every ancestor must be enabled too.
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  // Throws rather than leaving the focus unchanged.
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  RootWindow().FocusChild(this);
}

void TWinControl::CaretMoved() { RootWindow().ChildCaretMoved(*this); }

bool TWinControl::Focused() const { return RootWindow().FocusedChild() == this; }

// Depth first: each control is followed by its own descendants in tab order.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* w : FTabList) {
    list.push_back(w);
    w->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward,
                                          bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  const int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  auto it = std::find(list.begin(), list.end(), current);
  // An unknown current starts just outside the list, so the first step lands on the first entry
  // going forward (i -1, n 3, then 0) or the last going back.
  int i = it == list.end() ? (goForward ? -1 : n) : static_cast<int>(it - list.begin());
  for (int step = 0; step < n; ++step) {
    // Wraps round: stepping back from 0 with n 3 gives 2.
    i = goForward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    // Meeting current again ends the search, so current itself is never returned.
    if (c == current) break;
    if (c->CanFocus() && (!checkTabStop || c->TabStop())) return c;
  }
  return nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const {
  // Child windows lie above the windowless children, whatever the order they were added in.
  for (int pass = allowWinControls ? 0 : 1; pass < 2; ++pass) {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
      TControl* c = *it;
      const bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
      if (windowed != (pass == 0)) continue;
      if (c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(p)) return c;
    }
  }
  return nullptr;
}

void TWinControl::Invalidate() {
  const TSize e = WindowExtent();
  InvalidateRect({0, 0, e.cx, e.cy});
}

void TWinControl::InvalidateRect(const TRect& r) {
  if (!FHandleAllocated) return;
  const TSize e = WindowExtent();
  // The area is clipped to the window and unioned into the pending area; without a handle it is
  // dropped.
  FUpdateRect = UnionRect(FUpdateRect, IntersectRect(r, {0, 0, e.cx, e.cy}));
}

void TWinControl::Update() {
  // Paints only a window that has a handle, a pending area and is showing.
  if (FHandleAllocated && !FUpdateRect.IsEmpty() && Showing())
    TWindowPainter::PaintWindow(*this, true);
}

void TWinControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) {
  const TRect old = BoundsRect();
  TControl::SetBounds(left, top, width, height);
  // Moving or sizing repaints only when the bounds really changed.
  if (BoundsRect() != old) Invalidate();
}

void TWinControl::ChangeScale(std::int32_t multiplier, std::int32_t divisor) {
  // Equal factors change nothing; otherwise this control scales first, then each child.
  if (multiplier == divisor) return;
  TControl::ChangeScale(multiplier, divisor);
  for (TControl* c : FControls) c->ChangeScale(multiplier, divisor);
}

void TWinControl::VisibleChanged() {
  TControl::VisibleChanged();
  // Shown, the control gets a handle if its parent has one; hidden, a non-root window makes its
  // root drop the focus if the focus lay inside it.
  if (Visible()) {
    if (Parent() && Parent()->HandleAllocated()) HandleNeeded();
    Invalidate();
  } else if (TWinControl& root = RootWindow(); &root != this) {
    if (TWinControl* focused = root.FocusedChild(); focused && ContainsControl(focused))
      root.FocusChild(nullptr);
  }
}

TBitmap& TWinControl::PaintBuffer() {
  // Created on first use and kept for later paints.
  if (!FPaintBuffer) FPaintBuffer = std::make_unique<TBitmap>();
  return *FPaintBuffer;
}

void TWinControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND: {
      TWMEraseBkgnd t(m);
      WMEraseBkgnd(t);
      break;
    }
    case WM_SETFOCUS: {
      TWMSetFocus t(m);
      WMSetFocus(t);
      break;
    }
    case WM_KILLFOCUS: {
      TWMKillFocus t(m);
      WMKillFocus(t);
      break;
    }
    case WM_CANCELMODE:
      WMCancelMode(m);
      break;
    case WM_KEYDOWN: {
      TWMKey t(m);
      WMKeyDown(t);
      break;
    }
    case WM_KEYUP: {
      TWMKey t(m);
      WMKeyUp(t);
      break;
    }
    case WM_CHAR: {
      TWMChar t(m);
      WMChar(t);
      break;
    }
    case WM_GETDLGCODE:
      // The dialog code is answered directly from DialogCode.
      m.Result = DialogCode();
      break;
    case CM_DIALOGKEY: {
      TCMDialogKey t(m);
      CMDialogKey(t);
      break;
    }
    case CM_DIALOGCHAR: {
      // Offered to every child, windowless ones included, in the same way as a dialog key.
      TCMDialogKey t(m);
      // The qualified call skips any override, so the base loop hands the character on to every
      // child.
      TWinControl::CMDialogKey(t);
      break;
    }
    case CM_TEXTINPUT: {
      TCMTextInput t(m);
      CMTextInput(t);
      break;
    }
    case CM_TEXTEDITING: {
      TCMTextInput t(m);
      CMTextEditing(t);
      break;
    }
    default:
      TControl::Dispatch(m);
  }
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& m) {
  TWindowPainter::FillDeviceClip(m.DC, Color());
  // Result 1 reports the background as erased.
  m.Message.Result = 1;
}

void TWinControl::WMSetFocus(TWMSetFocus& m) { DoEnter(); }
void TWinControl::WMKillFocus(TWMKillFocus& m) { DoExit(); }

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::WMKeyDown(TWMKey& m) {
  std::uint16_t key = m.CharCode;
  KeyDown(key, m.Shift);
  // A handler that zeroes the key marks the message handled.
  if (key == 0) m.Message.Result = 1;
}

void TWinControl::WMKeyUp(TWMKey& m) {
  std::uint16_t key = m.CharCode;
  KeyUp(key, m.Shift);
  if (key == 0) m.Message.Result = 1;
}

void TWinControl::WMChar(TWMChar& m) {
  char32_t key = m.CharCode;
  KeyPress(key);
  if (key == 0) m.Message.Result = 1;
}

void TWinControl::CMDialogKey(TCMDialogKey& m) {
  // Offered to every control of the form until one takes it. The one that does may click a
  // button whose handler destroys this window.
  TDestroyWatch watch(this);
  // Stops once a child sets a non-zero Result; the size is read again on each step.
  for (std::size_t i = 0; i < FControls.size() && m.Message.Result == 0; ++i) {
    FControls[i]->Dispatch(m.Message);
    if (watch.Destroyed()) return;
  }
}

void TWinControl::WMMouseDown(TWMMouse& m, TMouseButton button, bool doubleClick) {
  // Only a left press on a focusable tab stop that lacks the focus takes it.
  if (button == mbLeft && FTabStop && !Focused() && CanFocus()) {
    // Taking the focus runs OnEnter, which may destroy the control.
    TDestroyWatch watch(this);
    SetFocus();
    if (watch.Destroyed()) return;
  }
  TControl::WMMouseDown(m, button, doubleClick);
}

void TWinControl::DescribeAccessible(TAccessibleDescription& d) const {
  TControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::Panel;
  // Focusable follows TabStop; focused follows the root's focused child.
  if (FTabStop) d.States |= asFocusable;
  if (Focused()) d.States |= asFocused;
}
