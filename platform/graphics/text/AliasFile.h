#pragma once

#include <string>

// Where the project's font aliases are found. The build tree and an installed copy keep the file
// at the same place relative to the library that draws text, so neither records where the
// sources or the build were, and an installed tree still finds it after being moved.

// The alias file's path from the folder of the library that holds the text engine.
inline constexpr const char* kAliasFileFromLibrary = "../share/usercolorgauge/fonts/aliases.conf";
// Its path in a folder that holds the programs and their libraries side by side, as the
// Windows zip does.
inline constexpr const char* kAliasFileInFlatFolder = "fonts/aliases.conf";

// The alias file to load: aliases.conf in the folder that UCG_FONTS_DIR names when it is set (a
// test of other aliases); else the one beside this library when it exists, at either place or
// at the install's own (ALIAS_FILE_FROM_INSTALLED_LIBRARY, set by the build from its layout);
// else the fallback compiled in as FONTS_DIR, by builds that link the engine into a program of
// their own; else the one beside this library all the same, whose absence fontconfig then
// ignores.
std::string FindAliasFile();

// The folder of the shared library (or program) that this code is linked into, as the dynamic
// loader knows it; empty when it cannot tell.
std::string ThisLibraryFolder();
