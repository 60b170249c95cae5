#include <cstdio>

#include "DemoMain.h"
#include "DesignerWindow.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "ui/Application.h"

// The form designer: its main window with the palette and the inspector, and the form being
// designed beside it, the form file named on the command line when there is one. Whatever
// escapes is shown in the application's error box. Without a display it says why it stops, in
// one line, and ends with 1: a designer nobody can see would otherwise sit there or end as if
// all went well.
int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] == '-')
    return ProgramOptions(
        "designer", USERCOLORGAUGE_VERSION,
        "The form designer: lays out forms with the standard controls and the components of the\n"
        "packages it installs (the colour gauge's is libusercolorgauge.so.1).\n"
        "designer FILE.form opens that form.",
        argc, argv);
  if (argc > 2) {
    std::fprintf(stderr, "designer: it opens one form file, not %d\ntry 'designer --help'\n",
                 argc - 1);
    return 1;
  }
  try {
    Application->Initialize();
    if (dynamic_cast<THeadlessBackend*>(&CurrentBackend())) {
      std::fprintf(stderr, "%s\n", DesignerNoDisplayMessage().c_str());
      return 1;
    }
    TDesignerWindow* window = nullptr;
    Application->CreateForm(window);
    if (argc > 1) window->OpenFile(argv[1]);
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
