#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backend/Backend.h"
#include "backend/sdl/SdlWindow.h"

union SDL_Event;
struct SDL_Cursor;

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
  // WaitEvent while an event source is set (SdlSourceWait.cpp).
  TBackendEvent WaitWithSource(int timeoutMs);
  bool Deliverable(const SDL_Event& e, TBackendEvent& out) {
    return Translate(e, out) && (out.Window == 0 || Find(out.Window));
  }

  std::unordered_map<TBackendWindowId, std::unique_ptr<TSdlWindow>> FWindows;
  std::unordered_map<std::uint32_t, int> FTimers;  // our id -> SDL's timer id
  std::uint32_t FNextTimerId = 1;
  // The shift state as of the last event translated, so that a queued click carries the keys
  // held when it happened.
  std::uint32_t FMods = 0;     // ssShift / ssAlt / ssCtrl, from key events
  std::uint32_t FButtons = 0;  // ssLeft / ssMiddle / ssRight, from button events
  std::array<SDL_Cursor*, 12> FCursors{};
  int FCursor = 0;
  void* FXDisplay = nullptr;  // the X display of the windows, when SDL runs on X11
  TEventSource* FSource = nullptr;
};
