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
#include "ui/WinControl.h"

namespace {

// Copies what a window last presented into a bitmap; both hold 0x00RRGGBB pixels.
void CopyPresented(const TSurface& s, TBitmap& out) {
  out.SetSize(s.Width, s.Height);
  for (std::int32_t y = 0; y < s.Height; ++y)
    std::memcpy(out.ScanLine(y), s.Row(y),
                static_cast<std::size_t>(s.Width) * sizeof(std::uint32_t));
}

// The control of the form that the render shows focused; raises when there is none by that name
// or it is one that cannot take the focus.
TWinControl& FocusTarget(const TForm& form, const std::string& name) {
  TComponent* component = form.FindComponent(name);
  if (!component) throw Exception("the form has no component named " + name);
  auto* control = dynamic_cast<TWinControl*>(component);
  if (!control)
    throw Exception(name + " is a " + component->ClassName() + ", which cannot take the focus");
  return *control;
}

}  // namespace

int RenderCommand(const std::string& formPath, const std::string& pngPath,
                  const std::string& focusName) {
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
    // Named before the form shows, the control takes the focus as the form activates, so the
    // first paint already shows it focused instead of the first control in tab order.
    TWinControl* focus = focusName.empty() ? nullptr : &FocusTarget(*form, focusName);
    if (focus) form->SetActiveControl(focus);
    form->Show();
    // Showing queues the window's first paint; handling what is waiting paints it and presents.
    Application->ProcessMessages();
    if (focus && !focus->Focused())
      throw Exception(focusName + " cannot take the focus: it is disabled or hidden");
    TBitmap picture;
    CopyPresented(backend->PresentedSurface(form->WindowId()), picture);
    SaveToPNGFile(picture, pngPath);
  } catch (const std::exception& e) {
    return ReportFailure(formPath, e);
  }
  return 0;
}
