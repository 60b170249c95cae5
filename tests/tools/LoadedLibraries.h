#pragma once

#include <string>

// The shared libraries the system's loader would load for a program, one a line, each named
// as the system names it (libusercolorgauge-core.so.1, platform_core.dll). How to find them differs
// between systems, so each has its LoadedLibraries_<system>.cpp.
std::string LoadedLibraries(const std::string& program);

// The name, or the start of the name, of the library that brings SDL into a program.
extern const char* const kSdlLibraryName;
