#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/Exceptions.h"
#include "core/SystemFiles.h"
#include "ui/Application.h"

// How a user types the command for the program NAME that sits beside this one: its bare name
// when this program's folder is on PATH (an installed program), else its full path (a build
// tree's), so that the advice works from wherever the program runs.
inline std::string CommandBesideThisProgram(const std::string& name) {
  const std::filesystem::path folder = SystemPath(ExecutablePath()).parent_path();
  if (folder.empty()) return name;
  const char* path = std::getenv("PATH");
#ifdef _WIN32
  constexpr char kSeparator = ';';
#else
  constexpr char kSeparator = ':';
#endif
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(kSeparator);
    const std::string_view entry = rest.substr(0, colon);
    std::error_code error;
    if (!entry.empty() && std::filesystem::equivalent(SystemPath(std::string(entry)), folder, error))
      return name;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return Utf8Path(folder / SystemPath(name));
}

// Why a program that needs a window has none, and what to do instead, as one line: run it on a
// virtual display (xvfb-run comes with Debian's xvfb), or draw its window with the form tool.
inline std::string NoDisplayMessage(const char* program) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string why;
  if ((!x || !*x) && (!wayland || !*wayland))
    why = "none is set (DISPLAY and WAYLAND_DISPLAY are empty)";
  else
    why = std::string("the display \"") + (x && *x ? x : wayland) + "\" cannot be opened";
  return std::string(program) + " needs a display to show its window, and " + why +
         ": run it on a virtual one with xvfb-run " + CommandBesideThisProgram(program) +
         ", or draw its window to a picture with " + CommandBesideThisProgram("formtool") +
         " render --demo --out demo.png";
}

// The form designer's line when it has no display: the same reason, and how to run it.
inline std::string DesignerNoDisplayMessage() {
  const std::string message = NoDisplayMessage("designer");
  return message.substr(0, message.find(": run it")) +
         ": run it on a virtual one with xvfb-run " + CommandBesideThisProgram("designer");
}

// What a program that takes no other arguments does with its command line: --version prints
// its name and VERSION, --help its usage and PURPOSE, and anything else is refused. Returns the
// exit status for main to end with, or -1 when there is nothing on the line and it is to run.
// The demo and the form designer share it.
inline int ProgramOptions(const char* program, const char* version, const char* purpose, int argc,
                          char** argv) {
  if (argc < 2) return -1;
  const std::string_view arg = argv[1];
  if (argc == 2 && arg == "--version") {
    std::printf("%s %s\n", program, version);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc == 2 && (arg == "--help" || arg == "-h")) {
    std::printf("usage: %s [--version | --help]\n%s\n", program, purpose);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "%s: unknown option '%s'\ntry '%s --help'\n", program,
               std::string(arg).c_str(), program);
  return 1;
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
