/*
 * Wraps a backend that it owns and hands each call on to it unchanged. Only Present does more: it
 * counts the presents and stamps the steady-clock time of the first one. Presented, Presents and
 * FirstPresent read that count and that stamp, so a caller installs the wrapper, runs until
 * Presented holds, and then reads FirstPresent. Until the first Present returns, FirstPresent is a
 * default-constructed time point.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "backend/Backend.h"

// Passes every call to the real backend and notes when the first frame reached the screen, so
// that a program can measure its own start-up without changing what it does.
class TRecordingBackend final : public TBackend {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes ownership of inner. Every forwarded call dereferences it, so it must not be null.
  explicit TRecordingBackend(std::unique_ptr<TBackend> inner) : FInner(std::move(inner)) {}

  bool Presented() const { return FPresents > 0; }
  int Presents() const { return FPresents; }
  Clock::time_point FirstPresent() const { return FFirstPresent; }

  TBackendWindowId CreateWindow(const TBackendWindowParams& p) override {
    return FInner->CreateWindow(p);
  }
  void DestroyWindow(TBackendWindowId id) override { FInner->DestroyWindow(id); }
  void ShowWindow(TBackendWindowId id, bool visible) override { FInner->ShowWindow(id, visible); }
  void SetWindowTitle(TBackendWindowId id, const std::string& title) override {
    FInner->SetWindowTitle(id, title);
  }
  void SetWindowBounds(TBackendWindowId id, const TRect& r) override {
    FInner->SetWindowBounds(id, r);
  }
  void RaiseWindow(TBackendWindowId id) override { FInner->RaiseWindow(id); }
  TSurface WindowSurface(TBackendWindowId id) override { return FInner->WindowSurface(id); }
  void Present(TBackendWindowId id, const TRect& area) override {
    FInner->Present(id, area);
    // The time is taken after the inner Present returns, so it includes that call's own work. The
    // post-increment means only the call that finds the count at 0 sets the stamp.
    if (FPresents++ == 0) FFirstPresent = Clock::now();
  }
  TBackendEvent WaitEvent(int timeoutMs) override { return FInner->WaitEvent(timeoutMs); }
  std::uint32_t StartTimer(int intervalMs) override { return FInner->StartTimer(intervalMs); }
  void StopTimer(std::uint32_t id) override { FInner->StopTimer(id); }
  void StartTextInput(TBackendWindowId id, const TRect& caret) override {
    FInner->StartTextInput(id, caret);
  }
  void StopTextInput() override { FInner->StopTextInput(); }
  std::string ClipboardText() override { return FInner->ClipboardText(); }
  void SetClipboardText(const std::string& text) override { FInner->SetClipboardText(text); }
  void SetCursor(int cursor) override { FInner->SetCursor(cursor); }
  void CaptureMouse(bool on) override { FInner->CaptureMouse(on); }
  TRect ScreenRect() override { return FInner->ScreenRect(); }
  int PixelsPerInch() override { return FInner->PixelsPerInch(); }

 private:
  std::unique_ptr<TBackend> FInner;
  // Counts every Present call, whatever area it was given.
  int FPresents = 0;
  Clock::time_point FFirstPresent;
};
