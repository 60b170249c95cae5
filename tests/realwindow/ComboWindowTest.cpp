// A list-only combo box on a form of the SDL backend, driven from outside as a user would: a
// click drops its list down in a pop-up window, which the screen shows below the field; a Down
// key still reaches the form, so the keyboard stayed with it; a click on an item in the pop-up
// takes the item and closes the list, and the program ends with exit code 0. Any other outcome
// exits with 1 and says why. Run it through scripts/with-xvfb.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "X11Tools.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "graphics/Color.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

const char* const kTitle = "realwindow-combo";

// The steps a user takes, one per timer tick, each once the one before has had its effect.
class TDriver {
 public:
  TDriver(TForm& form, TComboBox& combo) : FForm(form), FCombo(combo) {}

  std::string Failure;  // empty while all goes well
  bool Done = false;

  void Tick() {
    if (std::chrono::steady_clock::now() > FDeadline)
      return Fail("timed out in step " + std::to_string(FStep));
    switch (FStep) {
      case 0: return ClickField();
      case 1: return AwaitDropDown();
      case 2: return AwaitKey();
      case 3: return AwaitPick();
    }
  }

 private:
  void ClickField() {
    FXWindow = FindXWindow(kTitle);
    if (FXWindow.empty()) return Fail("xdotool does not see the window");
    const TPoint offset = FForm.ClientOffset();
    if (!XDoTool("mousemove --window " + FXWindow + " " + std::to_string(offset.X + FCombo.Left() + 20) +
                 " " + std::to_string(offset.Y + FCombo.Top() + 10) + " click 1"))
      return Fail("xdotool click failed");
    FStep = 1;
  }

  void AwaitDropDown() {
    if (!FCombo.DroppedDown()) return;
    // The list's rows are on the screen below the field: the first, selected, in the highlight.
    const TPoint row = FCombo.ClientToScreen({20, FCombo.Height() + 2 + 4});
    const std::vector<std::uint32_t> screen = CaptureXWindow("root", 1280, 1024);
    if (screen.empty()) return Fail("the screen cannot be read back");
    const std::uint32_t seen = screen[static_cast<std::size_t>(row.Y) * 1280 + row.X];
    if (seen != ColorToPixel(clHighlight))
      return Fail("no highlighted row below the field: " + std::to_string(seen));
    if (!XDoTool("key Down")) return Fail("xdotool key failed");
    FStep = 2;
  }

  void AwaitKey() {
    if (FCombo.ItemIndex() != 1) return;
    if (!FCombo.DroppedDown()) return Fail("the key closed the list");
    // The third row of the pop-up.
    const TRect third = FCombo.DropDownList()->ItemRect(2);
    const TPoint at = FCombo.ClientToScreen({third.Left + 10, FCombo.Height() + third.Top + 4});
    if (!XDoTool("mousemove " + std::to_string(at.X) + " " + std::to_string(at.Y) + " click 1"))
      return Fail("xdotool click failed");
    FStep = 3;
  }

  void AwaitPick() {
    if (FCombo.DroppedDown()) return;
    if (FCombo.Text() != "Third") return Fail("the pick gave \"" + FCombo.Text() + "\"");
    Done = true;
    Application->Terminate();
  }

  void Fail(const std::string& why) {
    if (Failure.empty()) Failure = why;
    Application->Terminate();
  }

  TForm& FForm;
  TComboBox& FCombo;
  int FStep = 0;
  std::string FXWindow;
  std::chrono::steady_clock::time_point FDeadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

}  // namespace

int main() {
  std::unique_ptr<TBackend> sdl = CreateSdlBackend();
  if (!sdl) {
    std::fprintf(stderr, "realwindow-combo: SDL cannot open the display\n");
    return 1;
  }
  SetCurrentBackend(std::move(sdl));
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption(kTitle);
  form->SetBounds(100, 80, 320, 200);
  auto* combo = new TComboBox(form);
  combo->SetParent(form);
  combo->SetBounds(20, 20, 160, 21);
  combo->SetStyle(csDropDownList);
  combo->Items()->SetItems({"First", "Second", "Third", "Fourth"});
  combo->SetItemIndex(0);

  TDriver driver(*form, *combo);
  Application->StartCallbackTimer(50, [&] { driver.Tick(); });
  Application->Run();

  if (driver.Failure.empty() && !driver.Done) driver.Failure = "the loop ended early";
  if (!driver.Failure.empty()) {
    std::fprintf(stderr, "realwindow-combo: %s\n", driver.Failure.c_str());
    return 1;
  }
  return 0;
}
