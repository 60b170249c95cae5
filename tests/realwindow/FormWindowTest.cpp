// A form with a button on the SDL backend, driven from outside as a user would: the form opens
// and paints, a key reaches the focused button, and a click on the button closes the form,
// which ends the program with exit code 0. Any other outcome exits with 1 and says why. The
// program also prints its time from start to the first frame and its peak memory.
//
// Run it through scripts/with-xvfb; REALWINDOW_START_NS, when set, is the start time in
// nanoseconds of the real-time clock (otherwise the process's own start time is used).

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingBackend.h"
#include "X11Tools.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "controls/Button.h"
#include "controls/Dialogs.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

const char* const kTitle = "realwindow-form";
// Colours nothing else on the screen has, so the capture shows what the form painted.
constexpr std::uint32_t kFormRgb = 0x2080C0;

// Records the keys that reach it, since a button does nothing visible with most of them.
class TProbeButton : public TButton {
 public:
  using TButton::TButton;
  std::vector<std::uint16_t> Keys;

 protected:
  void KeyDown(std::uint16_t& key, TShiftState shift) override {
    Keys.push_back(key);
    TButton::KeyDown(key, shift);
  }
};

// Milliseconds of the real-time clock since the process started.
double MillisecondsSinceStart() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const double nowMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  if (const char* start = std::getenv("REALWINDOW_START_NS")) return nowMs - std::atof(start) / 1e6;
  // Field 22 of /proc/self/stat: the start in clock ticks after boot, to 10 ms.
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  return boot.tv_sec * 1e3 + boot.tv_nsec / 1e6 -
         std::atof(field.c_str()) * 1e3 / sysconf(_SC_CLK_TCK);
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The steps a user takes, one per timer tick, each once the one before has had its effect.
class TDriver {
 public:
  TDriver(TRecordingBackend& backend, TForm& form, TProbeButton& button)
      : FBackend(backend), FForm(form), FButton(button) {}

  std::string Failure;  // empty while all goes well
  bool Clicked = false;

  void Tick() {
    if (std::chrono::steady_clock::now() > FDeadline)
      return Fail("timed out in step " + std::to_string(FStep));
    switch (FStep) {
      case 0:
        return AwaitFirstFrame();
      case 1:
        return CheckPaint();
      case 2:
        return AwaitKey();
      case 3:
        return;  // the click closes the form
    }
  }

 private:
  void AwaitFirstFrame() {
    if (!FBackend.Presented()) return;
    const double ms =
        MillisecondsSinceStart() - std::chrono::duration<double, std::milli>(
                                       std::chrono::steady_clock::now() - FBackend.FirstPresent())
                                       .count();
    std::printf("first frame %.1f ms after start, peak RSS %.1f MB then\n", ms, PeakRssMb());
    FXWindow = FindXWindow(kTitle);
    if (FXWindow.empty()) return Fail("xdotool does not see the window");
    FStep = 1;
  }

  void CheckPaint() {
    const TSize size = FForm.WindowSize();
    const std::vector<std::uint32_t> shot = CaptureXWindow(FXWindow, size.cx, size.cy);
    if (shot.empty()) return Fail("the window cannot be read back at its size");
    const TPoint centre = ButtonCentre();
    const std::uint32_t corner = shot[2 * size.cx + 2];
    if (corner != kFormRgb) return Fail("the form's background is not its colour: " + Hex(corner));
    // The button's face is drawn over the form: its centre differs from the form's colour.
    if (shot[centre.Y * size.cx + centre.X] == kFormRgb) return Fail("the button is not painted");
    if (!XDoTool("key k")) return Fail("xdotool key failed");
    FStep = 2;
  }

  void AwaitKey() {
    if (FButton.Keys.empty()) return;
    if (FButton.Keys.front() != 'K')
      return Fail("the button got key " + std::to_string(FButton.Keys.front()));
    const TPoint c = ButtonCentre();
    if (!XDoTool("mousemove --window " + FXWindow + " " + std::to_string(c.X) + " " +
                 std::to_string(c.Y) + " click 1"))
      return Fail("xdotool click failed");
    FStep = 3;
  }

  TPoint ButtonCentre() const {
    const TPoint offset = FForm.ClientOffset();
    return {offset.X + FButton.Left() + FButton.Width() / 2,
            offset.Y + FButton.Top() + FButton.Height() / 2};
  }

  void Fail(const std::string& why) {
    if (Failure.empty()) Failure = why;
    Application->Terminate();
  }

  static std::string Hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", v);
    return text;
  }

  TRecordingBackend& FBackend;
  TForm& FForm;
  TProbeButton& FButton;
  int FStep = 0;
  std::string FXWindow;
  std::chrono::steady_clock::time_point FDeadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

}  // namespace

int main() {
  std::unique_ptr<TBackend> sdl = CreateSdlBackend();
  if (!sdl) {
    std::fprintf(stderr, "realwindow-form: SDL cannot open the display\n");
    return 1;
  }
  auto recording = std::make_unique<TRecordingBackend>(std::move(sdl));
  TRecordingBackend& backend = *recording;
  SetCurrentBackend(std::move(recording));

  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption(kTitle);
  form->SetBounds(100, 80, 320, 200);
  form->SetColor(ColorOf(((kFormRgb & 0xFF) << 16) | (kFormRgb & 0xFF00) | (kFormRgb >> 16)));
  auto* button = new TProbeButton(form);
  button->SetParent(form);
  button->SetBounds(110, 70, 100, 32);
  button->SetCaption("Close");

  TDriver driver(backend, *form, *button);
  button->OnClick = TNotifyEvent([&](TObject*) {
    driver.Clicked = true;
    form->Close();
  });
  Application->StartCallbackTimer(20, [&] { driver.Tick(); });
  Application->Run();

  if (driver.Failure.empty() && !driver.Clicked)
    driver.Failure = "the loop ended without the click";
  std::printf("peak RSS %.1f MB at exit\n", PeakRssMb());
  if (!driver.Failure.empty()) {
    std::fprintf(stderr, "realwindow-form: %s\n", driver.Failure.c_str());
    return 1;
  }
  return 0;
}
