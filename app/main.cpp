// The demo's entry point: initialise the application, create the main form, run the loop.
// Whatever escapes is shown in the application's error box, and the program still ends with 0.

#include <exception>

#include "Unit1.h"
#include "core/Exceptions.h"
#include "ui/Application.h"

int main() {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
