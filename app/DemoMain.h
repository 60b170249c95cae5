#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "core/SystemFiles.h"
#include "ui/Application.h"

// Why a program that needs a window has none, and what to do instead, as one line.
inline std::string NoDisplayMessage(const char* program) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string why;
  if ((!x || !*x) && (!wayland || !*wayland))
    why = "none is set (DISPLAY and WAYLAND_DISPLAY are empty)";
  else
    why = std::string("the display \"") + (x && *x ? x : wayland) + "\" cannot be opened";
  return std::string(program) + " needs a display to show its window, and " + why +
         ": run it on a virtual one with scripts/with-xvfb build/bin/colorgauge, or draw its "
         "window to a picture with build/bin/formtool render --demo --out demo.png";
}

// The demo's entry point: initialise the application, create the main form, run the loop.
// Whatever escapes is shown in the application's error box, and the program still ends with 0.
// A program that needsDisplay and finds none says so on standard error and ends with 1 before
// it makes a form: a window nobody can see would otherwise run and end as if all went well.
// It takes the main form's class so that a test can run the same entry point with a form of
// its own on the headless backend; main runs it with TForm1.
template <class TMainForm>
int RunDemo(TMainForm*& mainForm, bool needsDisplay = false) {
  try {
    Application->Initialize();
    if (needsDisplay && dynamic_cast<THeadlessBackend*>(&CurrentBackend())) {
      // The program's file name without its folder or extension, as the system's tools name it.
      const std::string name = Utf8Path(SystemPath(ExecutablePath()).stem());
      const std::string message = NoDisplayMessage(name.empty() ? "colorgauge" : name.c_str());
      std::fprintf(stderr, "%s\n", message.c_str());
      return 1;
    }
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
