#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "graphics/PixelBudget.h"

// The window tree without a display: every window is an off-screen surface, events come from
// Inject, and time is virtual, so tests are fast and exact. Each window keeps two buffers: the
// surface the layer draws into and the presented picture, which Present updates; a test reads
// the presented one to see what a user would see. A window whose two buffers would pass the cap
// on one surface or the process's pixel budget is refused with EOutOfResources: creating it
// raises, and resizing it raises and leaves it as it was.
class THeadlessBackend : public TBackend {
 public:
  struct TWindowInfo {
    std::string Title;
    TRect ScreenBounds;
    bool Visible = false;
    bool Modal = false;
    bool Resizable = true;
    bool Popup = false;
    TBackendWindowId ModalOwner = 0;
    TBackendWindowState State = TBackendWindowState::Normal;
    std::vector<std::uint32_t> Icon;  // the icon's pixels, IconSize.cx per row
    TSize IconSize;
    std::vector<std::uint32_t> Pixels;     // what the layer draws
    std::vector<std::uint32_t> Presented;  // what was last presented
    TPixelBudget::TReservation Reserved;   // the bytes of both
  };
  struct TPresentRecord {
    TBackendWindowId Window;
    TRect Area;
  };

  THeadlessBackend();
  ~THeadlessBackend() override;

  // Queues an event; the next WaitEvent returns it. A Resize gives the window its new size as
  // it is taken, as a window manager has done by the time it reports one. Window 0 means the window
  // that has the input when the event is taken (the newest visible modal window, else the newest
  // visible one), so input can be queued for a dialog that does not exist yet. Of Shift only the
  // modifiers count: when the event is taken the backend fills in the buttons and ssDouble by
  // the contract in backend/Backend.h, from the button events it has delivered before.
  void Inject(const TBackendEvent& event);
  // Convenience: a key press and release, a click (press and release) at a client point.
  void InjectKey(std::uint16_t key, std::uint32_t shift = 0, TBackendWindowId window = 0);
  void InjectClick(TPoint pos, TBackendWindowId window = 0, int button = 1);
  // Called when WaitEvent finds nothing queued, before it gives up or lets time pass; a test
  // can inject from here what depends on windows that exist only by then.
  std::function<void(THeadlessBackend&)> OnIdle;

  // Moves the virtual clock; timers that expire queue their events.
  void AdvanceTime(int ms);
  std::int64_t Now() const { return FNow; }

  const TWindowInfo* Window(TBackendWindowId id) const;
  std::vector<TBackendWindowId> WindowIds() const;
  // The window that takes input, as for Window 0 above; 0 when none is shown. Keys and text
  // pass over pop-ups, as the keyboard stays with the window that opened them.
  TBackendWindowId InputWindow(bool keyboard) const;
  TSurface PresentedSurface(TBackendWindowId id);
  std::uint32_t PresentedPixel(TBackendWindowId id, std::int32_t x, std::int32_t y) const;

  int PresentCount() const { return FPresentCount; }
  // The most recent presents, oldest first (at most kPresentLogSize of them).
  static constexpr int kPresentLogSize = 64;
  std::vector<TPresentRecord> PresentLog() const;
  void ClearPresentLog();

  void SetScreenRect(const TRect& r) { FScreen = r; }
  // The frame a window manager would draw round every shown window; without one the backend
  // reports none, as when no window manager runs.
  void SetFrameExtents(const TFrameExtents& frame) {
    FFrame = frame;
    FHasFrame = true;
  }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
  int LastCursor() const { return FCursor; }
  bool MouseCaptured() const { return FCaptured; }
  bool TextInputActive() const { return FTextInput; }
  TRect TextInputRect() const { return FTextInputRect; }
  int ActiveTimerCount() const { return static_cast<int>(FTimers.size()); }
  // The buttons held, as bits of ssLeft, ssMiddle and ssRight.
  std::uint32_t HeldButtons() const { return FButtons; }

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
  std::uint32_t StartTimer(int intervalMs) override;
  void StopTimer(std::uint32_t timerId) override;
  void StartTextInput(TBackendWindowId id, const TRect& caret) override;
  void StopTextInput() override { FTextInput = false; }
  // A clipboard of the process's own, as no other program can read it.
  std::string ClipboardText() override { return FClipboard; }
  void SetClipboardText(const std::string& text) override { FClipboard = text; }
  void SetCursor(int cursor) override { FCursor = cursor; }
  void CaptureMouse(bool on) override { FCaptured = on; }
  TRect ScreenRect() override { return FScreen; }
  int PixelsPerInch() override { return FPixelsPerInch; }

 private:
  struct TTimer {
    int Interval;
    std::int64_t Due;
  };
  TWindowInfo* Find(TBackendWindowId id);
  void QueueDueTimers();
  bool PopEvent(TBackendEvent& event);
  void ApplyShiftContract(TBackendEvent& event);

  std::map<TBackendWindowId, TWindowInfo> FWindows;
  std::vector<TBackendWindowId> FOrder;  // creation and raise order, the last on top
  TBackendWindowId FNextWindow = 1;
  std::deque<TBackendEvent> FEvents;
  std::map<std::uint32_t, TTimer> FTimers;
  std::uint32_t FNextTimer = 1;
  std::int64_t FNow = 0;
  std::uint32_t FButtons = 0;  // held down, from the button events delivered so far
  std::array<TPresentRecord, kPresentLogSize> FLog{};
  int FPresentCount = 0;
  int FLogStart = 0;  // present count when the log was last cleared
  TRect FScreen{0, 0, 1024, 768};
  TFrameExtents FFrame;
  bool FHasFrame = false;
  int FPixelsPerInch = 96;
  int FCursor = 0;
  bool FCaptured = false;
  bool FTextInput = false;
  std::string FClipboard;
  TRect FTextInputRect;
};
