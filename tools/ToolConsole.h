#pragma once

#include <string>
#include <vector>

// What differs between systems about the tool's console, each system in its
// ToolConsole_<system>.cpp.

// The command line's arguments after the program's name, in UTF-8 whatever the system's code
// page, so that a file name in any script reaches the commands as it was typed.
std::vector<std::string> ToolArguments(int argc, char** argv);

// Makes standard output and standard error carry the tool's bytes unchanged: a form file
// written to standard output has the same bytes as one written to a file, on every system.
void UseBinaryStandardStreams();
