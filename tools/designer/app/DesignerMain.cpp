#include "DesignerWindow.h"
#include "core/Exceptions.h"
#include "ui/Application.h"

// The form designer: its main window with the palette and the inspector, and the form being
// designed beside it. Whatever escapes is shown in the application's error box.
int main() {
  try {
    Application->Initialize();
    TDesignerWindow* window = nullptr;
    Application->CreateForm(window);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  }
  return 0;
}
