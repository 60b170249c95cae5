#pragma once

#include <string>

// What differs between systems about files and folders, all paths in UTF-8. Each system has its
// own SystemFiles_<system>.cpp and the build picks one; the rest of the layer asks here.

// The running program's file, or an empty string when the system cannot tell.
std::string ExecutablePath();

// The folder of the program or shared library whose code holds address (a function of it), as
// the system's loader knows it; empty when it cannot tell.
std::string ModuleFolderOf(const void* address);

// The folder for temporary files: TMPDIR or /tmp; the user's temporary folder on Windows.
std::string TemporaryFolder();

// The folder where a program keeps the user's settings: XDG_CONFIG_HOME or ~/.config; the
// user's application data folder (%APPDATA%) on Windows. Empty when there is none.
std::string ConfigurationFolder();

// The path with the system's own separators: unchanged on Linux; on Windows every / becomes \,
// so that a path that a library built from pieces of both kinds compares equal to its twin.
std::string NormalisedPath(std::string path);

// The characters that end a folder's name in a path: / on Linux; \ and / on Windows.
const char* PathSeparators();

// Whether path names an existing regular file.
bool IsRegularFile(const std::string& path);
