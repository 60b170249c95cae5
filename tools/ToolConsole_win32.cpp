#include <windows.h>
// The shell's header needs the system's.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "ToolConsole.h"
#include "core/WideText_win32.h"

// The C runtime's argv holds the arguments in the code page, where a character outside it is
// lost; the wide command line holds them all.
std::vector<std::string> ToolArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8Text(wide[i], wcslen(wide[i])));
  LocalFree(wide);
  return args;
}

// In the C runtime's text mode every line break written would become a carriage return and a
// line break.
void UseBinaryStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
