// The SDL backend on a real X display (run through scripts/with-xvfb): windows open, paint and
// present, and keys, clicks, focus and the close box arrive as backend events. The input comes
// from xdotool through the X server, as a user's would.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "EventWait.h"
#include "X11Tools.h"
#include "backend/Backend.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "core/Exceptions.h"
#include "graphics/PixelBudget.h"

namespace {

constexpr std::uint32_t Bit(TShiftStateItem item) { return 1u << item; }

void Fill(const TSurface& s, const TRect& r, std::uint32_t color) {
  const TRect c = IntersectRect(r, s.Bounds());
  for (int y = c.Top; y < c.Bottom; ++y)
    for (int x = c.Left; x < c.Right; ++x) s.Row(y)[x] = color;
}

// Counts the captured pixels that differ from what the rule expects at their place.
template <typename Rule>
int CountWrongPixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                     Rule expected) {
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixels[static_cast<std::size_t>(y) * width + x] != expected(x, y)) ++wrong;
  return wrong;
}

class SdlBackendTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Backend = CreateSdlBackend().release(); }
  static void TearDownTestSuite() {
    delete Backend;
    Backend = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(Backend, nullptr) << "SDL cannot open the display \""
                                << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") << "\"";
    Title = std::string("sdl-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    Window = Open(Title, Bounds(120, 100, kWidth, kHeight), &XWindow);
    ASSERT_NE(Window, 0u);
  }

  void TearDown() override {
    if (!Backend) return;
    for (TBackendWindowId id : Opened) Backend->DestroyWindow(id);
    Backend->StopTextInput();
    Drain(*Backend);
  }

  // Opens a window and waits until it is on the screen with the keyboard focus.
  TBackendWindowId Open(const std::string& title, const TRect& bounds, std::string* xid) {
    TBackendWindowParams params;
    params.Title = title;
    params.ScreenBounds = bounds;
    const TBackendWindowId id = Backend->CreateWindow(params);
    Opened.push_back(id);
    Backend->ShowWindow(id, true);
    bool exposed = false, focused = false;
    WaitFor(
        *Backend,
        [&](const TBackendEvent& e) {
          exposed |= e.Kind == TBackendEventKind::Expose && e.Window == id;
          focused |= e.Kind == TBackendEventKind::FocusIn && e.Window == id;
          return exposed && focused;
        },
        5000);
    EXPECT_TRUE(exposed) << title << " was never exposed";
    EXPECT_TRUE(focused) << title << " never got the focus";
    *xid = FindXWindow(title);
    EXPECT_FALSE(xid->empty()) << "xdotool does not see " << title;
    return exposed && focused && !xid->empty() ? id : 0;
  }

  static constexpr int kWidth = 64, kHeight = 48;
  static inline TBackend* Backend = nullptr;
  std::string Title, XWindow;
  TBackendWindowId Window = 0;
  std::vector<TBackendWindowId> Opened;
};

TEST_F(SdlBackendTest, PresentShowsOnlyTheDirtyArea) {
  const TSurface s = Backend->WindowSurface(Window);
  ASSERT_EQ(s.Width, kWidth);
  ASSERT_EQ(s.Height, kHeight);
  Fill(s, s.Bounds(), 0x0000FF);
  Backend->Present(Window, s.Bounds());
  std::vector<std::uint32_t> shot = CaptureXWindow(XWindow, kWidth, kHeight);
  ASSERT_FALSE(shot.empty()) << "import could not read the window";
  EXPECT_EQ(CountWrongPixels(shot, kWidth, kHeight, [](int, int) { return 0x0000FFu; }), 0);

  // The whole surface changes, but only the presented rectangle reaches the screen.
  Fill(s, s.Bounds(), 0xFF0000);
  const TRect dirty = Rect(8, 4, 24, 20);
  Backend->Present(Window, dirty);
  shot = CaptureXWindow(XWindow, kWidth, kHeight);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(CountWrongPixels(shot, kWidth, kHeight,
                             [&](int x, int y) {
                               return dirty.Contains({x, y}) ? 0xFF0000u : 0x0000FFu;
                             }),
            0);

  // A rectangle reaching outside the window is clipped, not refused.
  Backend->Present(Window, Rect(-10, -10, kWidth + 10, kHeight + 10));
  shot = CaptureXWindow(XWindow, kWidth, kHeight);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(CountWrongPixels(shot, kWidth, kHeight, [](int, int) { return 0xFF0000u; }), 0);
}

TEST_F(SdlBackendTest, KeysArriveAsVirtualKeysWithTheirShiftState) {
  struct Row {
    const char* XKeys;                                           // as xdotool names them
    std::vector<std::pair<std::uint16_t, std::uint32_t>> Downs;  // key code, shift bits
  };
  const std::uint32_t shift = Bit(ssShift), ctrl = Bit(ssCtrl), alt = Bit(ssAlt);
  const Row rows[] = {
      {"a", {{'A', 0}}},
      {"z", {{'Z', 0}}},
      {"0", {{'0', 0}}},
      {"9", {{'9', 0}}},
      {"shift+b", {{vk::Shift, shift}, {'B', shift}}},
      {"ctrl+c", {{vk::Control, ctrl}, {'C', ctrl}}},
      {"alt+Left", {{vk::Menu, alt}, {vk::Left, alt}}},
      {"Up", {{vk::Up, 0}}},
      {"Right", {{vk::Right, 0}}},
      {"Down", {{vk::Down, 0}}},
      {"Tab", {{vk::Tab, 0}}},
      {"Return", {{vk::Return, 0}}},
      {"KP_Enter", {{vk::Return, 0}}},
      {"Escape", {{vk::Escape, 0}}},
      {"space", {{vk::Space, 0}}},
      {"Home", {{vk::Home, 0}}},
      {"End", {{vk::End, 0}}},
      {"Prior", {{vk::Prior, 0}}},
      {"Next", {{vk::Next, 0}}},
      {"Delete", {{vk::Delete, 0}}},
      {"Insert", {{vk::Insert, 0}}},
      {"BackSpace", {{vk::Back, 0}}},
      {"F1", {{vk::F1, 0}}},
      {"F5", {{vk::F1 + 4, 0}}},
      {"F12", {{vk::F1 + 11, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.XKeys);
    ASSERT_TRUE(XDoTool(std::string("key ") + row.XKeys));
    const std::uint16_t last = row.Downs.back().first;
    std::vector<TBackendEvent> seen;
    ASSERT_TRUE(WaitFor(
        *Backend,
        [&](const TBackendEvent& e) { return e.Kind == TBackendEventKind::KeyUp && e.Key == last; },
        3000, &seen));
    std::vector<std::pair<std::uint16_t, std::uint32_t>> downs;
    for (const TBackendEvent& e : seen) {
      if (e.Kind != TBackendEventKind::KeyDown) continue;
      EXPECT_EQ(e.Window, Window);
      EXPECT_FALSE(e.Repeat);
      downs.emplace_back(e.Key, e.Shift);
    }
    EXPECT_EQ(downs, row.Downs);
  }
}

// Each key also carries the X server's account of it, which assistive technology matches its
// commands by: the key symbol and its name, the hardware code the server maps the symbol to, the
// modifier mask held before the key, and the text it types. The release carries its code too.
TEST_F(SdlBackendTest, KeysCarryTheXKeySymbolCodeModifiersAndText) {
  struct Row {
    const char* XKeys;
    std::uint16_t Key;  // the virtual key whose press and release are checked
    std::uint32_t Symbol;
    const char* Name;
    std::uint32_t State;  // X's ShiftMask 1, ControlMask 4
    const char* Text;
  };
  const Row rows[] = {
      {"a", 'A', 0x61, "a", 0, "a"},
      {"shift+b", 'B', 0x42, "B", 1, "B"},
      {"ctrl+c", 'C', 0x63, "c", 4, "\x03"},
      {"Right", vk::Right, 0xff53, "Right", 0, ""},
      {"Return", vk::Return, 0xff0d, "Return", 0, "\r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.XKeys);
    ASSERT_TRUE(XDoTool(std::string("key ") + row.XKeys));
    std::vector<TBackendEvent> seen;
    ASSERT_TRUE(WaitFor(
        *Backend,
        [&](const TBackendEvent& e) { return e.Kind == TBackendEventKind::KeyUp && e.Key == row.Key; },
        3000, &seen));
    const std::uint32_t code = XKeyCodeOf(row.Symbol);
    ASSERT_NE(code, 0u);
    int checked = 0;
    for (const TBackendEvent& e : seen) {
      if (e.Key != row.Key) continue;
      ++checked;
      EXPECT_EQ(e.Native.Code, code);
      EXPECT_NE(e.Native.Time, 0u);
      // The release's symbol is the one for the modifiers held then, which xdotool may have let
      // go of already.
      if (e.Kind == TBackendEventKind::KeyDown) {
        EXPECT_EQ(e.Native.Symbol, row.Symbol);
        EXPECT_EQ(e.Native.Name, row.Name);
        EXPECT_EQ(e.Native.State & 0xff, row.State);
        EXPECT_EQ(e.Native.Text, row.Text);
      }
    }
    EXPECT_EQ(checked, 2);
  }
}

TEST_F(SdlBackendTest, ClicksArriveWithButtonPlaceCountAndState) {
  ASSERT_TRUE(XDoTool("mousemove --window " + XWindow + " 20 10"));
  ASSERT_TRUE(WaitFor(*Backend, [&](const TBackendEvent& e) {
    return e.Kind == TBackendEventKind::MouseMove && e.Pos == TPoint{20, 10};
  })) << "the pointer never arrived at (20, 10)";

  struct Expected {
    TBackendEventKind Kind;
    int Button, Clicks;
    std::uint32_t Shift;
    int Wheel;
  };
  using K = TBackendEventKind;
  struct Row {
    const char* XDo;
    std::vector<Expected> Events;
  };
  const Row rows[] = {
      {"click 1", {{K::MouseDown, 1, 1, Bit(ssLeft), 0}, {K::MouseUp, 1, 1, 0, 0}}},
      {"click 2", {{K::MouseDown, 2, 1, Bit(ssMiddle), 0}, {K::MouseUp, 2, 1, 0, 0}}},
      {"click --repeat 2 --delay 60 3",
       {{K::MouseDown, 3, 1, Bit(ssRight), 0},
        {K::MouseUp, 3, 1, 0, 0},
        {K::MouseDown, 3, 2, Bit(ssRight) | Bit(ssDouble), 0},
        {K::MouseUp, 3, 2, 0, 0}}},
      {"keydown shift click 1 keyup shift",
       {{K::MouseDown, 1, 1, Bit(ssLeft) | Bit(ssShift), 0}, {K::MouseUp, 1, 1, Bit(ssShift), 0}}},
      {"click 4", {{K::MouseWheel, 0, 1, 0, 1}}},
      {"click 5", {{K::MouseWheel, 0, 1, 0, -1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.XDo);
    Drain(*Backend, 600);  // past the double-click time, so each row starts afresh
    ASSERT_TRUE(XDoTool(row.XDo));
    for (const Expected& want : row.Events) {
      const auto got = WaitFor(*Backend, [&](const TBackendEvent& e) {
        return e.Kind == K::MouseDown || e.Kind == K::MouseUp || e.Kind == K::MouseWheel;
      });
      ASSERT_TRUE(got) << "an event is missing";
      EXPECT_EQ(got->Kind, want.Kind);
      EXPECT_EQ(got->Window, Window);
      EXPECT_EQ(got->Pos, (TPoint{20, 10}));
      EXPECT_EQ(got->Button, want.Button);
      EXPECT_EQ(got->Clicks, want.Clicks);
      EXPECT_EQ(got->Shift, want.Shift);
      EXPECT_EQ(got->WheelDelta, want.Wheel);
    }
  }
}

TEST_F(SdlBackendTest, MovesAndKeysWhileAButtonIsHeldCarryTheButton) {
  // The rest of the contract in backend/Backend.h: not only the button events but the moves
  // and keys between them report the buttons held.
  ASSERT_TRUE(XDoTool("mousemove --window " + XWindow + " 20 10"));
  ASSERT_TRUE(WaitFor(*Backend, [&](const TBackendEvent& e) {
    return e.Kind == TBackendEventKind::MouseMove && e.Pos == TPoint{20, 10};
  }));
  Drain(*Backend, 600);
  // One xdotool call a step: chained in one call after a command with --window, the key never
  // reached the window while the button was held.
  ASSERT_TRUE(XDoTool("mousedown 1"));
  ASSERT_TRUE(XDoTool("mousemove --window " + XWindow + " 30 12"));
  ASSERT_TRUE(XDoTool("key a"));
  ASSERT_TRUE(XDoTool("mouseup 1"));
  using K = TBackendEventKind;
  struct Expected {
    K Kind;
    std::uint32_t Shift;
  };
  const Expected want[] = {{K::MouseDown, Bit(ssLeft)},
                           {K::MouseMove, Bit(ssLeft)},
                           {K::KeyDown, Bit(ssLeft)},
                           {K::KeyUp, Bit(ssLeft)},
                           {K::MouseUp, 0}};
  for (const Expected& w : want) {
    const auto got = WaitFor(*Backend, [&](const TBackendEvent& e) { return e.Kind == w.Kind; });
    ASSERT_TRUE(got) << "no event of kind " << static_cast<int>(w.Kind);
    EXPECT_EQ(got->Shift, w.Shift) << "kind " << static_cast<int>(w.Kind);
  }
}

TEST_F(SdlBackendTest, TextInputArrivesOnlyWhileAskedFor) {
  // Types one key and tells whether a TextInput came before the key's release.
  auto typed = [&](const char* key, std::uint16_t code) -> std::string {
    EXPECT_TRUE(XDoTool(std::string("key ") + key));
    std::vector<TBackendEvent> seen;
    EXPECT_TRUE(WaitFor(
        *Backend,
        [&](const TBackendEvent& e) { return e.Kind == TBackendEventKind::KeyUp && e.Key == code; },
        3000, &seen));
    std::string text;
    for (const TBackendEvent& e : seen)
      if (e.Kind == TBackendEventKind::TextInput) text += e.Text;
    return text;
  };
  EXPECT_EQ(typed("x", 'X'), "");
  Backend->StartTextInput(Window, Rect(10, 10, 11, 24));
  EXPECT_EQ(typed("y", 'Y'), "y");
  EXPECT_EQ(typed("shift+q", 'Q'), "Q");
  Backend->StopTextInput();
  EXPECT_EQ(typed("z", 'Z'), "");
}

TEST_F(SdlBackendTest, BoundsPlaceTheClientAreaAndResizeTheSurface) {
  // The bounds are the client area's: the window manager's frame goes around them, from the
  // first showing on. A colour nothing else on the screen has shows where the client area is.
  constexpr std::uint32_t kMarker = 0xFF00FF;
  TSurface s = Backend->WindowSurface(Window);
  Fill(s, s.Bounds(), kMarker);
  Backend->Present(Window, s.Bounds());
  TScreenBox box = FindColourOnScreen(kMarker);
  EXPECT_EQ(box.X, 120);
  EXPECT_EQ(box.Y, 100);
  EXPECT_EQ(box.Width, kWidth);
  EXPECT_EQ(box.Height, kHeight);

  Backend->SetWindowBounds(Window, Bounds(200, 150, 100, 70));
  const auto resized = WaitFor(*Backend, IsKind(TBackendEventKind::Resize, Window));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->Size, (TSize{100, 70}));
  s = Backend->WindowSurface(Window);
  ASSERT_EQ(s.Width, 100);
  ASSERT_EQ(s.Height, 70);
  Fill(s, s.Bounds(), kMarker);
  Backend->Present(Window, s.Bounds());
  box = FindColourOnScreen(kMarker);
  EXPECT_EQ(box.X, 200);
  EXPECT_EQ(box.Y, 150);
  EXPECT_EQ(box.Width, 100);
  EXPECT_EQ(box.Height, 70);

  // A move from outside reports where the client area went.
  ASSERT_TRUE(XDoTool("windowmove " + XWindow + " 300 250"));
  const auto moved = WaitFor(*Backend, IsKind(TBackendEventKind::Move, Window));
  ASSERT_TRUE(moved);
  Drain(*Backend);
  box = FindColourOnScreen(kMarker);
  EXPECT_NE(box.X, 200);
  EXPECT_EQ(moved->Pos, (TPoint{box.X, box.Y}));
}

TEST_F(SdlBackendTest, FocusMovesToANewWindowAndAnUncoveredOneIsExposed) {
  std::string otherX;
  const TBackendWindowId other = Open(Title + "-other", Bounds(110, 90, 90, 70), &otherX);
  ASSERT_NE(other, 0u);
  // The first window lost the focus on the way, before the other one was ready.
  Backend->DestroyWindow(other);
  Opened.pop_back();
  std::vector<TBackendEvent> seen;
  EXPECT_TRUE(WaitFor(*Backend, IsKind(TBackendEventKind::Expose, Window), 3000, &seen))
      << "the uncovered window was not exposed";
  for (const TBackendEvent& e : seen)
    EXPECT_NE(e.Window, other) << "an event of a destroyed window";
}

TEST_F(SdlBackendTest, TheCloseBoxAsksToCloseAndTheLastWindowQuits) {
  // The window manager's close binding sends the same request as the title bar's close box.
  ASSERT_TRUE(XDoTool("key alt+F4"));
  std::vector<TBackendEvent> seen;
  EXPECT_TRUE(WaitFor(*Backend, IsKind(TBackendEventKind::CloseRequest, Window), 3000, &seen));
  EXPECT_TRUE(WaitFor(*Backend, IsKind(TBackendEventKind::Quit), 1000, &seen));
}

TEST_F(SdlBackendTest, TimersRepeatUntilStopped) {
  const std::uint32_t timer = Backend->StartTimer(10);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(WaitFor(
        *Backend,
        [&](const TBackendEvent& e) {
          return e.Kind == TBackendEventKind::Timer && e.TimerId == timer;
        },
        1000))
        << "expiry " << i;
  Backend->StopTimer(timer);
  // Expiries already queued when the timer stopped are dropped too.
  EXPECT_FALSE(WaitFor(*Backend, IsKind(TBackendEventKind::Timer), 100));
}

TEST_F(SdlBackendTest, ScreenMetricsAreTheVirtualDisplays) {
  EXPECT_EQ(Backend->PixelsPerInch(), 96);  // with-xvfb starts the display at 96 per inch
  const TRect screen = Backend->ScreenRect();
  EXPECT_FALSE(screen.IsEmpty());
  EXPECT_LE(screen.Width(), 1280);
  EXPECT_LE(screen.Height(), 1024);
}

TEST_F(SdlBackendTest, SurfacesPastTheCapOrThePixelBudgetAreRefused) {
  // Too large for one surface: refused before SDL and the window system are asked.
  TBackendWindowParams params;
  params.Title = "too large";
  params.ScreenBounds = Bounds(0, 0, 100000, 100000);
  EXPECT_THROW(Backend->CreateWindow(params), EOutOfResources);
  EXPECT_THROW(Backend->SetWindowBounds(Window, params.ScreenBounds), EOutOfResources);

  // The surface the layer draws on counts while it is held, so a larger one that the budget
  // cannot take is refused and leaves no surface to draw on or present.
  TPixelBudget& budget = TPixelBudget::Process();
  ASSERT_EQ(Backend->WindowSurface(Window).Width, kWidth);
  ASSERT_GE(budget.InUse(), std::int64_t{kWidth} * kHeight * 4);
  const std::int64_t saved = budget.Limit();
  budget.SetLimit(budget.InUse());
  Backend->SetWindowBounds(Window, Bounds(120, 100, kWidth + 40, kHeight + 30));
  ASSERT_TRUE(WaitFor(*Backend, IsKind(TBackendEventKind::Resize, Window)));
  EXPECT_THROW(Backend->WindowSurface(Window), EOutOfResources);
  Backend->Present(Window, Bounds(0, 0, kWidth, kHeight));  // nothing to present, no harm
  budget.SetLimit(saved);
  const TSurface s = Backend->WindowSurface(Window);
  EXPECT_EQ(s.Width, kWidth + 40);
  EXPECT_EQ(s.Height, kHeight + 30);
  Fill(s, s.Bounds(), 0x00FF00);
  Backend->Present(Window, s.Bounds());
}

}  // namespace
