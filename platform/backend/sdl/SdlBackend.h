#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backend/Backend.h"
#include "backend/sdl/SdlWindow.h"

union SDL_Event;
struct SDL_Cursor;
class TIbusConnection;
struct TIbusReply;

// Real windows through SDL2 on its plain framebuffer path: each top-level window is an SDL
// window whose surface the layer draws into, and SDL's events become backend events. Only this
// folder includes SDL.
class TSdlBackend final : public TBackend {
 public:
  // Initialises SDL's video and timers; nullptr when there is no display to open.
  static std::unique_ptr<TSdlBackend> Create();
  ~TSdlBackend() override;

  TBackendWindowId CreateWindow(const TBackendWindowParams& params) override;
  void DestroyWindow(TBackendWindowId id) override;
  void ShowWindow(TBackendWindowId id, bool visible) override;
  void SetWindowTitle(TBackendWindowId id, const std::string& title) override;
  void SetWindowBounds(TBackendWindowId id, const TRect& screenBounds) override;
  void RaiseWindow(TBackendWindowId id) override;
  void SetWindowState(TBackendWindowId id, TBackendWindowState state) override;
  void SetWindowIcon(TBackendWindowId id, const TSurface& picture) override;
  bool FrameExtents(TBackendWindowId id, TFrameExtents& extents) override;

  TSurface WindowSurface(TBackendWindowId id) override;
  void Present(TBackendWindowId id, const TRect& area) override;

  TBackendEvent WaitEvent(int timeoutMs) override;
  bool SetEventSource(TEventSource* source) override;

  std::uint32_t StartTimer(int intervalMs) override;
  void StopTimer(std::uint32_t timerId) override;

  void StartTextInput(TBackendWindowId id, const TRect& caret) override;
  void StopTextInput() override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;

  void SetCursor(int cursor) override;
  void CaptureMouse(bool on) override;

  TRect ScreenRect() override;
  int PixelsPerInch() override;

 private:
  TSdlBackend() = default;
  TSdlWindow* Find(TBackendWindowId id);
  // Fills out from an SDL event; false for events the layer has no use for.
  bool Translate(const SDL_Event& e, TBackendEvent& out);
  bool TranslateWindowEvent(const SDL_Event& e, TBackendEvent& out);
  // The window of a key or text event: SDL's, or the window that last took the keyboard when
  // SDL names none.
  TBackendWindowId KeyboardWindow(std::uint32_t sdlWindow);
  // WaitEvent while an event source is set (SdlSourceWait.cpp).
  TBackendEvent WaitWithSource(int timeoutMs);
  bool Deliverable(const SDL_Event& e, TBackendEvent& out) {
    return Translate(e, out) && (out.Window == 0 || Find(out.Window));
  }
  // The input method when the layer speaks to the daemon itself (SdlInputMethod.cpp): SDL's
  // video starts without its own client then, and each X key goes to the daemon first.
  static int InitVideo(std::unique_ptr<TIbusConnection>& ime);
  // Picks how window surfaces are made on the video driver SDL started; false when none can
  // be made there. A window made to find out is handed back in probeKept.
  static bool ChooseFramebuffer(SDL_Window** probeKept);
  bool TakePending(TBackendEvent& out);
  void ImeKey(const SDL_Event& e);
  // Keeps the window system's account of a key (its X event), which SDL queues just before its
  // own event for the key, for that event to carry.
  void NoteNativeKey(const SDL_Event& e);
  void ImePoll();
  void ImeStart(TBackendWindowId id, const TRect& caret);
  void ImeStop();
  void ImeWindowFocus(bool in);
  void ImeLost();
  // Queues what the daemon sent; a key it handed back takes the events of key, when given.
  void ImeReplies(const std::vector<TIbusReply>& replies, std::vector<TBackendEvent>* key);

  std::unordered_map<TBackendWindowId, std::unique_ptr<TSdlWindow>> FWindows;
  std::unordered_map<std::uint32_t, int> FTimers;  // our id -> SDL's timer id
  std::uint32_t FNextTimerId = 1;
  // The shift state as of the last event translated, so that a queued click carries the keys
  // held when it happened.
  std::uint32_t FMods = 0;     // ssShift / ssAlt / ssCtrl, from key events
  std::uint32_t FButtons = 0;  // ssLeft / ssMiddle / ssRight, from button events
  // The last key's X event, until SDL's event for that key takes it.
  TNativeKey FNativeKey;
  bool FNativeKeyPress = false;
  std::array<SDL_Cursor*, 12> FCursors{};
  int FCursor = 0;
  void* FXDisplay = nullptr;  // the X display of the windows, when SDL runs on X11
  TEventSource* FSource = nullptr;
  int FPixelsPerInch = 0;              // the desktop's resolution once read
  SDL_Window* FProbeWindow = nullptr;  // hidden, until a form's window has its surface
  std::unique_ptr<TIbusConnection> FIme;
  // Events made from one SDL event, delivered before the next SDL event is read.
  std::deque<TBackendEvent> FPending;
  TBackendWindowId FImeWindow = 0;  // the window text input was started for
  TBackendWindowId FKeyWindow = 0;  // the window that last took the keyboard
  bool FImeActive = false;          // a text control has the focus
  bool FImeComposing = false;       // the editor shows a composition
};
