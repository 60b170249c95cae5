// How a form turns its window's events into messages for its controls: keys to the focused
// control after the form has had Tab and the dialog keys, mouse events to the control under the
// pointer or to the one holding the capture.

#include <algorithm>

#include "Application.h"
#include "DestroyWatch.h"
#include "Form.h"
#include "FormMenu.h"
#include "AccessibleListener.h"
#include "WindowPainter.h"
#include "core/Utf8.h"

namespace {

// The buttons held, as the backend reports them with every mouse event (backend/Backend.h).
constexpr TShiftState kButtons{ssLeft, ssRight, ssMiddle};

// Keys that the platform turns into a character message as well as a key message.
bool KeyMakesChar(std::uint16_t key) {
  return key == vk::Return || key == vk::Back || key == vk::Escape || key == vk::Tab;
}

}  // namespace

void TForm::HandleBackendEvent(const TBackendEvent& e) {
  switch (e.Kind) {
    case TBackendEventKind::CloseRequest:
      Close();
      break;
    case TBackendEventKind::Expose:
      TWindowPainter::InvalidateFormArea(*this, e.Area);
      break;
    case TBackendEventKind::Resize: {
      // The user resized the window: the frame stays as it is around the new area, and the
      // controls stay where they are; the scroll bars show what no longer fits.
      const TSize before = WindowSize();
      TControl::SetBounds(Left(), Top(), e.Size.cx + FFrame.Left + FFrame.Right,
                          e.Size.cy + FFrame.Top + FFrame.Bottom);
      if (WindowSize() != before) {
        UpdateScrollBars();
        const TSize ws = WindowSize();
        TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
      }
      break;
    }
    case TBackendEventKind::Move:
      // A window manager that framed the window only after it was shown moves it then.
      AdoptWindowFrame(FWindowState);
      FLeft = e.Pos.X - FFrame.Left;
      FTop = e.Pos.Y - FFrame.Top;
      break;
    case TBackendEventKind::StateChange:
      // The user's doing, already done: the form only takes note of it.
      FWindowState = e.State == TBackendWindowState::Maximized   ? wsMaximized
                     : e.State == TBackendWindowState::Minimized ? wsMinimized
                                                                 : wsNormal;
      break;
    case TBackendEventKind::FocusIn:
    {
      FWindowFocus = true;
      // An activation handler may close the form for good.
      TDestroyWatch watch(this);
      Activate();
      if (!watch.Destroyed()) NotifyAccessible(*this, TAccessibleEventKind::Activated);
      break;
    }
    case TBackendEventKind::FocusOut:
      FWindowFocus = false;
      CancelModes();
      NotifyAccessible(*this, TAccessibleEventKind::Deactivated);
      break;
    case TBackendEventKind::KeyDown:
    case TBackendEventKind::KeyUp:
      RouteKey(e);
      break;
    case TBackendEventKind::TextInput:
    case TBackendEventKind::TextEditing: {
      // While a menu is open the keyboard is the menu's, and so is the text its letters make.
      if (FMenu && FMenu->Tracking()) break;
      TWinControl* target = FFocusedControl ? FFocusedControl : this;
      TTextInput input{e.Text, e.Cursor};
      const bool editing = e.Kind == TBackendEventKind::TextEditing;
      const std::intptr_t used = target->Perform(editing ? CM_TEXTEDITING : CM_TEXTINPUT, 0,
                                                 reinterpret_cast<std::intptr_t>(&input));
      // A control that does not take text as a whole gets it as characters.
      if (!editing && used == 0) {
        std::string_view rest = e.Text;
        while (!rest.empty()) {
          const TUtf8Char c = DecodeUtf8Char(rest);
          rest.remove_prefix(c.Length);
          TWinControl* t = FFocusedControl ? FFocusedControl : this;
          t->Perform(WM_CHAR, c.Code);
        }
      }
      break;
    }
    case TBackendEventKind::MouseMove:
    case TBackendEventKind::MouseDown:
    case TBackendEventKind::MouseUp:
    case TBackendEventKind::MouseWheel:
      RouteMouse(e);
      break;
    default:
      break;
  }
}

void TForm::CancelModes() {
  // The user went to another window, or the window was minimised: an open menu closes, the
  // control that holds the mouse lets it go (the button's release may reach another window
  // now), and the focused control ends what it had open, as on any desktop. The focus itself
  // stays, for the window's return.
  if (FMenu && FMenu->Tracking()) FMenu->CancelMenu();
  if (TControl* capture = Application->MouseCapture(); capture && capture->GetParentForm() == this) {
    Application->SetMouseCapture(nullptr);
    capture->Perform(WM_CANCELMODE, 0);
  }
  if (FFocusedControl) FFocusedControl->Perform(WM_CANCELMODE, 0);
}

void TForm::RouteKey(const TBackendEvent& e) {
  TWinControl* target = FFocusedControl ? FFocusedControl : this;
  // The state travels in the message: the modifiers and buttons as of this key.
  const TShiftState state = TShiftState::FromBits(e.Shift) - TShiftState{ssDouble};
  const bool shift = state.Contains(ssShift);
  const bool ctrl = state.Contains(ssCtrl);
  const std::uintptr_t wparam = KeyToWParam(e.Key, state);
  std::intptr_t lparam = 1;
  if (state.Contains(ssAlt)) lparam |= std::intptr_t{1} << 29;
  if (e.Repeat) lparam |= std::intptr_t{1} << 30;
  // The menu comes first: its shortcuts win over the focused control's keys, and while one of
  // its menus is open every key is the menu's.
  if (FMenu) {
    TDestroyWatch menuWatch(this);
    const bool up = e.Kind == TBackendEventKind::KeyUp;
    if (up ? FMenu->FormKeyUp(e.Key, state) : FMenu->FormKeyDown(e.Key, state)) return;
    if (menuWatch.Destroyed()) return;
  }
  if (e.Kind == TBackendEventKind::KeyUp) {
    target->Perform(WM_KEYUP, wparam, lparam);
    return;
  }
  const std::intptr_t wants = target->Perform(WM_GETDLGCODE);
  // Only a control that wants tabs keeps Tab: a memo that wants every other key (Return
  // included) still lets Tab move the focus unless it asks for tabs as well.
  if (e.Key == vk::Tab && !ctrl && !(wants & DLGC_WANTTAB)) {
    SelectNext(!shift);
    return;
  }
  if ((e.Key == vk::Return || e.Key == vk::Escape) && !(wants & DLGC_WANTALLKEYS) &&
      !(e.Key == vk::Return && (wants & DLGC_BUTTON))) {
    if (Perform(CM_DIALOGKEY, e.Key) != 0) return;
  }
  const bool letterOrDigit = (e.Key >= 'A' && e.Key <= 'Z') || (e.Key >= '0' && e.Key <= '9');
  // A letter is an access key with Alt; in a dialog (a modal form) it is one alone as well
  // while the focused control takes no characters (a button, a check box): N answers No in a
  // confirmation box, as dialogs do.
  const bool accessKey = letterOrDigit && !ctrl &&
                         (state.Contains(ssAlt) || (Modal() && !(wants & DLGC_WANTCHARS)));
  if (accessKey && Perform(CM_DIALOGCHAR, e.Key) != 0) return;
  // A key that clicks a button may run a handler that destroys this form.
  TDestroyWatch watch(this);
  target->Perform(WM_KEYDOWN, wparam, lparam);
  if (watch.Destroyed()) return;
  if (KeyMakesChar(e.Key)) {
    // The key handler may have moved the focus; the character goes where it is now.
    TWinControl* now = FFocusedControl ? FFocusedControl : this;
    now->Perform(WM_CHAR, e.Key == vk::Return ? U'\r' : static_cast<char32_t>(e.Key));
  }
}

void TForm::RouteMouse(const TBackendEvent& e) {
  if (!Application) return;
  if (RouteMenuMouse(e)) return;
  if (RouteScrollBarMouse(e)) return;
  const TShiftState state = TShiftState::FromBits(e.Shift);

  // The control under the pointer, descending through the child windows.
  TControl* target = this;
  TControl* capture = Application->MouseCapture();
  if (capture && capture->GetParentForm() == this) {
    target = capture;
  } else {
    const TPoint o = ClientOffset();
    TPoint p{e.Pos.X - o.X, e.Pos.Y - o.Y};
    TWinControl* at = this;
    while (TControl* child = at->ControlAtPos(p, true, true)) {
      target = child;
      p = {p.X - child->Left(), p.Y - child->Top()};
      auto* w = dynamic_cast<TWinControl*>(child);
      if (!w) break;
      at = w;
    }
  }
  for (const TControl* c = target; c; c = c->Parent())
    if (!c->Enabled()) return;
  const TPoint origin = target->ClientToForm({0, 0});
  const TPoint local{e.Pos.X - origin.X, e.Pos.Y - origin.Y};
  const std::intptr_t lparam = PointToLParam(local.X, local.Y);
  const std::uintptr_t keys = ShiftStateToKeys(state);

  switch (e.Kind) {
    case TBackendEventKind::MouseMove:
      CurrentBackend().SetCursor(target->Cursor());
      target->Perform(WM_MOUSEMOVE, keys, lparam);
      break;
    case TBackendEventKind::MouseDown: {
      if (e.Button == 2) break;
      if (target->ControlStyle().Contains(csCaptureMouse)) Application->SetMouseCapture(target);
      const bool left = e.Button == 1;
      const std::uint32_t msg =
          left ? (e.Clicks >= 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_RBUTTONDOWN;
      target->Perform(msg, keys, lparam);
      break;
    }
    case TBackendEventKind::MouseUp: {
      // The capture ends with the last button even when the handler raises. The state of an
      // up event no longer holds its own button, so no button left means this was the last.
      struct TRelease {
        bool Last;
        ~TRelease() {
          if (Last && Application) Application->SetMouseCapture(nullptr);
        }
      } release{(state * kButtons).Empty()};
      if (e.Button != 2) target->Perform(e.Button == 1 ? WM_LBUTTONUP : WM_RBUTTONUP, keys, lparam);
      break;
    }
    case TBackendEventKind::MouseWheel: {
      const std::uintptr_t wparam =
          (keys & 0xFFFF) |
          (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(e.WheelDelta * 120)) << 16);
      // The wheel goes to the focused control first, as the platform sends it.
      TControl* first = FFocusedControl ? static_cast<TControl*>(FFocusedControl) : target;
      if (first->Perform(WM_MOUSEWHEEL, wparam, lparam) == 0 && first != target)
        target->Perform(WM_MOUSEWHEEL, wparam, lparam);
      break;
    }
    default:
      break;
  }
}

bool TForm::RouteMenuMouse(const TBackendEvent& e) {
  if (!FMenu || Application->MouseCapture()) return false;
  const bool onBar = FMenuBarHeight > 0 && e.Pos.Y >= 0 && e.Pos.Y < FMenuBarHeight;
  if (e.Kind == TBackendEventKind::MouseDown) {
    if (onBar) {
      if (e.Button == 1) FMenu->BarMouseDown(e.Pos);
      return true;
    }
    // A press elsewhere on the form closes the open menu and does nothing else.
    if (FMenu->Tracking()) {
      FMenu->CancelMenu();
      return true;
    }
    return false;
  }
  if (e.Kind == TBackendEventKind::MouseMove && onBar) {
    CurrentBackend().SetCursor(crDefault);
    FMenu->BarMouseMove(e.Pos);
    return true;
  }
  return onBar && e.Kind == TBackendEventKind::MouseUp;
}
