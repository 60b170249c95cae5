// The demo program on a desktop, driven from outside as a user drives it: the window manager
// places and frames it, xdotool presses keys and the mouse, and screenshots show what the
// gauges say. The program's path comes as the first argument.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "X11Tools.h"
#include "controls/TrackBar.h"

extern char** environ;

namespace {

std::string gProgram;

// The demo's form as its description lays it out: the border margin of 1 puts every control
// one pixel right of and below its Left and Top in the window.
constexpr int kBorder = 1;
constexpr int kOuterLeft = 424, kOuterTop = 288, kOuterWidth = 460, kOuterHeight = 451;
const TRect kColourGauge = Bounds(24 + kBorder, 40 + kBorder, 401, 50);
const TRect kStockGauge = Bounds(24 + kBorder, 104 + kBorder, 401, 50);
const TRect kTrackBar = Bounds(22 + kBorder, 176 + kBorder, 409, 33);
// Every control of the form; the rest of the client area is the form's own colour.
const TRect kControls[] = {kColourGauge, kStockGauge, kTrackBar,
                           Bounds(24 + kBorder, 8 + kBorder, 25, 25),  // Image1
                           // Label1, which sizes itself to its text, as wide as the gauges
                           Bounds(64 + kBorder, 16 + kBorder, 425 - 64, 13),
                           Bounds(32 + kBorder, 224 + kBorder, 385, 177)};  // Memo1
constexpr std::uint32_t kForeRgb = 0x469DF5;    // GGForeColor 16096582 as 0x00RRGGBB
constexpr std::uint32_t kBackRgb = 0xE0E0E0;    // GGBackColor 14737632
constexpr std::uint32_t kScrollRgb = 0xC8C8C8;  // a scroll bar's track
constexpr std::uint32_t kFaceRgb = 0xF0F0F0;    // a button face

// The pixels of a row of a control, 5 rows below its top: above the centred percentage.
int CountInRow(const std::vector<std::uint32_t>& shot, int width, const TRect& r,
               std::uint32_t rgb) {
  int n = 0;
  const int y = r.Top + 5;
  for (int x = r.Left; x < r.Right; ++x) n += shot[y * width + x] == rgb ? 1 : 0;
  return n;
}

// The numbers of an X property as xprop prints them ("_NET_WORKAREA(CARDINAL) = 0, 0, 1280, 1024").
std::vector<int> PropertyNumbers(const std::string& args) {
  const std::string out = RunCommand("xprop " + args).Output;
  const std::size_t eq = out.find('=');
  std::vector<int> v;
  if (eq == std::string::npos) return v;
  std::istringstream in(out.substr(eq + 1));
  int n;
  char comma;
  while (in >> n) {
    v.push_back(n);
    in >> comma;
  }
  return v;
}

// Another client's window on the same desktop, small and in the top-left corner, clear of the
// demo's: the one that is active while a test clicks into the demo.
class TOtherWindow {
 public:
  TOtherWindow() {
    char program[] = "xlogo", geometry[] = "-geometry", where[] = "120x80+20+20";
    char* argv[] = {program, geometry, where, nullptr};
    if (posix_spawnp(&FPid, program, nullptr, nullptr, argv, environ) != 0) FPid = -1;
    if (FPid > 0) FXid = FindXWindow("xlogo");
  }
  ~TOtherWindow() {
    if (FPid <= 0) return;
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
  }
  TOtherWindow(const TOtherWindow&) = delete;
  TOtherWindow& operator=(const TOtherWindow&) = delete;
  const std::string& Xid() const { return FXid; }

 private:
  pid_t FPid = -1;
  std::string FXid;
};

std::string ActiveXWindow() {
  const std::string out = RunCommand("xdotool getactivewindow 2>/dev/null").Output;
  return out.substr(0, out.find('\n'));
}

class DemoWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(gProgram.empty()) << "usage: realwindow_demo PATH-TO-colorgauge";
    char* argv[] = {const_cast<char*>(gProgram.c_str()), nullptr};
    // The program's error output goes to a file of its own, where a sanitizer writes its
    // reports; the test reads it once the program has ended.
    char path[] = "/tmp/realwindow-demo-stderr.XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    FErrorPath = path;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, path, O_WRONLY | O_TRUNC, 0600);
    const int spawned = posix_spawn(&FPid, gProgram.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
    FXid = FindXWindow("Form1");
    ASSERT_FALSE(FXid.empty()) << "the demo's window does not show";
  }
  void TearDown() override {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
    if (!FErrorPath.empty()) std::remove(FErrorPath.c_str());
  }

  // Closes the window through the window manager, as a user does, and expects the program to
  // end with 0 and without a word on its error output from the sanitizers (leaks included, in
  // the sanitizer build, where they are checked as the program exits).
  void CloseAndExpectACleanExit() {
    ASSERT_TRUE(XDoTool("windowactivate --sync " + FXid));
    ASSERT_TRUE(XDoTool("key alt+F4"));
    ExpectACleanExit();
  }
  void ExpectACleanExit() {
    int status = -1;
    // Under the sanitizers the leak check at the exit takes a few seconds of its own.
    const bool ended = WaitUntil([&] { return ::waitpid(FPid, &status, WNOHANG) == FPid; }, 30000);
    ASSERT_TRUE(ended) << "the program still runs after its window was closed";
    FPid = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(FErrorPath);
    const std::string errors{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
  }

  // The client area's place and size, from the X server.
  TRect Client() const {
    const std::string info = RunCommand("xwininfo -id " + FXid).Output;
    return Bounds(FieldAfter(info, "Absolute upper-left X:"),
                  FieldAfter(info, "Absolute upper-left Y:"), FieldAfter(info, "Width:"),
                  FieldAfter(info, "Height:"));
  }
  // The frame the window manager put round it: left, right, top, bottom.
  std::vector<int> Frame() const { return PropertyNumbers("-id " + FXid + " _NET_FRAME_EXTENTS"); }
  // The window manager's word on the window: maximised both ways, or iconic (minimised).
  bool Maximised() const {
    const std::string state = RunCommand("xprop -id " + FXid + " _NET_WM_STATE").Output;
    return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
           state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
  }
  bool Iconic() const {
    return RunCommand("xprop -id " + FXid + " WM_STATE").Output.find("Iconic") != std::string::npos;
  }
  // Waits until the whole window, frame included, is where and as large as the form says, once
  // the program has placed it inside the frame the window manager reports.
  void ExpectAtTheDesignedPlace(const char* after) {
    std::vector<int> frame;
    TRect client;
    WaitUntil([&] {
      frame = Frame();
      client = Client();
      return frame.size() == 4u && client.Left - frame[0] == kOuterLeft &&
             client.Top - frame[2] == kOuterTop &&
             client.Width() + frame[0] + frame[1] == kOuterWidth &&
             client.Height() + frame[2] + frame[3] == kOuterHeight;
    });
    ASSERT_EQ(frame.size(), 4u) << after << ": the window manager reports no frame";
    EXPECT_EQ(client.Left - frame[0], kOuterLeft) << after;
    EXPECT_EQ(client.Top - frame[2], kOuterTop) << after;
    EXPECT_EQ(client.Width() + frame[0] + frame[1], kOuterWidth) << after;
    EXPECT_EQ(client.Height() + frame[2] + frame[3], kOuterHeight) << after;
  }
  // Waits until the window is maximised: its client area spans the desktop's work area (the
  // screen less the window manager's panels) from side to side and down to its bottom, below
  // the title bar. Some managers keep a maximised window's borders and report them; others move
  // them off the screen and still report them, so the frame's figures say nothing here.
  void ExpectMaximised(const char* after) {
    const std::vector<int> work = PropertyNumbers("-root _NET_WORKAREA");
    ASSERT_GE(work.size(), 4u) << "the window manager reports no work area";
    const TRect area = Bounds(work[0], work[1], work[2], work[3]);
    TRect client;
    const bool filled = WaitUntil([&] {
      client = Client();
      return Maximised() && client.Left == area.Left && client.Right == area.Right &&
             client.Bottom == area.Bottom && client.Top > area.Top;
    });
    EXPECT_TRUE(filled) << after << ": the client area is " << client.Width() << " x "
                        << client.Height() << " at " << client.Left << ", " << client.Top
                        << " in a work area of " << area.Width() << " x " << area.Height();
  }
  // Waits until every pixel of the client area outside the controls is the form's colour, and
  // then until both gauges show percent at their designed places.
  void ExpectPaintedWhole(int percent, const char* after) {
    TRect client;
    int wrong = -1;
    TPoint first{-1, -1};
    std::uint32_t firstRgb = 0;
    const bool whole = WaitUntil([&] {
      client = Client();
      const std::vector<std::uint32_t> shot = Shot(client);
      if (shot.empty()) return false;
      wrong = 0;
      for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x) {
          const std::uint32_t rgb = shot[static_cast<std::size_t>(y) * client.Width() + x];
          if (rgb == kFaceRgb ||
              std::any_of(std::begin(kControls), std::end(kControls), [&](const TRect& r) {
                return r.Contains({x, y});
              }))
            continue;
          if (wrong++ == 0) {
            first = {x, y};
            firstRgb = rgb;
          }
        }
      return wrong == 0;
    });
    EXPECT_TRUE(whole) << after << ": " << wrong << " pixels of the " << client.Width() << " x "
                       << client.Height() << " client area are not the form's colour, the first at "
                       << first.X << ", " << first.Y << " (" << std::hex << firstRgb << ")";
    ExpectGauges(percent, after);
  }
  std::vector<std::uint32_t> Shot(const TRect& client) const {
    return CaptureXWindow(FXid, client.Width(), client.Height());
  }
  // Waits until both gauges show percent: the colour gauge's inner row blue up to its fill
  // extent, the stock gauge's black bar (and its black border) likewise.
  void ExpectGauges(int percent, const char* after) {
    const TRect client = Client();
    int blue = -1, black = -1;
    const int want = 399 * percent / 100;
    const bool ok = WaitUntil([&] {
      const std::vector<std::uint32_t> shot = Shot(client);
      if (shot.empty()) return false;
      blue = CountInRow(shot, client.Width(), kColourGauge, kForeRgb);
      black = CountInRow(shot, client.Width(), kStockGauge, 0x000000);
      return blue == want && black == want + 2;
    });
    EXPECT_TRUE(ok) << after << ": " << blue << " blue and " << black << " black pixels for "
                    << percent << "%";
  }
  // Where the track bar's thumb centre is at a position, in the window.
  TPoint ThumbCentre(int position) const {
    TTrackBar bar(nullptr);
    bar.SetBounds(0, 0, kTrackBar.Width(), kTrackBar.Height());
    bar.SetMax(100);
    bar.SetPosition(position);
    const TRect t = bar.Layout().Thumb;
    return {kTrackBar.Left + (t.Left + t.Right) / 2, kTrackBar.Top + (t.Top + t.Bottom) / 2};
  }
  bool Mouse(const std::string& action, TPoint p = {}) {
    return XDoTool("mousemove --window " + FXid + " " + std::to_string(p.X) + " " +
                   std::to_string(p.Y) + (action.empty() ? "" : " " + action));
  }

  pid_t FPid = -1;
  std::string FXid;
  std::string FErrorPath;
};

TEST_F(DemoWindow, PlacedFramedDrivenScrolledAndClosed) {
  ExpectAtTheDesignedPlace("at the start");
  const TRect client = Client();
  // The icon of our own drawing reached the window manager.
  EXPECT_NE(RunCommand("xprop -id " + FXid + " _NET_WM_ICON").Output.find("32 x 32"),
            std::string::npos);

  ExpectGauges(0, "at the start");
  // The track bar has the focus: Right steps a line.
  ASSERT_TRUE(XDoTool("key Right"));
  ExpectGauges(1, "Right");
  // A press beside the thumb pages toward the pointer by the page size of 2.
  const TPoint thumb = ThumbCentre(1);
  ASSERT_TRUE(Mouse("click 1", {thumb.X + 120, thumb.Y}));
  ExpectGauges(3, "a click beside the thumb");
  // The thumb dragged to where it stands at 60.
  const TPoint from = ThumbCentre(3), to = ThumbCentre(60);
  ASSERT_TRUE(Mouse("mousedown 1", from));
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(Mouse("", {from.X + (to.X - from.X) * i / 4, from.Y}));
  ASSERT_TRUE(Mouse("mouseup 1", to));
  ExpectGauges(60, "a drag of the thumb");
  // Tab takes the focus to the memo, where Right moves the caret and not the gauges.
  ASSERT_TRUE(XDoTool("key Tab"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(XDoTool("key Right"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ExpectGauges(60, "Tab, then Right");

  // Shrunk to 300 x 200 the form shows its scroll bars over the right and bottom edges.
  ASSERT_TRUE(XDoTool("windowsize " + FXid + " 300 200"));
  ASSERT_TRUE(WaitUntil([&] { return Client().Width() == 300 && Client().Height() == 200; }));
  const TRect small = Client();
  // The bars leave 282 x 182 of the 298 x 198 inside the border; where they meet is a face.
  const int barX = kBorder + 282 + 8, barY = kBorder + 182 + 8;
  EXPECT_TRUE(WaitUntil([&] {
    const std::vector<std::uint32_t> s = Shot(small);
    if (s.empty()) return false;
    int track = 0;
    for (int y = kBorder; y < kBorder + 182; ++y) track += s[y * 300 + barX] == kScrollRgb;
    int hTrack = 0;
    for (int x = kBorder; x < kBorder + 282; ++x) hTrack += s[barY * 300 + x] == kScrollRgb;
    return track > 0 && hTrack > 0 && s[barY * 300 + barX] == kFaceRgb;
  })) << "no scroll bars at 300 x 200";
  // Grown again, they go, and the colour gauge's unfilled part shows where the bar was.
  ASSERT_TRUE(XDoTool("windowsize " + FXid + " " + std::to_string(client.Width()) + " " +
                      std::to_string(client.Height())));
  ASSERT_TRUE(WaitUntil([&] { return Client().Width() == client.Width(); }));
  EXPECT_TRUE(WaitUntil([&] {
    const std::vector<std::uint32_t> s = Shot(client);
    return !s.empty() && s[(kColourGauge.Top + 5) * client.Width() + barX] == kBackRgb;
  })) << "the scroll bars stay after the window grew";
  ExpectGauges(60, "after the resizes");

  // Closing the window through the window manager ends the program with 0.
  CloseAndExpectACleanExit();
}

// A click into the demo while another program's window is active brings the demo forward and
// acts at once: the track bar pages by 2 toward the pointer, and both gauges show it.
TEST_F(DemoWindow, AFirstClickWhileAnotherWindowIsActiveActs) {
  ExpectGauges(0, "at the start");
  TOtherWindow other;
  ASSERT_FALSE(other.Xid().empty()) << "xlogo does not show (x11-apps)";
  ASSERT_TRUE(XDoTool("windowactivate --sync " + other.Xid()));
  ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other.Xid(); }))
      << "the other window does not become active";
  const TPoint thumb = ThumbCentre(0);
  ASSERT_TRUE(Mouse("click 1", {thumb.X + 120, thumb.Y}));
  EXPECT_TRUE(WaitUntil([&] { return ActiveXWindow() == FXid; })) << "the demo is not active";
  ExpectGauges(2, "one click into the inactive window");
  CloseAndExpectACleanExit();
}

// Maximised, restored, minimised and restored again through the window manager, as a user does
// from the frame's buttons and the task bar: each time the window has the size the manager gave
// it, painted whole, with the controls where they were.
TEST_F(DemoWindow, MaximisedRestoredAndMinimisedAtRunTime) {
  ExpectAtTheDesignedPlace("at the start");
  ExpectGauges(0, "at the start");
  const std::string wmctrl = "wmctrl -i -r " + FXid + " -b ";
  ASSERT_TRUE(RunCommand(wmctrl + "add,maximized_vert,maximized_horz").Ok) << "wmctrl is missing";
  ExpectMaximised("maximised");
  ExpectPaintedWhole(0, "maximised");
  ASSERT_TRUE(RunCommand(wmctrl + "remove,maximized_vert,maximized_horz").Ok);
  ASSERT_TRUE(WaitUntil([&] { return !Maximised(); }));
  ExpectAtTheDesignedPlace("restored");
  ExpectPaintedWhole(0, "restored");

  ASSERT_TRUE(XDoTool("windowminimize " + FXid));
  ASSERT_TRUE(WaitUntil([&] { return Iconic(); })) << "the window is not minimised";
  // Activating a minimised window, as its task bar button does, shows it again.
  ASSERT_TRUE(RunCommand("wmctrl -i -a " + FXid).Ok);
  ASSERT_TRUE(WaitUntil([&] { return !Iconic() && ActiveXWindow() == FXid; }))
      << "the window does not come back";
  ExpectAtTheDesignedPlace("back from minimised");
  ExpectPaintedWhole(0, "back from minimised");
  // And it takes the keyboard again: the track bar still has the focus.
  ASSERT_TRUE(XDoTool("key Right"));
  ExpectGauges(1, "Right after the window came back");
  CloseAndExpectACleanExit();
}

// Started as a desktop's launcher asks for a maximised window: the manager's size is the one
// painted, however the program's placing of its window and the manager's maximising interleave.
class DemoWindowStartedMaximised : public DemoWindow {
 protected:
  void SetUp() override {
    ::setenv("COLORGAUGE_WINDOW_STATE", "maximized", 1);
    DemoWindow::SetUp();
    ::unsetenv("COLORGAUGE_WINDOW_STATE");
  }
};

TEST_F(DemoWindowStartedMaximised, PaintsTheWholeWindow) {
  ExpectMaximised("started maximised");
  ExpectPaintedWhole(0, "started maximised");
  // A click on the track bar still lands on it where it is designed to be.
  const TPoint thumb = ThumbCentre(0);
  ASSERT_TRUE(Mouse("click 1", {thumb.X + 120, thumb.Y}));
  ExpectGauges(2, "a click beside the thumb");
  // Restored, it takes the place and size the form was designed with.
  ASSERT_TRUE(RunCommand("wmctrl -i -r " + FXid + " -b remove,maximized_vert,maximized_horz").Ok)
      << "wmctrl is missing";
  ExpectAtTheDesignedPlace("restored");
  ExpectPaintedWhole(2, "restored");
  CloseAndExpectACleanExit();
}

// The close box of the frame the window manager draws ends the program as Alt+F4 does.
TEST_F(DemoWindow, TheFramesCloseBoxEndsIt) {
  ExpectAtTheDesignedPlace("at the start");
  ExpectGauges(0, "at the start");
  // The close box is the last button at the right end of the title bar in the default themes
  // of both window managers the tests run under: about half the title bar's height in from the
  // client area's right edge, and in the middle of the title bar, whose height is the frame's
  // top less its side border.
  const std::vector<int> frame = Frame();
  ASSERT_EQ(frame.size(), 4u);
  const TRect client = Client();
  const int title = frame[2] - frame[0];
  const TPoint box{client.Right - title / 2 - 2, client.Top - title / 2};
  ASSERT_TRUE(
      XDoTool("mousemove " + std::to_string(box.X) + " " + std::to_string(box.Y) + " click 1"));
  ExpectACleanExit();
}

// Started and closed at once, once its first picture shows: nothing leaks and nothing else is
// reported on the way out.
TEST_F(DemoWindow, StartedAndClosedLeavesNoLeakOrReport) {
  ExpectGauges(0, "at the start");
  CloseAndExpectACleanExit();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  return RUN_ALL_TESTS();
}
