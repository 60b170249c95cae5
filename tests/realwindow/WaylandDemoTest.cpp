// The demo in a Wayland session: weston, with its X11 backend, shows its desktop as one window
// of the virtual X display (scripts/with-weston inside scripts/with-xvfb), so the screenshots
// are of the X display's root and the keys and clicks go through the X server to weston, which
// passes them to the focused Wayland window.
//
//   realwindow_wayland PATH-TO-colorgauge wayland
//     the demo on SDL's Wayland driver, started without DISPLAY
//   realwindow_wayland PATH-TO-colorgauge xwayland
//     the demo asked for the Wayland driver where that cannot draw (no EGL vendor), and so on
//     weston's own X server instead

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "X11Tools.h"
#include "controls/TrackBar.h"

extern char** environ;

namespace {

std::string gProgram;
std::string gMode;

constexpr std::uint32_t kForeRgb = 0x469DF5;  // GGForeColor 16096582 as 0x00RRGGBB
constexpr std::uint32_t kBackRgb = 0xE0E0E0;  // GGBackColor 14737632
constexpr std::uint32_t kFaceRgb = 0xF0F0F0;  // the form's colour, clBtnFace
// The colour gauge's inner area, inside its bevel, in the form's window (border margin of 1).
constexpr int kInnerLeft = 26, kInnerTop = 42, kInnerWidth = 399, kInnerHeight = 48;

class WaylandDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(gProgram.empty()) << "usage: realwindow_wayland PATH-TO-colorgauge MODE";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    ASSERT_TRUE(wayland && *wayland) << "run it inside scripts/with-weston";
    const std::string geometry = RunCommand("xdotool getdisplaygeometry").Output;
    ASSERT_EQ(std::sscanf(geometry.c_str(), "%d %d", &FScreenW, &FScreenH), 2);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v(*e);
      if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0) continue;
      // SDL 2.26's Wayland driver and libdecor's title-bar plugin (through fontconfig) keep
      // memory past SDL_Quit: a bare SDL program that opens and closes one window on weston
      // leaks the same blocks, from frames of theirs the leak checker cannot name. The leak
      // check of the demo's close is the X11 test's; here the sanitizers still stop at any
      // memory error.
      if (v.rfind("ASAN_OPTIONS=", 0) == 0) {
        env.push_back(v + ":detect_leaks=0");
        continue;
      }
      env.push_back(v);
    }
    if (gMode == "xwayland") {
      const char* x = std::getenv("WESTON_XWAYLAND_DISPLAY");
      ASSERT_TRUE(x && *x) << "start weston with WITH_WESTON_XWAYLAND=1";
      env.push_back(std::string("DISPLAY=") + x);
      env.push_back("SDL_VIDEODRIVER=wayland");
      // glvnd then finds no EGL vendor, so no renderer, and SDL no window surface on Wayland.
      env.push_back("__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl-vendor.json");
    } else {
      ASSERT_EQ(gMode, "wayland");
    }
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    char path[] = "/tmp/realwindow-wayland-stderr.XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    FErrorPath = path;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, path, O_WRONLY | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(gProgram.c_str()), nullptr};
    const int spawned = posix_spawn(&FPid, gProgram.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
  }
  void TearDown() override {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
    if (!FErrorPath.empty()) std::remove(FErrorPath.c_str());
  }
  std::string Errors() const {
    std::ifstream in(FErrorPath);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::uint32_t> Screen() const { return CaptureXWindow("root", FScreenW, FScreenH); }

  // Waits until the colour gauge's inner area shows on the screen whole, and takes from it
  // where the form's window is: the first row of the screen with a run of the unfilled colour as
  // wide as that area, and the same run in each of the area's rows below. Anti-aliased text
  // elsewhere (the memo's, the panel's clock) has pixels of that grey too, but no such run.
  bool FindWindow() {
    // weston draws its pointer into its output, where it could lie over the gauge. Its window
    // of 1024 x 768 is centred on the X screen, and the pointer is put near the output's bottom
    // left corner, where no window is.
    XDoTool("mousemove " + std::to_string(FScreenW / 2 - 480) + " " +
            std::to_string(FScreenH / 2 + 360));
    return WaitUntil(
        [&] {
          const std::vector<std::uint32_t> s = Screen();
          if (s.empty()) return false;
          const auto at = [&](int x, int y) {
            return s[static_cast<std::size_t>(y) * FScreenW + x];
          };
          for (int y = 0; y + kInnerHeight <= FScreenH; ++y) {
            int run = 0;
            for (int x = 0; x < FScreenW; ++x) {
              run = at(x, y) == kBackRgb ? run + 1 : 0;
              if (run != kInnerWidth) continue;
              const int left = x - kInnerWidth + 1;
              // The run ends at the bevel, and each row of the area starts and ends in the grey.
              if (x + 1 < FScreenW && at(x + 1, y) == kBackRgb) continue;
              bool whole = true;
              for (int r = 1; r < kInnerHeight && whole; ++r)
                whole = at(left, y + r) == kBackRgb && at(x, y + r) == kBackRgb;
              if (!whole) continue;
              FOrigin = {left - kInnerLeft, y - kInnerTop};
              return true;
            }
          }
          return false;
        },
        15000);
  }
  // Waits until both gauges show percent: the colour gauge's first inner row blue up to its
  // fill extent, the stock gauge's row 5 black over its bar and its two frame pixels.
  void ExpectGauges(int percent, const char* after) {
    const int want = kInnerWidth * percent / 100;
    int blue = -1, black = -1;
    const bool ok = WaitUntil([&] {
      const std::vector<std::uint32_t> s = Screen();
      if (s.empty()) return false;
      blue = black = 0;
      const int colourY = FOrigin.Y + kInnerTop + 3, stockY = FOrigin.Y + 105 + 5;
      for (int x = FOrigin.X + 25; x < FOrigin.X + 25 + 401; ++x) {
        blue += s[static_cast<std::size_t>(colourY) * FScreenW + x] == kForeRgb;
        black += s[static_cast<std::size_t>(stockY) * FScreenW + x] == 0x000000;
      }
      return blue == want && black == want + 2;
    });
    EXPECT_TRUE(ok) << after << ": " << blue << " blue and " << black << " black pixels for "
                    << percent << "%";
  }
  // Where the track bar's thumb centre is at a position, on the screen.
  TPoint ThumbCentre(int position) const {
    TTrackBar bar(nullptr);
    bar.SetBounds(0, 0, 409, 33);
    bar.SetMax(100);
    bar.SetPosition(position);
    const TRect t = bar.Layout().Thumb;
    return {FOrigin.X + 23 + (t.Left + t.Right) / 2, FOrigin.Y + 177 + (t.Top + t.Bottom) / 2};
  }
  // The pointer reaches the compositor, and through it the client, a moment after the X server
  // moved it: a press sent at once may still be taken where the pointer was.
  bool Click(TPoint p) {
    return XDoTool("mousemove " + std::to_string(p.X) + " " + std::to_string(p.Y) +
                   " sleep 0.3 click 1");
  }

  pid_t FPid = -1;
  std::string FErrorPath;
  int FScreenW = 0, FScreenH = 0;
  TPoint FOrigin;
};

TEST_F(WaylandDemo, ThePaintedWindowTakesKeysAndTheMouseAndCloses) {
  ASSERT_TRUE(FindWindow()) << "the demo's window never showed its colour gauge\n" << Errors();
  ExpectGauges(0, "at the start");
  // A click on the form's face, beside the label, gives weston's window the X keyboard and the
  // demo weston's; the track bar has the form's.
  ASSERT_TRUE(Click({FOrigin.X + 400, FOrigin.Y + 10}));
  ASSERT_TRUE(XDoTool("key Right"));
  ExpectGauges(1, "Right");
  // A click beside the thumb pages toward the pointer by 2.
  const TPoint thumb = ThumbCentre(1);
  ASSERT_TRUE(Click({thumb.X + 120, thumb.Y}));
  ExpectGauges(3, "a click beside the thumb");
  if (gMode == "xwayland") {
    EXPECT_NE(Errors().find("open on the X display"), std::string::npos) << Errors();
    return;
  }
  EXPECT_EQ(Errors().find("cannot be drawn"), std::string::npos) << Errors();

  // Closed with the close button of the title bar that libdecor draws above the client area,
  // as wide as it, the button at its right end, the program ends with 0 and, in the sanitizer
  // build, without a report. The client area's right edge is where the form's face
  // ends on a row between the image and the colour gauge.
  const std::vector<std::uint32_t> s = Screen();
  ASSERT_FALSE(s.empty());
  const int row = FOrigin.Y + 37;
  int right = FOrigin.X;
  while (right < FScreenW && s[static_cast<std::size_t>(row) * FScreenW + right] == kFaceRgb)
    ++right;
  ASSERT_GT(right - FOrigin.X, 400) << "the form's face ends at " << right - FOrigin.X;
  ASSERT_TRUE(Click({right - 17, FOrigin.Y - 12}));
  int status = -1;
  const bool ended = WaitUntil([&] { return ::waitpid(FPid, &status, WNOHANG) == FPid; }, 30000);
  ASSERT_TRUE(ended) << "the program still runs after its close button was clicked";
  FPid = -1;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Errors().find("Sanitizer"), std::string::npos) << Errors();
  EXPECT_EQ(Errors().find("runtime error"), std::string::npos) << Errors();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  if (argc > 2) gMode = argv[2];
  return RUN_ALL_TESTS();
}
