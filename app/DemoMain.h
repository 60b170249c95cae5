#pragma once

#include "core/Exceptions.h"
#include "ui/Application.h"

// The demo's entry point: initialise the application, create the main form, run the loop.
// Whatever escapes is shown in the application's error box, and the program still ends with 0.
// It takes the main form's class so that a test can run the same entry point with a form of
// its own; main runs it with TForm1.
template <class TMainForm>
int RunDemo(TMainForm*& mainForm) {
  try {
    Application->Initialize();
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
