#include "backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>

#include "backend/DesktopResolution.h"
#include "backend/sdl/IbusConnection.h"
#include "backend/sdl/SdlKeys.h"
#include "backend/sdl/SdlSourceWait.h"
#include "backend/sdl/VideoDriver.h"
#include "backend/sdl/XErrors.h"
#include "backend/sdl/XResources.h"
#include "core/Exceptions.h"
#include "graphics/PixelBudget.h"

namespace {

// The one SDL event type this backend registers, for timers. The timer callback runs on SDL's
// timer thread, so it reads the type from here and touches
// nothing else: a timer stopped while its event waits in the queue is filtered when it arrives.
std::atomic<Uint32> gUserEvent{0};
constexpr Sint32 kTimerCode = 2;

Uint32 TimerFired(Uint32 interval, void* param) {
  SDL_Event e{};
  e.type = gUserEvent.load();
  e.user.code = kTimerCode;
  e.user.data1 = param;
  SDL_PushEvent(&e);
  // SDL wakes only its own wait; a wait that also watches an event source needs telling.
  WakeSourceWait();
  return interval;
}

std::uint32_t ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1u << ssLeft;
    case SDL_BUTTON_MIDDLE:
      return 1u << ssMiddle;
    case SDL_BUTTON_RIGHT:
      return 1u << ssRight;
    default:
      return 0;
  }
}

SDL_SystemCursor SystemCursor(int cursor) {
  switch (cursor) {
    case -3:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;  // crCross
    case -4:
      return SDL_SYSTEM_CURSOR_IBEAM;  // crIBeam
    case -6:
      return SDL_SYSTEM_CURSOR_SIZENESW;  // crSizeNESW
    case -7:
      return SDL_SYSTEM_CURSOR_SIZENS;  // crSizeNS
    case -8:
      return SDL_SYSTEM_CURSOR_SIZENWSE;  // crSizeNWSE
    case -9:
      return SDL_SYSTEM_CURSOR_SIZEWE;  // crSizeWE
    case -11:
      return SDL_SYSTEM_CURSOR_WAIT;  // crHourGlass
    case -21:
      return SDL_SYSTEM_CURSOR_HAND;  // crHandPoint
    default:
      return SDL_SYSTEM_CURSOR_ARROW;  // crDefault, crArrow and the rest
  }
}

}  // namespace

static_assert(SDL_NUM_SYSTEM_CURSORS <= 12, "TSdlBackend::FCursors holds every system cursor");

std::unique_ptr<TSdlBackend> TSdlBackend::Create() {
  // SDL's defaults suit full-screen games: a desktop form neither stops the screen saver nor
  // switches off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Long input-method compositions arrive whole instead of cut at 32 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // A click into a window behind another both brings it forward and acts, as on any desktop;
  // SDL's default drops the press that activates the window, so a first click on a track bar
  // or a designer's form would do nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  ChooseVideoDriver();
  // Before SDL opens its displays, so that the handler SDL saves and puts back when it quits is
  // ours: SDL sends its wake-ups through a second connection of its own, which it closes only
  // after putting the saved handler back, and an error about a window gone by then (a wake-up
  // that raced the window's destruction) reached Xlib's handler there, which ends the process.
  // Xlib's handlers belong to the process, so this is harmless on any other video driver.
  InstallXErrorHandler();
  std::unique_ptr<TIbusConnection> ime;
  if (InitVideo(ime) != 0) return nullptr;
  if (!VideoDriverShowsWindows()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    return nullptr;
  }
  SDL_Window* spare = nullptr;
  if (!ChooseFramebuffer(&spare)) {
    // A window that cannot be drawn on would never show a thing. Where the desktop also runs
    // an X server for older programs (XWayland), the windows open there instead.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    const char* x = SDL_getenv("DISPLAY");
    if (!x || !*x) return nullptr;
    std::fprintf(stderr, "the windows open on the X display %s instead\n", x);
    // Over SDL_VIDEODRIVER too: a user who named Wayland would rather see the window on X.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (InitVideo(ime) != 0) return nullptr;
    if (!VideoDriverShowsWindows() || !ChooseFramebuffer(&spare)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      return nullptr;
    }
  }
  // Another program may destroy a window of ours; only the window system's own event says so.
  WatchWindowSystemEvents();
  if (gUserEvent.load() == 0) {
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      return nullptr;
    }
    gUserEvent.store(type);
  }
  // SDL starts text input by default; composition must only run while a text control has the
  // focus, or every key would go through the input method.
  SDL_StopTextInput();
  std::unique_ptr<TSdlBackend> backend(new TSdlBackend());
  backend->FMods = SdlModsToShift(SDL_GetModState());
  backend->FIme = std::move(ime);
  backend->FProbeWindow = spare;
  return backend;
}

bool TSdlBackend::ChooseFramebuffer(SDL_Window** probeKept) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name == "x11" || name == "windows" || name == "offscreen" || name == "dummy") {
    // The plain framebuffer path of the window system: through software OpenGL the first
    // frame takes about five times as long and ten times the memory. SDL reads the hint when
    // the first window surface is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
  }
  // Wayland has no such path: SDL makes the window surface a texture of a renderer there, and
  // without one (no EGL) refuses every surface, so that the window would never show a pixel.
  // A window that is never shown tells whether the surface can be had before a form is made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
  const bool drawable = probe && SDL_GetWindowSurface(probe);
  if (!drawable)
    std::fprintf(stderr, "windows cannot be drawn on SDL's %s video driver here (%s)\n",
                 name.c_str(), SDL_GetError());
  // Kept until a form's window has its surface: with the last window of the renderer gone,
  // SDL would let EGL go too, and starting it again costs most of what the probe did.
  if (drawable)
    *probeKept = probe;
  else if (probe)
    SDL_DestroyWindow(probe);
  return drawable;
}

TSdlBackend::~TSdlBackend() {
  if (FSource && FSource->OnBackendGone) FSource->OnBackendGone();
  for (const auto& [id, sdlId] : FTimers) SDL_RemoveTimer(sdlId);
  FWindows.clear();
  if (FProbeWindow) SDL_DestroyWindow(FProbeWindow);
  for (SDL_Cursor* c : FCursors)
    if (c) SDL_FreeCursor(c);
  // Errors about the windows just destroyed must arrive while the layer's handler is in place.
  SyncXRequests(FXDisplay);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

TSdlWindow* TSdlBackend::Find(TBackendWindowId id) {
  const auto it = FWindows.find(id);
  return it == FWindows.end() ? nullptr : it->second.get();
}

TBackendWindowId TSdlBackend::CreateWindow(const TBackendWindowParams& params) {
  const TRect& b = params.ScreenBounds;
  // Refused here, before SDL and the window system are asked for a surface of that size.
  TPixelBudget::CheckSize(std::max(b.Width(), 1), std::max(b.Height(), 1), "a window");
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (params.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  // A pop-up menu window is one the window manager leaves alone: no frame, no place in the
  // task bar, and no keyboard focus of its own.
  if (params.Popup)
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR |
             SDL_WINDOW_ALWAYS_ON_TOP;
  SDL_Window* w = SDL_CreateWindow(params.Title.c_str(), b.Left, b.Top, std::max(b.Width(), 1),
                                   std::max(b.Height(), 1), flags);
  if (!w) throw EOutOfResources(std::string("Cannot create a window: ") + SDL_GetError());
  const TBackendWindowId id = SDL_GetWindowID(w);
  FWindows.emplace(id, std::make_unique<TSdlWindow>(w, TPoint{b.Left, b.Top}));
  if (!FXDisplay) FXDisplay = XDisplayOf(w);
  if (params.Modal) {
    // Only X11 knows modal windows; elsewhere SDL reports an error and the form is modal in
    // the layer's own loop alone.
    if (TSdlWindow* owner = Find(params.ModalOwner)) SDL_SetWindowModalFor(w, owner->Handle());
  }
  return id;
}

void TSdlBackend::DestroyWindow(TBackendWindowId id) { FWindows.erase(id); }

void TSdlBackend::ShowWindow(TBackendWindowId id, bool visible) {
  if (TSdlWindow* w = Find(id)) w->Show(visible);
}

void TSdlBackend::SetWindowTitle(TBackendWindowId id, const std::string& title) {
  if (TSdlWindow* w = Find(id)) SDL_SetWindowTitle(w->Handle(), title.c_str());
}

void TSdlBackend::SetWindowBounds(TBackendWindowId id, const TRect& b) {
  TPixelBudget::CheckSize(std::max(b.Width(), 1), std::max(b.Height(), 1), "a window");
  if (TSdlWindow* w = Find(id)) w->SetBounds(b);
}

void TSdlBackend::RaiseWindow(TBackendWindowId id) {
  if (TSdlWindow* w = Find(id)) SDL_RaiseWindow(w->Handle());
}

void TSdlBackend::SetWindowState(TBackendWindowId id, TBackendWindowState state) {
  TSdlWindow* w = Find(id);
  if (!w) return;
  switch (state) {
    case TBackendWindowState::Maximized:
      SDL_MaximizeWindow(w->Handle());
      break;
    case TBackendWindowState::Minimized:
      SDL_MinimizeWindow(w->Handle());
      break;
    case TBackendWindowState::Normal:
      SDL_RestoreWindow(w->Handle());
      break;
  }
}

void TSdlBackend::SetWindowIcon(TBackendWindowId id, const TSurface& picture) {
  TSdlWindow* w = Find(id);
  if (!w || !picture.Pixels || picture.Width <= 0 || picture.Height <= 0) return;
  // SDL copies the pixels into the window system's icon property, so a surface that only
  // borrows the picture for the call is enough.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels, picture.Width, picture.Height, 32,
                                         picture.Stride * 4, SDL_PIXELFORMAT_XRGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(w->Handle(), icon);
  SDL_FreeSurface(icon);
}

bool TSdlBackend::FrameExtents(TBackendWindowId id, TFrameExtents& extents) {
  TSdlWindow* w = Find(id);
  return w && w->FrameExtents(extents);
}

TSurface TSdlBackend::WindowSurface(TBackendWindowId id) {
  TSdlWindow* w = Find(id);
  if (!w) return {};
  const TSurface surface = w->Surface();
  if (FProbeWindow && surface.Pixels) {
    SDL_DestroyWindow(FProbeWindow);
    FProbeWindow = nullptr;
  }
  return surface;
}

void TSdlBackend::Present(TBackendWindowId id, const TRect& area) {
  if (TSdlWindow* w = Find(id)) w->Present(area);
}

TBackendEvent TSdlBackend::WaitEvent(int timeoutMs) {
  TBackendEvent out;
  ImePoll();
  if (TakePending(out)) return out;
  if (FSource) return WaitWithSource(timeoutMs);
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
  SDL_Event e;
  for (;;) {
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&e);
    } else {
      const Uint64 now = SDL_GetTicks64();
      got = SDL_WaitEventTimeout(&e, now >= deadline ? 0 : static_cast<int>(deadline - now));
    }
    if (!got) return TBackendEvent{};
    // Events the layer has no use for do not wake it, nor do late ones for a window already
    // destroyed (SDL never reuses an id); the wait goes on for what is left.
    if (Translate(e, out) && (out.Window == 0 || Find(out.Window))) return out;
    if (TakePending(out)) return out;
  }
}

// What the input method queued (a commit, a composition, a key it handed back) comes before
// anything else; events for a window already destroyed are dropped.
bool TSdlBackend::TakePending(TBackendEvent& out) {
  while (!FPending.empty()) {
    out = FPending.front();
    FPending.pop_front();
    if (out.Window == 0 || Find(out.Window)) return true;
  }
  return false;
}

std::uint32_t TSdlBackend::StartTimer(int intervalMs) {
  const std::uint32_t id = FNextTimerId++;
  // An interval of 0 would make SDL fire once and drop the timer; the shortest repeating one
  // is a millisecond.
  const SDL_TimerID sdlId = SDL_AddTimer(static_cast<Uint32>(std::max(intervalMs, 1)), TimerFired,
                                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  if (sdlId == 0) throw EOutOfResources(std::string("Cannot start a timer: ") + SDL_GetError());
  FTimers.emplace(id, sdlId);
  return id;
}

void TSdlBackend::StopTimer(std::uint32_t timerId) {
  const auto it = FTimers.find(timerId);
  if (it == FTimers.end()) return;
  SDL_RemoveTimer(it->second);
  FTimers.erase(it);
}

void TSdlBackend::StartTextInput(TBackendWindowId id, const TRect& caret) {
  const SDL_Rect r{caret.Left, caret.Top, std::max(caret.Width(), 1), std::max(caret.Height(), 1)};
  SDL_SetTextInputRect(&r);
  // Starting again while composition runs would reset the input method on every caret move.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  ImeStart(id, caret);
}

void TSdlBackend::StopTextInput() {
  ImeStop();
  SDL_StopTextInput();
}

std::string TSdlBackend::ClipboardText() {
  if (!SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string out(text);
  SDL_free(text);
  return out;
}

void TSdlBackend::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void TSdlBackend::SetCursor(int cursor) {
  const SDL_SystemCursor kind = SystemCursor(cursor);
  if (FCursors[kind] && FCursor == kind) return;
  if (!FCursors[kind]) FCursors[kind] = SDL_CreateSystemCursor(kind);
  if (!FCursors[kind]) return;
  SDL_SetCursor(FCursors[kind]);
  FCursor = kind;
}

void TSdlBackend::CaptureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

TRect TSdlBackend::ScreenRect() {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) return {};
  return Bounds(r.x, r.y, r.w, r.h);
}

int TSdlBackend::PixelsPerInch() {
  // Read once: a form loaded later in the run scales as the first did.
  if (FPixelsPerInch) return FPixelsPerInch;
  const int forced = DesktopResolution::ForcedByEnvironment();
  const TXResolution x = forced ? TXResolution{} : ReadXResolution();
  int display = 0;
  float vdpi = 0;
  if (!forced && SDL_GetDisplayDPI(0, nullptr, nullptr, &vdpi) == 0)
    display = static_cast<int>(std::lround(vdpi));
  // A display that reports no physical size, or a nonsense one, gives figures no screen has;
  // Choose passes over those to the next source.
  if (display < DesktopResolution::kLowest || display > DesktopResolution::kHighest)
    display = x.ScreenDpi;
  FPixelsPerInch = DesktopResolution::Choose(forced, x.XftDpi, display);
  return FPixelsPerInch;
}

bool TSdlBackend::Translate(const SDL_Event& e, TBackendEvent& out) {
  out = TBackendEvent{};
  switch (e.type) {
    case SDL_QUIT:
      out.Kind = TBackendEventKind::Quit;
      return true;
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(e, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL's own modifier state is that of the last event pumped, which may be a key released
      // after the click being translated; this is the state as of this event.
      FMods = SdlModsToShift(e.key.keysym.mod);
      out.Key = SdlKeyToVk(e.key.keysym.sym);
      if (out.Key == 0) return false;
      out.Kind = e.type == SDL_KEYDOWN ? TBackendEventKind::KeyDown : TBackendEventKind::KeyUp;
      out.Window = KeyboardWindow(e.key.windowID);
      out.Shift = FMods | FButtons;
      out.Repeat = e.key.repeat != 0;
      // The X event of this key came just before it; a key that SDL made up itself (the
      // releases when a window loses the keyboard) has none.
      if (FNativeKey.Code != 0 && FNativeKeyPress == (e.type == SDL_KEYDOWN))
        out.Native = std::move(FNativeKey);
      FNativeKey = {};
      return true;
    case SDL_SYSWMEVENT:
      for (const auto& [id, w] : FWindows)
        if (IsDestructionOf(e, w->Handle())) EndOnDestroyedWindow();
      NoteNativeKey(e);
      ImeKey(e);  // what the key makes waits in FPending
      return false;
    case SDL_TEXTINPUT:
      out.Kind = TBackendEventKind::TextInput;
      out.Window = KeyboardWindow(e.text.windowID);
      out.Text = e.text.text;
      return true;
    case SDL_TEXTEDITING:
      out.Kind = TBackendEventKind::TextEditing;
      out.Window = KeyboardWindow(e.edit.windowID);
      out.Text = e.edit.text;
      out.Cursor = e.edit.start;
      return true;
    case SDL_TEXTEDITING_EXT:
      out.Kind = TBackendEventKind::TextEditing;
      out.Window = KeyboardWindow(e.editExt.windowID);
      if (e.editExt.text) out.Text = e.editExt.text;
      out.Cursor = e.editExt.start;
      SDL_free(e.editExt.text);  // this event type hands its text to the receiver
      return true;
    case SDL_MOUSEMOTION:
      out.Kind = TBackendEventKind::MouseMove;
      out.Window = e.motion.windowID;
      out.Pos = {e.motion.x, e.motion.y};
      out.Shift = FMods | FButtons;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::uint32_t bit = ButtonBit(e.button.button);
      if (bit == 0) return false;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The pressed button counts in the state of its own down event, not of its up event.
      FButtons = down ? FButtons | bit : FButtons & ~bit;
      out.Kind = down ? TBackendEventKind::MouseDown : TBackendEventKind::MouseUp;
      out.Window = e.button.windowID;
      out.Pos = {e.button.x, e.button.y};
      out.Button = e.button.button;
      // SDL counts on (3 for a triple click); the platform pairs clicks, so the third is a single
      // click again and the fourth a double one.
      out.Clicks = e.button.clicks % 2 == 0 ? 2 : 1;
      out.Shift = FMods | FButtons;
      if (down && out.Clicks == 2) out.Shift |= 1u << ssDouble;
      return true;
    }
    case SDL_MOUSEWHEEL: {
      const int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (dy == 0) return false;
      out.Kind = TBackendEventKind::MouseWheel;
      out.Window = e.wheel.windowID;
      out.Pos = {e.wheel.mouseX, e.wheel.mouseY};
      out.WheelDelta = dy;
      out.Shift = FMods | FButtons;
      return true;
    }
    default:
      if (e.type != gUserEvent.load()) return false;
      if (e.user.code != kTimerCode) return false;
      out.TimerId = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(e.user.data1));
      if (!FTimers.contains(out.TimerId)) return false;  // stopped after it fired
      out.Kind = TBackendEventKind::Timer;
      return true;
  }
}

TBackendWindowId TSdlBackend::KeyboardWindow(std::uint32_t sdlWindow) {
  if (sdlWindow != 0) return sdlWindow;
  // SDL takes a window's keyboard focus only a moment after X gives it (it waits out a focus
  // that comes and goes at once), and the keys typed in that moment, after a window came back
  // from another or from being minimised, come with no window. X sends keys only to a window
  // that has the focus, so they are for the one of ours that took it last.
  return Find(FKeyWindow) ? FKeyWindow : 0;
}

bool TSdlBackend::TranslateWindowEvent(const SDL_Event& e, TBackendEvent& out) {
  TSdlWindow* w = Find(e.window.windowID);
  if (!w) return false;
  out.Window = e.window.windowID;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED: {
      int width = 0, height = 0;
      SDL_GetWindowSize(w->Handle(), &width, &height);
      out.Kind = TBackendEventKind::Expose;
      out.Area = {0, 0, width, height};
      return true;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.Kind = TBackendEventKind::Resize;
      out.Size = {e.window.data1, e.window.data2};
      return true;
    case SDL_WINDOWEVENT_MOVED:
      // Where the window is now: a move queued before the window was placed again after its
      // first showing would otherwise report where it no longer is.
      out.Kind = TBackendEventKind::Move;
      SDL_GetWindowPosition(w->Handle(), &out.Pos.X, &out.Pos.Y);
      return true;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      out.Kind = TBackendEventKind::StateChange;
      out.State = e.window.event == SDL_WINDOWEVENT_MAXIMIZED   ? TBackendWindowState::Maximized
                  : e.window.event == SDL_WINDOWEVENT_MINIMIZED ? TBackendWindowState::Minimized
                                                                : TBackendWindowState::Normal;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      FKeyWindow = e.window.windowID;
      out.Kind = TBackendEventKind::FocusIn;
      ImeWindowFocus(true);
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.Kind = TBackendEventKind::FocusOut;
      ImeWindowFocus(false);
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      out.Kind = TBackendEventKind::CloseRequest;
      return true;
    default:
      return false;
  }
}
