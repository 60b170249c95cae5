/*
 * Keeps each window as two in-memory pixel buffers. Pixels is what the layer draws into. Presented
 * holds what Present has copied out, and a ring log records each area presented. Events reach the
 * queue from Inject, InjectKey and InjectClick, and from timers as AdvanceTime or WaitEvent moves
 * the virtual clock FNow forward. PopEvent picks a target window for events sent to window 0 and
 * applies the shift contract. FOrder is the stacking order, with the topmost window last;
 * InputWindow and RaiseWindow both rely on it.
 */
#include "HeadlessBackend.h"

#include <algorithm>
#include <cstring>

THeadlessBackend::THeadlessBackend() = default;
THeadlessBackend::~THeadlessBackend() = default;

std::unique_ptr<TBackend> CreateHeadlessBackend() { return std::make_unique<THeadlessBackend>(); }

THeadlessBackend::TWindowInfo* THeadlessBackend::Find(TBackendWindowId id) {
  auto it = FWindows.find(id);
  return it == FWindows.end() ? nullptr : &it->second;
}

const THeadlessBackend::TWindowInfo* THeadlessBackend::Window(TBackendWindowId id) const {
  auto it = FWindows.find(id);
  return it == FWindows.end() ? nullptr : &it->second;
}

std::vector<TBackendWindowId> THeadlessBackend::WindowIds() const { return FOrder; }

// A visible modal window wins first, topmost first. Otherwise the topmost visible window wins,
// except that keyboard input passes over popups, which never take the keyboard.
TBackendWindowId THeadlessBackend::InputWindow(bool keyboard) const {
  for (auto it = FOrder.rbegin(); it != FOrder.rend(); ++it) {
    const TWindowInfo* w = Window(*it);
    if (w && w->Visible && w->Modal) return *it;
  }
  for (auto it = FOrder.rbegin(); it != FOrder.rend(); ++it) {
    const TWindowInfo* w = Window(*it);
    if (w && w->Visible && !(keyboard && w->Popup)) return *it;
  }
  return 0;
}

namespace {
// Gives a window both buffers at a new size, or raises before changing anything.
void Resize(THeadlessBackend::TWindowInfo& w, const TRect& bounds) {
  // A negative size clamps to 0, which leaves empty buffers; WindowSurface then returns an empty
  // surface.
  const std::int32_t width = std::max(0, bounds.Width());
  const std::int32_t height = std::max(0, bounds.Height());
  // The budget is reserved and both vectors are allocated before any member of w is replaced. A
  // throw at any of these steps therefore leaves w with its old buffers.
  TPixelBudget::TReservation reserved =
      TPixelBudget::Process().Reserve(width, height, "a window", 2);
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> pixels(n, 0);
  std::vector<std::uint32_t> presented(n, 0);
  w.Pixels = std::move(pixels);
  w.Presented = std::move(presented);
  w.Reserved = std::move(reserved);
}
}  // namespace

TBackendWindowId THeadlessBackend::CreateWindow(const TBackendWindowParams& params) {
  TWindowInfo w;
  w.Title = params.Title;
  w.ScreenBounds = params.ScreenBounds;
  w.Modal = params.Modal;
  w.Resizable = params.Resizable;
  w.Popup = params.Popup;
  w.ModalOwner = params.ModalOwner;
  Resize(w, w.ScreenBounds);
  const TBackendWindowId id = FNextWindow++;
  FWindows.emplace(id, std::move(w));
  FOrder.push_back(id);
  return id;
}

void THeadlessBackend::DestroyWindow(TBackendWindowId id) {
  FWindows.erase(id);
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), id), FOrder.end());
}

void THeadlessBackend::ShowWindow(TBackendWindowId id, bool visible) {
  if (TWindowInfo* w = Find(id)) w->Visible = visible;
}

void THeadlessBackend::SetWindowTitle(TBackendWindowId id, const std::string& title) {
  if (TWindowInfo* w = Find(id)) w->Title = title;
}

void THeadlessBackend::SetWindowBounds(TBackendWindowId id, const TRect& screenBounds) {
  TWindowInfo* w = Find(id);
  if (!w) return;
  // Only a change of size reallocates, and that clears the buffers. A plain move keeps the pixels.
  const bool resized = w->ScreenBounds.Width() != screenBounds.Width() ||
                       w->ScreenBounds.Height() != screenBounds.Height();
  if (resized) Resize(*w, screenBounds);
  w->ScreenBounds = screenBounds;
}

void THeadlessBackend::RaiseWindow(TBackendWindowId id) {
  if (!Find(id)) return;
  // Moving the id to the end of FOrder puts the window on top.
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), id), FOrder.end());
  FOrder.push_back(id);
}

void THeadlessBackend::SetWindowState(TBackendWindowId id, TBackendWindowState state) {
  if (TWindowInfo* w = Find(id)) w->State = state;
}

void THeadlessBackend::SetWindowIcon(TBackendWindowId id, const TSurface& picture) {
  TWindowInfo* w = Find(id);
  if (!w) return;
  // A picture with no pixels records a size of 0 by 0 and an empty Icon. Otherwise the pixels are
  // copied row by row through Row, Width pixels from each row.
  w->IconSize = {picture.Pixels ? picture.Width : 0, picture.Pixels ? picture.Height : 0};
  w->Icon.clear();
  for (std::int32_t y = 0; y < w->IconSize.cy; ++y)
    w->Icon.insert(w->Icon.end(), picture.Row(y), picture.Row(y) + picture.Width);
}

bool THeadlessBackend::FrameExtents(TBackendWindowId id, TFrameExtents& extents) {
  const TWindowInfo* w = Find(id);
  // As with a real window manager, there is no frame for a hidden window, nor for any window until
  // a frame has been set on the backend.
  if (!w || !w->Visible || !FHasFrame) return false;
  extents = FFrame;
  return true;
}

TSurface THeadlessBackend::WindowSurface(TBackendWindowId id) {
  TWindowInfo* w = Find(id);
  if (!w || w->Pixels.empty()) return {};
  return {w->Pixels.data(), w->ScreenBounds.Width(), w->ScreenBounds.Height(),
          w->ScreenBounds.Width()};
}

TSurface THeadlessBackend::PresentedSurface(TBackendWindowId id) {
  TWindowInfo* w = Find(id);
  if (!w || w->Presented.empty()) return {};
  return {w->Presented.data(), w->ScreenBounds.Width(), w->ScreenBounds.Height(),
          w->ScreenBounds.Width()};
}

std::uint32_t THeadlessBackend::PresentedPixel(TBackendWindowId id, std::int32_t x,
                                               std::int32_t y) const {
  const TWindowInfo* w = Window(id);
  // The window's own rectangle is moved to the origin so that x and y are client coordinates:
  // bounds (100,50)-(300,150) become (0,0)-(200,100). A point outside them gives 0.
  if (!w || !w->ScreenBounds
                 .Offset(-std::int64_t{w->ScreenBounds.Left}, -std::int64_t{w->ScreenBounds.Top})
                 .Contains({x, y}))
    return 0;
  return w->Presented[static_cast<std::size_t>(y) * w->ScreenBounds.Width() + x];
}

void THeadlessBackend::Present(TBackendWindowId id, const TRect& area) {
  TWindowInfo* w = Find(id);
  if (!w) return;
  const std::int32_t width = w->ScreenBounds.Width();
  // The area is clipped to the client area. For example, area (-10,0)-(50,20) on a window 40 wide
  // copies columns 0 to 39 of rows 0 to 19.
  const TRect r = IntersectRect(area, {0, 0, width, w->ScreenBounds.Height()});
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * width + r.Left;
    std::memcpy(&w->Presented[at], &w->Pixels[at], sizeof(std::uint32_t) * r.Width());
  }
  // FLog is a ring that keeps only the last kPresentLogSize records, so each new record overwrites
  // the oldest.
  FLog[FPresentCount % kPresentLogSize] = {id, r};
  ++FPresentCount;
}

std::vector<THeadlessBackend::TPresentRecord> THeadlessBackend::PresentLog() const {
  std::vector<TPresentRecord> log;
  // The log starts at whichever is later: the last ClearPresentLog or the oldest record still in
  // the ring. After kPresentLogSize + 3 presents with no clear, it lists from the fourth one.
  const int first = std::max(FLogStart, FPresentCount - kPresentLogSize);
  for (int i = first; i < FPresentCount; ++i) log.push_back(FLog[i % kPresentLogSize]);
  return log;
}

void THeadlessBackend::ClearPresentLog() { FLogStart = FPresentCount; }

void THeadlessBackend::Inject(const TBackendEvent& event) { FEvents.push_back(event); }

// Both events carry the same modifiers. Window 0 is resolved only when PopEvent takes the event.
void THeadlessBackend::InjectKey(std::uint16_t key, std::uint32_t shift, TBackendWindowId window) {
  TBackendEvent e;
  e.Kind = TBackendEventKind::KeyDown;
  e.Window = window;
  e.Key = key;
  e.Shift = shift;
  Inject(e);
  e.Kind = TBackendEventKind::KeyUp;
  Inject(e);
}

// The move comes first so that the pointer is at pos before the press; all three events carry the
// same button.
void THeadlessBackend::InjectClick(TPoint pos, TBackendWindowId window, int button) {
  TBackendEvent e;
  e.Window = window;
  e.Pos = pos;
  e.Button = button;
  e.Kind = TBackendEventKind::MouseMove;
  Inject(e);
  e.Kind = TBackendEventKind::MouseDown;
  Inject(e);
  e.Kind = TBackendEventKind::MouseUp;
  Inject(e);
}

std::uint32_t THeadlessBackend::StartTimer(int intervalMs) {
  const std::uint32_t id = FNextTimer++;
  // The interval is at least 1 ms, so the catch-up loop in QueueDueTimers always moves Due
  // forward.
  const int interval = std::max(1, intervalMs);
  FTimers[id] = {interval, FNow + interval};
  return id;
}

void THeadlessBackend::StopTimer(std::uint32_t timerId) {
  FTimers.erase(timerId);
  // Expiries that are already queued are dropped too, so no Timer event arrives after StopTimer.
  std::erase_if(FEvents, [timerId](const TBackendEvent& e) {
    return e.Kind == TBackendEventKind::Timer && e.TimerId == timerId;
  });
}

void THeadlessBackend::QueueDueTimers() {
  for (auto& [id, t] : FTimers) {
    if (t.Due > FNow) continue;
    // A timer that fell behind fires once, as a real one coalesces its expiries.
    TBackendEvent e;
    e.Kind = TBackendEventKind::Timer;
    e.TimerId = id;
    FEvents.push_back(e);
    while (t.Due <= FNow) t.Due += t.Interval;
  }
}

void THeadlessBackend::AdvanceTime(int ms) {
  FNow += std::max(0, ms);
  QueueDueTimers();
}

bool THeadlessBackend::PopEvent(TBackendEvent& event) {
  while (!FEvents.empty()) {
    event = std::move(FEvents.front());
    FEvents.pop_front();
    // Resolved only now, so that a test can queue input for a dialog that does not exist yet.
    if (event.Window == 0 && event.Kind != TBackendEventKind::Quit &&
        event.Kind != TBackendEventKind::Timer && event.Kind != TBackendEventKind::None)
      event.Window = InputWindow(event.Kind == TBackendEventKind::KeyDown ||
                                 event.Kind == TBackendEventKind::KeyUp ||
                                 event.Kind == TBackendEventKind::TextInput ||
                                 event.Kind == TBackendEventKind::TextEditing);
    // The buttons are counted before an event of a window that is gone is dropped, as a real
    // display counts a release wherever the window it happened in went.
    ApplyShiftContract(event);
    // Window 0 at this point means Quit, Timer, None, or no visible window at all. Such an event
    // is returned as it is.
    if (event.Window == 0) return true;
    // An event for a window that no longer exists is dropped, and the loop goes on to the next
    // event.
    if (TWindowInfo* w = Find(event.Window)) {
      // A window manager has already given the window its new size when it reports one.
      if (event.Kind == TBackendEventKind::Resize &&
          (w->ScreenBounds.Width() != event.Size.cx || w->ScreenBounds.Height() != event.Size.cy)) {
        const TRect b =
            Bounds(w->ScreenBounds.Left, w->ScreenBounds.Top, event.Size.cx, event.Size.cy);
        Resize(*w, b);
        w->ScreenBounds = b;
      }
      return true;
    }
  }
  return false;
}

void THeadlessBackend::ApplyShiftContract(TBackendEvent& e) {
  // The modifier bits come from the event as injected. The button bits always come from FButtons,
  // so a test never has to set them.
  constexpr std::uint32_t kModifiers = (1u << ssShift) | (1u << ssAlt) | (1u << ssCtrl);
  const std::uint32_t bit = e.Button == 1   ? 1u << ssLeft
                            : e.Button == 2 ? 1u << ssMiddle
                            : e.Button == 3 ? 1u << ssRight
                                            : 0u;
  switch (e.Kind) {
    case TBackendEventKind::MouseDown:
      FButtons |= bit;
      break;
    case TBackendEventKind::MouseUp:
      FButtons &= ~bit;
      break;
    case TBackendEventKind::MouseMove:
    case TBackendEventKind::MouseWheel:
    case TBackendEventKind::KeyDown:
    case TBackendEventKind::KeyUp:
      break;
    default:
      // Every other kind carries a Shift of 0.
      e.Shift = 0;
      return;
  }
  e.Shift = (e.Shift & kModifiers) | FButtons;
  if (e.Kind == TBackendEventKind::MouseDown && e.Clicks == 2) e.Shift |= 1u << ssDouble;
}

TBackendEvent THeadlessBackend::WaitEvent(int timeoutMs) {
  TBackendEvent e;
  if (PopEvent(e)) return e;
  // OnIdle gives a test a chance to inject more input once the queue is empty, before time moves
  // on.
  if (OnIdle) {
    OnIdle(*this);
    if (PopEvent(e)) return e;
  }
  if (!FTimers.empty()) {
    std::int64_t due = FTimers.begin()->second.Due;
    for (const auto& [id, t] : FTimers) due = std::min(due, t.Due);
    // The clock jumps to the earliest due timer when that falls within the timeout, or always when
    // the wait has no limit. With FNow 100, Due 130 and timeout 50, FNow becomes 130.
    if (timeoutMs < 0 || due <= FNow + timeoutMs) {
      FNow = std::max(FNow, due);
      QueueDueTimers();
      if (PopEvent(e)) return e;
    }
  }
  if (timeoutMs >= 0) {
    // No timer fell due in time, so the clock moves on by the whole timeout and an event of kind
    // None is returned.
    FNow += timeoutMs;
    return {};
  }
  // Waiting for ever with nothing that could ever happen: the only honest answer is that the
  // session is over, or a loop would hang.
  e.Kind = TBackendEventKind::Quit;
  return e;
}

void THeadlessBackend::StartTextInput(TBackendWindowId id, const TRect& caret) {
  // Only the request is recorded, with the caret's rectangle; there is no input method to start.
  FTextInput = true;
  FTextInputRect = caret;
}
