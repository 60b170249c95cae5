// The headless backend reports Shift by the contract in backend/Backend.h, as the SDL backend
// does on a real display (tests/realwindow/SdlBackendTest.cpp shows the same rows there).

#include <gtest/gtest.h>

#include <vector>

#include "backend/headless/HeadlessBackend.h"

namespace {

// Turns a shift-state item into its bit in the Shift mask, so that rows can combine items with |.
constexpr std::uint32_t Bit(TShiftStateItem item) { return 1u << item; }

using K = TBackendEventKind;

// One queued event, with the Shift the test injects and the Shift the backend must report for it;
// as the rows show, Button 1, 2 and 3 are left, middle and right.
struct TStep {
  K Kind;
  int Button;
  int Clicks;
  std::uint32_t Injected;  // what the test puts in Shift
  std::uint32_t Reported;  // what the backend hands out
};

TEST(HeadlessShift, ButtonsAndModifiersFollowTheContract) {
  const std::uint32_t L = Bit(ssLeft), R = Bit(ssRight), M = Bit(ssMiddle), S = Bit(ssShift),
                      A = Bit(ssAlt), C = Bit(ssCtrl), D = Bit(ssDouble);
  struct Row {
    const char* Name;
    std::vector<TStep> Steps;
  };
  // Button bits come only from the backend's own record of held buttons: a down includes its
  // button, an up no longer does, Clicks 2 on a down adds ssDouble, and modifiers pass through
  // from the injected value. Text input, focus and expose events report 0.
  const Row rows[] = {
      {"a click: its own button in the down, not in the up",
       {{K::MouseDown, 1, 1, 0, L}, {K::MouseUp, 1, 1, 0, 0}}},
      {"the middle button", {{K::MouseDown, 2, 1, 0, M}, {K::MouseUp, 2, 1, 0, 0}}},
      {"a double right click: ssDouble in the second down only",
       {{K::MouseDown, 3, 1, 0, R},
        {K::MouseUp, 3, 1, 0, 0},
        {K::MouseDown, 3, 2, 0, R | D},
        {K::MouseUp, 3, 2, 0, 0}}},
      {"a shift click", {{K::MouseDown, 1, 1, S, L | S}, {K::MouseUp, 1, 1, S, S}}},
      {"a drag with two buttons: moves, keys and the wheel carry what is held",
       {{K::MouseDown, 1, 1, 0, L},
        {K::MouseMove, 0, 1, 0, L},
        {K::MouseDown, 3, 1, C, L | R | C},
        {K::KeyDown, 0, 1, A, L | R | A},
        {K::KeyUp, 0, 1, 0, L | R},
        {K::MouseUp, 1, 1, 0, R},
        {K::MouseWheel, 0, 1, 0, R},
        {K::MouseUp, 3, 1, 0, 0},
        {K::MouseMove, 0, 1, 0, 0}}},
      {"injected button bits do not count: the buttons are the backend's own",
       {{K::MouseMove, 0, 1, L | S, S}, {K::MouseUp, 1, 1, L, 0}, {K::MouseWheel, 0, 1, M, 0}}},
      {"other kinds carry nothing",
       {{K::MouseDown, 1, 1, 0, L},
        {K::TextInput, 0, 1, S | L, 0},
        {K::FocusOut, 0, 1, S, 0},
        {K::Expose, 0, 1, L, 0},
        {K::MouseUp, 1, 1, 0, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    THeadlessBackend backend;
    TBackendWindowParams params;
    params.ScreenBounds = {0, 0, 12, 6};
    const TBackendWindowId window = backend.CreateWindow(params);
    // All the steps are queued first and then read back in order; a kind mismatch stops the whole
    // test, since the Shift checks after it would no longer line up.
    for (const TStep& step : row.Steps) {
      TBackendEvent e;
      e.Kind = step.Kind;
      e.Window = window;
      e.Button = step.Button;
      e.Clicks = step.Clicks;
      e.Shift = step.Injected;
      backend.Inject(e);
    }
    for (std::size_t i = 0; i < row.Steps.size(); ++i) {
      const TBackendEvent got = backend.WaitEvent(0);
      ASSERT_EQ(got.Kind, row.Steps[i].Kind) << "event " << i;
      EXPECT_EQ(got.Shift, row.Steps[i].Reported) << "event " << i;
    }
    // Every row releases each button it presses, so no button may stay held.
    EXPECT_EQ(backend.HeldButtons(), 0u);
  }
}

TEST(HeadlessShift, AReleaseInAWindowThatIsGoneStillCounts) {
  // A click whose press closes its window: the release is never delivered, but the button is
  // no longer held, as on a real display.
  THeadlessBackend backend;
  TBackendWindowParams params;
  params.ScreenBounds = {0, 0, 12, 6};
  const TBackendWindowId first = backend.CreateWindow(params);
  const TBackendWindowId second = backend.CreateWindow(params);
  backend.InjectClick({2, 2}, first);
  TBackendEvent move;
  move.Kind = K::MouseMove;
  move.Window = second;
  backend.Inject(move);
  // The click's pointer move comes out first, ahead of its press, although the second window's
  // move was queued later.
  EXPECT_EQ(backend.WaitEvent(0).Kind, K::MouseMove);
  const TBackendEvent down = backend.WaitEvent(0);
  EXPECT_EQ(down.Kind, K::MouseDown);
  EXPECT_EQ(down.Shift, Bit(ssLeft));
  // The first window goes while the click's release is still queued. The release is dropped, yet
  // the left button is cleared, so the next move, in the second window, reports an empty Shift.
  backend.DestroyWindow(first);
  const TBackendEvent next = backend.WaitEvent(0);
  EXPECT_EQ(next.Kind, K::MouseMove) << "the release of the window that is gone is dropped";
  EXPECT_EQ(next.Window, second);
  EXPECT_EQ(next.Shift, 0u);
}

}  // namespace
