// The demo on a desktop of a higher resolution, as the desktop announces it (Xft.dpi in the X
// resources, or the screen's size in millimetres). The form scales every child by the ratio of
// its font's text height there to the 13 pixels it was designed with; the stock gauge's font
// scales with it, the colour gauge's percentage font keeps its stored height. The same program
// forced back to 96 pixels per inch with COLORGAUGE_DPI gives the measures to compare with.
//
//   realwindow_demo_scaled PATH-TO-colorgauge EXPECTED-PPI

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "X11Tools.h"
#include "core/Types.h"

extern char** environ;

static std::ostream& operator<<(std::ostream& out, const TRect& r) {
  return out << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

namespace {

std::string gProgram;
int gPpi = 0;

constexpr int kBorder = 1;
constexpr std::uint32_t kForeRgb = 0x469DF5;  // GGForeColor 16096582 as 0x00RRGGBB

// A stored coordinate at the scale num / den, rounded half away from zero.
int Scaled(int v, int num, int den) {
  return static_cast<int>(std::lround(static_cast<double>(v) * num / den));
}

// A stored rectangle of the form, scaled edge by edge, in the window (past the border margin).
TRect ScaledBounds(int left, int top, int width, int height, int num, int den) {
  return Rect(Scaled(left, num, den) + kBorder, Scaled(top, num, den) + kBorder,
              Scaled(left + width, num, den) + kBorder, Scaled(top + height, num, den) + kBorder);
}

// The box of the pixels of one colour inside r; empty when there is none.
TRect BoxOf(const std::vector<std::uint32_t>& shot, int width, const TRect& r, std::uint32_t rgb) {
  int left = r.Right, top = r.Bottom, right = r.Left - 1, bottom = r.Top - 1;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (shot[static_cast<std::size_t>(y) * width + x] == rgb) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  if (right < left) return {};
  return Rect(left, top, right + 1, bottom + 1);
}

// One run of the demo: started with the given resolution forced (nullptr: the desktop's own),
// moved to 100 % with End, and read back from a screenshot.
struct TRun {
  TRect Client;  // the window's client area on the screen
  std::vector<std::uint32_t> Shot;
};

class DemoScaled : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }

  void Start(const char* forcedPpi) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("COLORGAUGE_DPI=", 0) != 0) env.emplace_back(*e);
    if (forcedPpi) env.push_back(std::string("COLORGAUGE_DPI=") + forcedPpi);
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(gProgram.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&FPid, gProgram.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    FXid = FindXWindow("Form1", 10000);
    ASSERT_FALSE(FXid.empty()) << "the demo's window does not show";
  }
  void Stop() {
    if (FPid <= 0) return;
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
    FPid = -1;
    // The next run must not find this run's window.
    WaitUntil([] { return !RunCommand("xdotool search --onlyvisible --name '^Form1$'").Ok; });
  }
  TRect Client() const {
    const std::string info = RunCommand("xwininfo -id " + FXid).Output;
    return Bounds(FieldAfter(info, "Absolute upper-left X:"),
                  FieldAfter(info, "Absolute upper-left Y:"), FieldAfter(info, "Width:"),
                  FieldAfter(info, "Height:"));
  }
  // The client area once the window manager has framed and placed the window: the same for
  // half a second. Read at once, it may still be the size the window was made at.
  TRect SettledClient() const {
    TRect last = Client();
    auto since = std::chrono::steady_clock::now();
    WaitUntil([&] {
      const TRect now = Client();
      if (!(now == last)) {
        last = now;
        since = std::chrono::steady_clock::now();
      }
      return std::chrono::steady_clock::now() - since >= std::chrono::milliseconds(500);
    });
    return last;
  }
  // Waits until the colour gauge is full, which shows that End reached the track bar and that
  // both gauges have painted, and returns the screenshot.
  TRun FullGauges(int expectedWidth, int expectedHeight) {
    TRun run;
    const bool sized = WaitUntil([&] {
      run.Client = Client();
      return run.Client.Width() == expectedWidth && run.Client.Height() == expectedHeight;
    });
    EXPECT_TRUE(sized) << "client area " << run.Client.Width() << " x " << run.Client.Height()
                       << ", expected " << expectedWidth << " x " << expectedHeight;
    if (!sized) return {};
    XDoTool("windowactivate --sync " + FXid);
    EXPECT_TRUE(XDoTool("key --window " + FXid + " End"));
    const int w = run.Client.Width();
    const bool full = WaitUntil([&] {
      run.Shot = CaptureXWindow(FXid, w, run.Client.Height());
      return !run.Shot.empty() &&
             !BoxOf(run.Shot, w, Rect(0, 0, w, run.Client.Height()), kForeRgb).IsEmpty();
    });
    EXPECT_TRUE(full) << "the colour gauge never filled";
    if (!full) run.Shot.clear();
    return run;
  }

  pid_t FPid = -1;
  std::string FXid;
};

// The measures of one run: the colour gauge's inner area (its blue at 100 %), the height of the
// white percentage over it, and the stock gauge's white percentage over its black bar.
struct TMeasures {
  TRect ColourInner;
  int ColourTextHeight = 0;
  int StockTextHeight = 0;
  TRect MemoWhite;  // the memo's white, below the track bar: its page inside its frame
};

TMeasures Measure(const TRun& run, int num, int den) {
  TMeasures m;
  const int w = run.Client.Width();
  m.ColourInner = BoxOf(run.Shot, w, Rect(0, 0, w, run.Client.Height()), kForeRgb);
  m.ColourTextHeight = BoxOf(run.Shot, w, m.ColourInner, 0xFFFFFF).Height();
  // Inside the stock gauge's one-pixel frame; the bar is black up to it at 100 %.
  const TRect stock = ScaledBounds(24, 104, 401, 50, num, den);
  const TRect inner = Rect(stock.Left + 1, stock.Top + 1, stock.Right - 1, stock.Bottom - 1);
  m.StockTextHeight = BoxOf(run.Shot, w, inner, 0xFFFFFF).Height();
  const TRect trackBar = ScaledBounds(22, 176, 409, 33, num, den);
  m.MemoWhite = BoxOf(run.Shot, w, Rect(0, trackBar.Bottom, w, run.Client.Height()), 0xFFFFFF);
  return m;
}

TEST_F(DemoScaled, TheFormScalesToTheDesktopsResolution) {
  ASSERT_FALSE(gProgram.empty()) << "usage: realwindow_demo_scaled PATH-TO-colorgauge PPI";
  ASSERT_GT(gPpi, 96);

  // At the design's own resolution. The window manager's frame is not the layer's nominal one,
  // so the window's client area is what the form's outer size leaves inside that frame.
  Start("96");
  const TRect designClient = SettledClient();
  const TRun reference = FullGauges(designClient.Width(), designClient.Height());
  ASSERT_FALSE(reference.Shot.empty());
  const TMeasures at96 = Measure(reference, 13, 13);
  const TRect memo96 = ScaledBounds(32, 224, 385, 177, 13, 13);
  ASSERT_EQ(at96.ColourInner, Rect(26, 42, 425, 90));
  ASSERT_GT(at96.ColourTextHeight, 10);
  ASSERT_GT(at96.StockTextHeight, 10);
  Stop();

  // At the desktop's: the form's text is 13 * ppi / 96 pixels high, rounded, and everything
  // scales by that height over 13: the children and the form's client area, 450 x 422 inside
  // the border as the form is loaded (its outer size less the layer's nominal frame).
  Start(nullptr);
  const int h = Scaled(13, gPpi, 96);
  const int clientW = Scaled(450, h, 13) + 2 * kBorder;
  const int clientH = Scaled(422, h, 13) + 2 * kBorder;
  const TRun scaled = FullGauges(clientW, clientH);
  ASSERT_FALSE(scaled.Shot.empty());
  const TRect colour = ScaledBounds(24, 40, 401, 50, h, 13);
  const TRect stock = ScaledBounds(24, 104, 401, 50, h, 13);
  const TMeasures at = Measure(scaled, h, 13);
  // The colour gauge's bevel is one pixel at any scale, so its blue fills all but that.
  EXPECT_EQ(at.ColourInner,
            Rect(colour.Left + 1, colour.Top + 1, colour.Right - 1, colour.Bottom - 1));
  // The stock gauge's black reaches its scaled right and bottom edges and stops there.
  const int w = scaled.Client.Width();
  const auto pixel = [&](int x, int y) { return scaled.Shot[static_cast<std::size_t>(y) * w + x]; };
  EXPECT_EQ(pixel(stock.Right - 1, stock.Top + 3), 0x000000u);
  EXPECT_NE(pixel(stock.Right, stock.Top + 3), 0x000000u);
  EXPECT_EQ(pixel(stock.Left + 3, stock.Bottom - 1), 0x000000u);
  EXPECT_NE(pixel(stock.Left + 3, stock.Bottom), 0x000000u);
  // The memo's page keeps its frame's insets at its scaled place and size, its lowest control.
  const TRect memo = ScaledBounds(32, 224, 385, 177, h, 13);
  EXPECT_EQ(at.MemoWhite, Rect(memo.Left + at96.MemoWhite.Left - memo96.Left,
                               memo.Top + at96.MemoWhite.Top - memo96.Top,
                               memo.Right + at96.MemoWhite.Right - memo96.Right,
                               memo.Bottom + at96.MemoWhite.Bottom - memo96.Bottom))
      << "memo at 96: " << at96.MemoWhite << " in " << memo96;
  // The percentage of the colour gauge keeps its height; the stock gauge's grows with the form.
  EXPECT_EQ(at.ColourTextHeight, at96.ColourTextHeight);
  EXPECT_NEAR(at.StockTextHeight, at96.StockTextHeight * h / 13.0, 2.0)
      << "stock gauge text " << at96.StockTextHeight << " pixels high at 96";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  if (argc > 2) gPpi = std::atoi(argv[2]);
  return RUN_ALL_TESTS();
}
