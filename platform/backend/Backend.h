#pragma once

// The one small interface between the window layer and a window system. The SDL backend opens
// real windows; the headless backend keeps the same windows as off-screen surfaces for tests
// and tools. Nothing above this interface includes a window system's headers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "graphics/Surface.h"

using TBackendWindowId = std::uint32_t;

// How a top-level window shows on the desktop.
enum class TBackendWindowState { Normal, Minimized, Maximized };

enum class TBackendEventKind {
  None,
  Quit,          // the user asked the application to end (the last window closed)
  CloseRequest,  // the close box of a window
  Expose,        // part of a window must be painted again (Area)
  Resize,        // the client area changed size (Size)
  Move,          // the window moved on the screen (Pos)
  StateChange,   // the window was minimised, maximised or restored (State)
  FocusIn,
  FocusOut,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,  // WheelDelta: +1 away from the user
  KeyDown,
  KeyUp,
  TextInput,    // committed text, UTF-8
  TextEditing,  // input-method composition in progress (Text, Cursor)
  Timer,        // TimerId fired
};

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// Virtual-key codes by the platform's numbers, so controls test keys as they always have.
namespace vk {
inline constexpr std::uint16_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11,
                               Menu = 0x12, Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22,
                               End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27,
                               Down = 0x28, Insert = 0x2D, Delete = 0x2E, F1 = 0x70, F4 = 0x73,
                               F10 = 0x79;
// Letters and digits are their upper-case ASCII codes ('A', '0').
}  // namespace vk

// A key as the window system reports it, where it says (X11; zero and empty elsewhere):
// assistive technology matches its own commands by these, not by the platform's virtual keys.
struct TNativeKey {
  std::uint32_t Symbol = 0;  // the key symbol (an X keysym)
  std::uint32_t Code = 0;    // the hardware key code
  std::uint32_t State = 0;   // the window system's modifier mask as of the event
  std::uint32_t Time = 0;    // the window system's time of the event, in milliseconds
  std::string Name;          // its name for the symbol ("Right", "a")
  std::string Text;          // what the key types, if anything
};

// What an event's Shift holds, the same from every backend. On MouseMove, MouseDown, MouseUp,
// MouseWheel, KeyDown and KeyUp: the modifiers held as of the event (ssShift, ssAlt, ssCtrl)
// and the mouse buttons held once the event has happened (ssLeft, ssMiddle, ssRight), so a
// MouseDown includes its own button and a MouseUp no longer does; a MouseDown with Clicks 2
// also holds ssDouble. On every other kind it is 0. The button bits are the backend's own
// account of the button events it has delivered, so the layer keeps no button state of its own.
struct TBackendEvent {
  TBackendEventKind Kind = TBackendEventKind::None;
  TBackendWindowId Window = 0;
  TPoint Pos;      // mouse position in client coordinates, or the window's new position
  TSize Size;      // Resize
  TRect Area;      // Expose
  int Button = 0;  // 1 left, 2 middle, 3 right
  int Clicks = 1;  // 2 for a double click
  int WheelDelta = 0;
  std::uint16_t Key = 0;    // virtual-key code
  std::uint32_t Shift = 0;  // bits of TShiftStateItem, as below
  bool Repeat = false;      // a key held down
  std::string Text;         // TextInput / TextEditing
  TNativeKey Native;        // KeyDown / KeyUp
  int Cursor = 0;           // TextEditing: caret position within Text, in characters
  std::uint32_t TimerId = 0;
  TBackendWindowState State = TBackendWindowState::Normal;  // StateChange
};

// The window manager's frame round a window's client area, in pixels on each side.
struct TFrameExtents {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TFrameExtents&) const = default;
};

struct TBackendWindowParams {
  std::string Title;
  TRect ScreenBounds;  // the client area's position and size on the screen
  bool Resizable = true;
  // A drop-down list or a menu: no frame, above the other windows, and never the one that
  // takes the keyboard, which stays with the window that opened it.
  bool Popup = false;
  bool Modal = false;
  TBackendWindowId ModalOwner = 0;
};

// A descriptor that an event source wants watched, as poll(2) takes it.
struct TPollDescriptor {
  int Fd = -1;
  short Events = 0;
  short Revents = 0;
};

// Another source of work for the backend's wait, beside the window system's events: the
// accessibility bus, say. Each round of the wait asks it what to watch and how long it may
// sleep, watches that together with the window system and the timers, and then lets it run. The
// backend calls it on the thread of its loop, and only while the window system has nothing left
// to deliver, so that its work never comes before input or a frame.
class TEventSource {
 public:
  virtual ~TEventSource() = default;
  // Fills fds with what to watch; returns the longest wait in milliseconds (-1: no limit).
  virtual int Prepare(std::vector<TPollDescriptor>& fds) = 0;
  // After the wait, with what came of the descriptors that Prepare gave.
  virtual void Dispatch(const std::vector<TPollDescriptor>& fds) = 0;
  // The backend it was set on is being destroyed (a program may switch backends before it
  // ends), so whoever set it must not turn to that backend again.
  std::function<void()> OnBackendGone;
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  virtual TBackendWindowId CreateWindow(const TBackendWindowParams& params) = 0;
  virtual void DestroyWindow(TBackendWindowId id) = 0;
  virtual void ShowWindow(TBackendWindowId id, bool visible) = 0;
  virtual void SetWindowTitle(TBackendWindowId id, const std::string& title) = 0;
  virtual void SetWindowBounds(TBackendWindowId id, const TRect& screenBounds) = 0;
  virtual void RaiseWindow(TBackendWindowId id) = 0;
  // Minimises, maximises or restores a window; a hidden window takes the state when shown.
  virtual void SetWindowState(TBackendWindowId /*id*/, TBackendWindowState /*state*/) {}
  // The window's icon, a picture of any size that the window system scales as it needs.
  virtual void SetWindowIcon(TBackendWindowId /*id*/, const TSurface& /*picture*/) {}
  // The frame the window manager draws round a shown window. False while the backend does not
  // know it (no window manager has framed the window, or a backend without one), and then the
  // layer keeps measuring the window with its own nominal frame.
  virtual bool FrameExtents(TBackendWindowId /*id*/, TFrameExtents& /*extents*/) { return false; }

  // The window's client-area pixels, valid until the window is resized or destroyed. The layer
  // draws into it and then presents the parts it changed.
  virtual TSurface WindowSurface(TBackendWindowId id) = 0;
  virtual void Present(TBackendWindowId id, const TRect& area) = 0;

  // Waits for the next event; with timeoutMs >= 0 returns an event of kind None after that long.
  virtual TBackendEvent WaitEvent(int timeoutMs) = 0;
  // Makes WaitEvent watch source too (nullptr: no more); the source must outlive that. False for
  // a backend that has nothing to wait on (the headless one), which never calls it.
  virtual bool SetEventSource(TEventSource* /*source*/) { return false; }

  // A repeating timer; each expiry delivers a Timer event with its id.
  virtual std::uint32_t StartTimer(int intervalMs) = 0;
  virtual void StopTimer(std::uint32_t timerId) = 0;

  // Input method: composition is on only while a text control has the focus; the rectangle is
  // the caret's in client coordinates, where the composition window goes.
  virtual void StartTextInput(TBackendWindowId id, const TRect& caret) = 0;
  virtual void StopTextInput() = 0;

  // The system clipboard's text, UTF-8; empty when it holds no text.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  virtual void SetCursor(int cursor) = 0;  // a TCursor value
  virtual void CaptureMouse(bool on) = 0;

  virtual TRect ScreenRect() = 0;   // the work area, for centring dialogs
  virtual int PixelsPerInch() = 0;  // of the display, 96 when unknown
};

// The backend the application uses: the one a test or tool set, or else the one the installed
// factory makes on first use, or else the headless one.
TBackend& CurrentBackend();
void SetCurrentBackend(std::unique_ptr<TBackend> backend);

// What CurrentBackend calls when no backend was set. The SDL library's InstallSdlBackend
// installs one that opens the display when there is one; a factory that returns nullptr leaves
// the program on the headless backend. This library holds no SDL, so a program that needs no
// display does not load it.
using TBackendFactory = std::unique_ptr<TBackend> (*)();
void SetBackendFactory(TBackendFactory factory);

std::unique_ptr<TBackend> CreateHeadlessBackend();
