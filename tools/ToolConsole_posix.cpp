#include "ToolConsole.h"

// The arguments are the bytes the shell passed, which are UTF-8 in a UTF-8 locale; the streams
// never change what they carry.
std::vector<std::string> ToolArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseBinaryStandardStreams() {}
