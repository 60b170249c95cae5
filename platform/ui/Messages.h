#pragma once

// Window messages by the platform's numbers, and typed views that decode a message once so that
// a control's handler never picks apart the raw parameters.

#include <cstdint>
#include <string>

#include "backend/Backend.h"
#include "core/Set.h"
#include "graphics/Surface.h"

struct TMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

inline constexpr std::uint32_t WM_CREATE = 1;
inline constexpr std::uint32_t WM_DESTROY = 2;
inline constexpr std::uint32_t WM_MOVE = 3;
inline constexpr std::uint32_t WM_SIZE = 5;
inline constexpr std::uint32_t WM_SETFOCUS = 7;
inline constexpr std::uint32_t WM_KILLFOCUS = 8;
inline constexpr std::uint32_t WM_PAINT = 15;
inline constexpr std::uint32_t WM_CLOSE = 16;
inline constexpr std::uint32_t WM_ERASEBKGND = 20;
// The form's window lost the keyboard to another program's: a mode that lives while the user
// works in the form, a dropped-down list, say, ends as Escape would end it.
inline constexpr std::uint32_t WM_CANCELMODE = 0x1F;
inline constexpr std::uint32_t WM_GETDLGCODE = 0x87;
inline constexpr std::uint32_t WM_KEYDOWN = 0x100;
inline constexpr std::uint32_t WM_KEYUP = 0x101;
inline constexpr std::uint32_t WM_CHAR = 0x102;
inline constexpr std::uint32_t WM_TIMER = 0x113;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x205;
inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x20A;

// The layer's own messages, in the platform's private range.
inline constexpr std::uint32_t CM_BASE = 0xB000;
// A dialog key (Return, Escape) that the focused control did not want, offered to every control
// of the form; a control that acts on it sets Result to 1.
inline constexpr std::uint32_t CM_DIALOGKEY = CM_BASE + 5;
// A letter or digit typed with Alt, offered to every control of the form as CM_DIALOGKEY is, so
// that the control whose caption marks it as its access key can act; that one sets Result to 1.
inline constexpr std::uint32_t CM_DIALOGCHAR = CM_BASE + 6;
// Committed text from the keyboard or an input method; LParam points to a TTextInput.
inline constexpr std::uint32_t CM_TEXTINPUT = CM_BASE + 0x100;
// Input-method composition in progress; LParam points to a TTextInput with the caret position.
inline constexpr std::uint32_t CM_TEXTEDITING = CM_BASE + 0x101;

// WM_GETDLGCODE answers: which keys a focused control keeps for itself instead of the form.
inline constexpr std::intptr_t DLGC_WANTARROWS = 0x0001;
inline constexpr std::intptr_t DLGC_WANTTAB = 0x0002;
inline constexpr std::intptr_t DLGC_WANTALLKEYS = 0x0004;
inline constexpr std::intptr_t DLGC_WANTCHARS = 0x0080;
inline constexpr std::intptr_t DLGC_BUTTON = 0x2000;

// Mouse-message key flags (WParam of mouse messages).
inline constexpr std::uintptr_t MK_LBUTTON = 0x0001;
inline constexpr std::uintptr_t MK_RBUTTON = 0x0002;
inline constexpr std::uintptr_t MK_SHIFT = 0x0004;
inline constexpr std::uintptr_t MK_CONTROL = 0x0008;
inline constexpr std::uintptr_t MK_MBUTTON = 0x0010;
// The layer's own flag: the platform reads Alt from the keyboard's state when the handler runs,
// which may already be past the event; here it travels in the message with the rest.
inline constexpr std::uintptr_t MK_ALT = 0x0100;

inline constexpr std::uintptr_t SIZE_RESTORED = 0;

using TShiftState = TSet<TShiftStateItem>;

// The shift state a mouse message's key flags carry, and the flags for a shift state; ssDouble
// has no flag, since the message number tells a double click.
constexpr TShiftState KeysToShiftState(std::uintptr_t keys) {
  TShiftState s;
  if (keys & MK_SHIFT) s.Include(ssShift);
  if (keys & MK_CONTROL) s.Include(ssCtrl);
  if (keys & MK_ALT) s.Include(ssAlt);
  if (keys & MK_LBUTTON) s.Include(ssLeft);
  if (keys & MK_RBUTTON) s.Include(ssRight);
  if (keys & MK_MBUTTON) s.Include(ssMiddle);
  return s;
}
constexpr std::uintptr_t ShiftStateToKeys(TShiftState s) {
  std::uintptr_t keys = 0;
  if (s.Contains(ssShift)) keys |= MK_SHIFT;
  if (s.Contains(ssCtrl)) keys |= MK_CONTROL;
  if (s.Contains(ssAlt)) keys |= MK_ALT;
  if (s.Contains(ssLeft)) keys |= MK_LBUTTON;
  if (s.Contains(ssRight)) keys |= MK_RBUTTON;
  if (s.Contains(ssMiddle)) keys |= MK_MBUTTON;
  return keys;
}

// A key message's WParam: the virtual-key code in the low 16 bits and the shift state as of the
// key above them, so that a handler sees the modifiers of its own key and not of a later one.
constexpr std::uintptr_t KeyToWParam(std::uint16_t key, TShiftState shift) {
  return key | (static_cast<std::uintptr_t>(shift.Bits() & 0xFFFF) << 16);
}

struct TTextInput {
  std::string Text;
  int Cursor = 0;
};

// Coordinates travel as two signed 16-bit halves of LParam, as the platform packs them.
constexpr std::intptr_t PointToLParam(std::int32_t x, std::int32_t y) {
  return static_cast<std::intptr_t>(
      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
      static_cast<std::uint16_t>(x));
}
constexpr TPoint LParamToPoint(std::intptr_t lparam) {
  return {static_cast<std::int16_t>(lparam & 0xFFFF),
          static_cast<std::int16_t>((lparam >> 16) & 0xFFFF)};
}

// The typed views keep a reference to the message, so a handler sets Result on the original.
struct TWMNoParams {
  TMessage& Message;
  explicit TWMNoParams(TMessage& m) : Message(m) {}
};
using TWMCreate = TWMNoParams;
using TWMDestroy = TWMNoParams;

// WM_PAINT and WM_ERASEBKGND carry the device context the window layer prepared: the surface
// (the top-level window's or a form's off-screen buffer), the control's origin on it and the clip.
struct TWMPaint {
  TMessage& Message;
  HDC DC;
  explicit TWMPaint(TMessage& m) : Message(m), DC(reinterpret_cast<HDC>(m.WParam)) {}
};
struct TWMEraseBkgnd {
  TMessage& Message;
  HDC DC;
  explicit TWMEraseBkgnd(TMessage& m) : Message(m), DC(reinterpret_cast<HDC>(m.WParam)) {}
};

struct TWMMouse {
  TMessage& Message;
  std::uintptr_t Keys;  // MK_ flags
  TShiftState Shift;    // the same flags as a shift state
  std::int32_t XPos;
  std::int32_t YPos;
  explicit TWMMouse(TMessage& m)
      : Message(m),
        Keys(m.WParam),
        Shift(KeysToShiftState(m.WParam)),
        XPos(LParamToPoint(m.LParam).X),
        YPos(LParamToPoint(m.LParam).Y) {}
  TPoint Pos() const { return {XPos, YPos}; }
};

// WParam: key flags in the low half and the wheel distance (120 per notch, positive away from
// the user) in the high half, as signed 16 bits; LParam: the position in client coordinates.
struct TWMMouseWheel {
  TMessage& Message;
  std::uintptr_t Keys;
  TShiftState Shift;
  std::int32_t WheelDelta;
  TPoint Pos;
  explicit TWMMouseWheel(TMessage& m)
      : Message(m),
        Keys(m.WParam & 0xFFFF),
        Shift(KeysToShiftState(m.WParam & 0xFFFF)),
        WheelDelta(static_cast<std::int16_t>((m.WParam >> 16) & 0xFFFF)),
        Pos(LParamToPoint(m.LParam)) {}
};

// WParam: the virtual-key code and the shift state (see KeyToWParam); LParam: the repeat count
// in bits 0-15, bit 29 set while Alt is held, bit 30 set when the key was already down
// (auto-repeat).
struct TWMKey {
  TMessage& Message;
  std::uint16_t CharCode;
  TShiftState Shift;
  std::intptr_t KeyData;
  explicit TWMKey(TMessage& m)
      : Message(m),
        CharCode(static_cast<std::uint16_t>(m.WParam)),
        Shift(TShiftState::FromBits(static_cast<std::uint32_t>(m.WParam >> 16) & 0xFFFF)),
        KeyData(m.LParam) {}
  bool Repeated() const { return (KeyData & (1 << 30)) != 0; }
};

// WParam: the character as a Unicode code point.
struct TWMChar {
  TMessage& Message;
  char32_t CharCode;
  explicit TWMChar(TMessage& m) : Message(m), CharCode(static_cast<char32_t>(m.WParam)) {}
};

// WParam: the control that lost (WM_SETFOCUS) or takes (WM_KILLFOCUS) the focus, or 0.
class TWinControl;
struct TWMFocus {
  TMessage& Message;
  TWinControl* Other;
  explicit TWMFocus(TMessage& m) : Message(m), Other(reinterpret_cast<TWinControl*>(m.WParam)) {}
};
using TWMSetFocus = TWMFocus;
using TWMKillFocus = TWMFocus;

// LParam: the new client width in the low half and height in the high half.
struct TWMSize {
  TMessage& Message;
  std::uintptr_t SizeType;
  std::int32_t Width;
  std::int32_t Height;
  explicit TWMSize(TMessage& m)
      : Message(m),
        SizeType(m.WParam),
        Width(static_cast<std::int32_t>(m.LParam & 0xFFFF)),
        Height(static_cast<std::int32_t>((m.LParam >> 16) & 0xFFFF)) {}
};

// LParam: the new position of the client area, packed like a mouse position.
struct TWMMove {
  TMessage& Message;
  TPoint Pos;
  explicit TWMMove(TMessage& m) : Message(m), Pos(LParamToPoint(m.LParam)) {}
};

// WParam: the timer's id as the control chose it.
struct TWMTimer {
  TMessage& Message;
  std::uint32_t TimerID;
  explicit TWMTimer(TMessage& m) : Message(m), TimerID(static_cast<std::uint32_t>(m.WParam)) {}
};

struct TCMDialogKey {
  TMessage& Message;
  std::uint16_t CharCode;
  explicit TCMDialogKey(TMessage& m) : Message(m), CharCode(static_cast<std::uint16_t>(m.WParam)) {}
};

struct TCMTextInput {
  TMessage& Message;
  const TTextInput& Input;
  explicit TCMTextInput(TMessage& m)
      : Message(m), Input(*reinterpret_cast<const TTextInput*>(m.LParam)) {}
};
