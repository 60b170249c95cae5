#include <cstdio>
#include <cstring>
#include <memory>

#include "FormFileLoader.h"
#include "ToolCommands.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

// Copies what a window last presented into a bitmap; both hold 0x00RRGGBB pixels.
void CopyPresented(const TSurface& s, TBitmap& out) {
  out.SetSize(s.Width, s.Height);
  for (std::int32_t y = 0; y < s.Height; ++y)
    std::memcpy(out.ScanLine(y), s.Row(y),
                static_cast<std::size_t>(s.Width) * sizeof(std::uint32_t));
}

}  // namespace

int RenderCommand(const std::string& formPath, const std::string& pngPath) {
  // The main function installed the headless backend before anything could make a window.
  auto* backend = dynamic_cast<THeadlessBackend*>(&CurrentBackend());
  if (!backend) {
    std::fprintf(stderr, "formtool: no headless backend\n");
    return 1;
  }
  try {
    std::unique_ptr<TComponent> root = LoadFormText(ReadFileText(formPath));
    auto* form = dynamic_cast<TForm*>(root.get());
    if (!form) {
      std::fprintf(stderr, "%s: the root %s is not a form\n", formPath.c_str(),
                   root->ClassName().c_str());
      return 1;
    }
    form->Show();
    // Showing queues the window's first paint; handling what is waiting paints it and presents.
    Application->ProcessMessages();
    TBitmap picture;
    CopyPresented(backend->PresentedSurface(form->WindowId()), picture);
    SaveToPNGFile(picture, pngPath);
  } catch (const std::exception& e) {
    return ReportFailure(formPath, e);
  }
  return 0;
}
