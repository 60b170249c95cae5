// Feeds arbitrary bytes to the form tool's render path with the real classes (the gauge and the
// standard controls, installed as Application->Initialize installs them): the file is read as
// formtool reads it, the form is shown on the headless backend and painted. Fuzzing thus
// reaches the setters, the window layer, the painter, fonts and pictures. A file may fail with
// the layer's Exception (a read error, a size refused as out of resources); a crash, a
// sanitizer's report, a standard exception or an allocation beyond the fuzzer's memory limit is
// a fault.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "HeadlessClasses.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "tools/FormFileLoader.h"
#include "ui/Application.h"
#include "ui/Form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static THeadlessBackend* const backend = &InstallHeadlessClasses();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::unique_ptr<TComponent> root = LoadFormText(text);
    auto* form = dynamic_cast<TForm*>(root.get());
    if (!form) return 0;
    form->Show();
    // Painted here rather than by the loop, whose guard would turn a standard exception into an
    // error box and so hide it from the fuzzer.
    form->PaintPending();
    Application->ProcessMessages();
    // Reading the presented pixels makes a wrong surface size show as an out-of-bounds read.
    const TSurface s = backend->PresentedSurface(form->WindowId());
    volatile std::uint32_t sink = 0;
    if (s.Width > 0)
      for (std::int32_t y = 0; y < s.Height; ++y) sink = sink + s.Row(y)[s.Width - 1];
  } catch (const Exception&) {
    // Refused: the file is bad or asks for more than the layer allows.
  }
  return 0;
}
