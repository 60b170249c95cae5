#include <cstdio>

#include "DemoMain.h"
#include "DesignerWindow.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "ui/Application.h"

// The form designer: its main window with the palette and the inspector, and the form being
// designed beside it. Whatever escapes is shown in the application's error box. Without a
// display it says why it stops, in one line, and ends with 1: a designer nobody can see would
// otherwise sit there or end as if all went well.
int main(int argc, char** argv) {
  const int status = ProgramOptions(
      "designer", USERCOLORGAUGE_VERSION,
      "The form designer: lays out forms with the standard controls and the components of the\n"
      "packages it installs (the colour gauge's is libusercolorgauge.so.1).",
      argc, argv);
  if (status >= 0) return status;
  try {
    Application->Initialize();
    if (dynamic_cast<THeadlessBackend*>(&CurrentBackend())) {
      std::fprintf(stderr, "%s\n", DesignerNoDisplayMessage().c_str());
      return 1;
    }
    TDesignerWindow* window = nullptr;
    Application->CreateForm(window);
    Application->Run();
    // The window and the designed form go now, while the packages whose components the form
    // holds are still loaded: at the process's exit their code may already be finalised.
    delete window;
    // And the window system goes before the process's exit, when the libraries it uses may be
    // finalised before the backend is.
    SetCurrentBackend(CreateHeadlessBackend());
  } catch (const Exception& e) {
    Application->ShowException(e);
  }
  return 0;
}
