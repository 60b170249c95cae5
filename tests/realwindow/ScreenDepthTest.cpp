// A form on a real screen of whatever depth scripts/with-xvfb was given (WITH_XVFB_SCREEN) shows
// the same pixels as the same form rendered headless, where the surface is the layer's own
// 32-bit one. On a 16-bit screen the layer draws into the SDL window's shadow buffer, and one
// paint pass asks for the surface once per window before it presents, so this shows whether
// what the form painted first survives its children's painting.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "X11Tools.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "graphics/Canvas.h"
#include "ui/Application.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"
#include "ui/GraphicControl.h"

namespace {

const char* const kTitle = "realwindow-depth";
constexpr std::int32_t kClientWidth = 160;
constexpr std::int32_t kClientHeight = 90;

// A windowed child that paints colours which change along both axes, so that every pixel
// depends on where the child's origin and clip were.
class TRamp : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int Seed = 0;

 protected:
  void Paint() override {
    for (std::int32_t y = 0; y < Height(); ++y)
      for (std::int32_t x = 0; x < Width(); ++x)
        Canvas()->SetPixel(x, y, RGB((x * 9 + Seed) & 0xFF, (y * 17) & 0xFF, (x + y) * 5 & 0xFF));
  }
};

// A windowless child, painted by the form after its background.
class TPatch : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(RGB(0xF8, 0xD0, 0x38));
    Canvas()->FillRect(ClientRect());
    Canvas()->Brush()->SetColor(RGB(0x30, 0x18, 0x90));
    Canvas()->FrameRect(ClientRect());
  }
};

// The form of the test: its own background colour, two windowed children and a windowless one.
TForm* MakeForm() {
  auto* form = new TForm(Application);
  form->SetCaption(kTitle);
  form->SetLeft(120);
  form->SetTop(90);
  form->SetClientWidth(kClientWidth);
  form->SetClientHeight(kClientHeight);
  form->SetColor(RGB(0x2C, 0x84, 0xC4));
  auto* left = new TRamp(form);
  left->SetParent(form);
  left->SetBounds(8, 10, 50, 40);
  auto* right = new TRamp(form);
  right->Seed = 101;
  right->SetParent(form);
  right->SetBounds(100, 30, 52, 50);
  auto* patch = new TPatch(form);
  patch->SetParent(form);
  patch->SetBounds(20, 60, 70, 22);
  return form;
}

// A 0x00RRGGBB pixel cut to the 5-6-5 bits a 16-bit screen keeps.
std::uint32_t To565(std::uint32_t p) {
  return ((p >> 19 & 0x1F) << 11) | ((p >> 10 & 0x3F) << 5) | (p >> 3 & 0x1F);
}

int CountDifferences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                     std::string* first) {
  int wrong = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (To565(a[i]) == To565(b[i])) continue;
    if (wrong++ == 0) {
      char text[96];
      std::snprintf(text, sizeof text, "(%zu, %zu): 0x%06X, headless 0x%06X", i % kClientWidth,
                    i / kClientWidth, a[i], b[i]);
      *first = text;
    }
  }
  return wrong;
}

TEST(ScreenDepth, AFormShowsThePixelsItPaintsHeadless) {
  // The reference, on the layer's own 32-bit surface.
  auto headless = std::make_unique<THeadlessBackend>();
  THeadlessBackend& reference = *headless;
  SetCurrentBackend(std::move(headless));
  TForm* form = MakeForm();
  form->Show();
  ASSERT_EQ(form->WindowSize(), (TSize{kClientWidth, kClientHeight}));
  const TSurface presented = reference.PresentedSurface(form->WindowId());
  std::vector<std::uint32_t> expected;
  for (std::int32_t y = 0; y < kClientHeight; ++y)
    expected.insert(expected.end(), presented.Row(y), presented.Row(y) + kClientWidth);
  delete form;

  std::unique_ptr<TBackend> sdl = CreateSdlBackend();
  ASSERT_NE(sdl, nullptr) << "SDL cannot open the display";
  SetCurrentBackend(std::move(sdl));
  form = MakeForm();
  form->Show();
  const std::string xid = FindXWindow(kTitle);
  ASSERT_FALSE(xid.empty()) << "xdotool does not see the form";

  // The window manager's placing and the exposes that follow may paint the form again; each
  // of those passes must leave the same picture, so the capture is repeated until it matches
  // or the events have had their time.
  int wrong = -1;
  std::string first;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  do {
    for (int i = 0; i < 10; ++i) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<std::uint32_t> shot = CaptureXWindow(xid, kClientWidth, kClientHeight);
    ASSERT_EQ(shot.size(), expected.size()) << "the window cannot be read back at its size";
    wrong = CountDifferences(shot, expected, &first);
  } while (wrong != 0 && std::chrono::steady_clock::now() < deadline);
  const char* screen = std::getenv("WITH_XVFB_SCREEN");
  EXPECT_EQ(wrong, 0) << "pixels differ from the headless render in 5-6-5 bits, the first at "
                      << first << " (screen " << (screen ? screen : "default") << ")";
  delete form;
  SetCurrentBackend(CreateHeadlessBackend());
}

}  // namespace
