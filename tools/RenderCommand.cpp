#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FormSession.h"
#include "OutputFile.h"
#include "ToolCommands.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/WinControl.h"

namespace {

// Copies a rectangle of what a window last presented into a bitmap; both hold 0x00RRGGBB
// pixels. The rectangle lies within the surface.
void CopyPresented(const TSurface& s, const TRect& r, TBitmap& out) {
  out.SetSize(r.Width(), r.Height());
  for (std::int32_t y = 0; y < r.Height(); ++y)
    std::memcpy(out.ScanLine(y), s.Row(r.Top + y) + r.Left,
                static_cast<std::size_t>(r.Width()) * sizeof(std::uint32_t));
}

TComponent& NamedComponent(const TForm& form, const std::string& name) {
  TComponent* component = form.FindComponent(name);
  if (!component) throw Exception("the form has no component named " + QuoteForMessage(name));
  return *component;
}

// The control of the form that the render shows focused; raises when there is none by that name
// or it is one that cannot take the focus.
TWinControl& FocusTarget(const TForm& form, const std::string& name) {
  TComponent& component = NamedComponent(form, name);
  auto* control = dynamic_cast<TWinControl*>(&component);
  if (!control)
    throw Exception(name + " is a " + component.ClassName() + ", which cannot take the focus");
  return *control;
}

// The part of the window's surface that a control covers on the rendered form: its rectangle
// within the form's window, cut to the window. Raises for a component that is no control, or
// one that shows nowhere.
TRect ControlArea(TForm& form, const std::string& name, const TSurface& s) {
  if (SameText(name, form.Name())) return {0, 0, s.Width, s.Height};
  TComponent& component = NamedComponent(form, name);
  auto* control = dynamic_cast<TControl*>(&component);
  if (!control)
    throw Exception(name + " is a " + component.ClassName() + ", which is not a control");
  if (!control->Showing()) throw Exception(name + " is hidden, so no part of the form shows it");
  const TRect r = control->FormRect();
  const TRect cut{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, s.Width),
                  std::min(r.Bottom, s.Height)};
  if (cut.Left >= cut.Right || cut.Top >= cut.Bottom)
    throw Exception(name + " lies outside the form's window");
  return cut;
}

}  // namespace

int RenderCommand(const TCommandLine& line) {
  // The main function installed the headless backend before anything could make a window.
  auto* backend = dynamic_cast<THeadlessBackend*>(&CurrentBackend());
  if (!backend) {
    std::fprintf(stderr, "formtool: no headless backend\n");
    return 1;
  }
  TFormSession session(line);
  if (!session.Open()) return 1;
  TForm* form = session.Form();
  if (!form) {
    std::fprintf(stderr, "%s: the root %s is not a form\n", session.Source().c_str(),
                 session.Root().ClassName().c_str());
    return 1;
  }
  std::vector<std::uint8_t> png;
  try {
    // Named before the form shows, the control takes the focus as the form activates, so the
    // first paint already shows it focused instead of the first control in tab order.
    TWinControl* focus = line.Focus.empty() ? nullptr : &FocusTarget(*form, line.Focus);
    if (focus) form->SetActiveControl(focus);
    session.Dialogs().ReadingForm(session.Source());
    form->Show();
    // Showing queues the window's first paint; handling what is waiting paints it and presents.
    Application->ProcessMessages();
    if (focus && !focus->Focused())
      throw Exception(line.Focus + " cannot take the focus: it is disabled or hidden");
    const TSurface surface = backend->PresentedSurface(form->WindowId());
    const TRect area = line.Control.empty() ? TRect{0, 0, surface.Width, surface.Height}
                                            : ControlArea(*form, line.Control, surface);
    TBitmap picture;
    CopyPresented(surface, area, picture);
    png = EncodePNG(picture);
  } catch (const std::exception& e) {
    return ReportFailure(session.Source(), e);
  }
  if (session.Dialogs().Failed()) return 1;
  try {
    WriteOutputFile(line.Out,
                    std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::exception& e) {
    return ReportFailure("formtool", e);
  }
  return 0;
}
