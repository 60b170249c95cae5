#pragma once

#include <cstdio>
#include <filesystem>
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

// Whether path names an existing folder.
bool IsFolder(const std::string& path);

// The system's path for a UTF-8 file name, for the standard library's streams and file
// functions. On Windows a narrow name would go through the code page and lose every character
// outside it, so the name becomes the system's wide form; on Linux it is the same bytes.
std::filesystem::path SystemPath(const std::string& path);

// A path of the system's back in UTF-8.
std::string Utf8Path(const std::filesystem::path& path);

// Opens the file named in UTF-8 as std::fopen does, with the same modes and errno.
std::FILE* OpenFile(const std::string& path, const char* mode);
