#include "DesignerWindow.h"
#include "backend/Backend.h"
#include "core/Exceptions.h"
#include "ui/Application.h"

// The form designer: its main window with the palette and the inspector, and the form being
// designed beside it, the form file named on the command line when there is one. Whatever
// escapes is shown in the application's error box.
int main(int argc, char** argv) {
  try {
    Application->Initialize();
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
