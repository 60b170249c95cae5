#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "ui/Application.h"

// One step of a user's input to a text control: a key (with modifiers as TShiftStateItem bits),
// committed text, a composition of an input method, or the user going to another program's
// window (the window that has the input loses the keyboard).
struct TStep {
  enum TKind { Key, Commit, Compose, LeaveWindow } Kind = Key;
  std::uint16_t Code = 0;
  std::uint32_t Shift = 0;
  std::string Text;
  int Cursor = 0;
};
inline TStep Key(std::uint16_t code, std::uint32_t shift = 0) {
  return {TStep::Key, code, shift, {}, 0};
}
inline TStep Commit(std::string text) { return {TStep::Commit, 0, 0, std::move(text), 0}; }
inline TStep Compose(std::string text, int cursor = 0) {
  return {TStep::Compose, 0, 0, std::move(text), cursor};
}
inline TStep LeaveWindow() { return {TStep::LeaveWindow, 0, 0, {}, 0}; }
inline constexpr std::uint32_t kShift = 1u << ssShift;
inline constexpr std::uint32_t kCtrl = 1u << ssCtrl;
inline constexpr std::uint32_t kAlt = 1u << ssAlt;

// Injects the steps into the backend, handling what each brings before the next.
inline void RunSteps(THeadlessBackend& backend, const std::vector<TStep>& steps) {
  for (const TStep& s : steps) {
    if (s.Kind == TStep::Key) {
      backend.InjectKey(s.Code, s.Shift);
    } else if (s.Kind == TStep::LeaveWindow) {
      TBackendEvent e;
      e.Kind = TBackendEventKind::FocusOut;
      e.Window = backend.InputWindow(true);
      backend.Inject(e);
    } else {
      TBackendEvent e;
      e.Kind = s.Kind == TStep::Commit ? TBackendEventKind::TextInput
                                       : TBackendEventKind::TextEditing;
      e.Text = s.Text;
      e.Cursor = s.Cursor;
      backend.Inject(e);
    }
    Application->ProcessMessages();
  }
}

// A left click (clicks 2 for a double click) at a point of the form's window.
inline void ClickAt(THeadlessBackend& backend, TPoint p, std::uint32_t shift = 0, int clicks = 1) {
  for (TBackendEventKind kind : {TBackendEventKind::MouseDown, TBackendEventKind::MouseUp}) {
    TBackendEvent e;
    e.Kind = kind;
    e.Pos = p;
    e.Button = 1;
    e.Clicks = clicks;
    e.Shift = shift;
    backend.Inject(e);
  }
  Application->ProcessMessages();
}
