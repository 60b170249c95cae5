#pragma once

#include <string>
#include <string_view>
#include <vector>

// The packages the user installed, kept as a text file of absolute paths, one a line, in the
// order they were installed. A missing file is an empty list.
std::vector<std::string> ReadPackageList(const std::string& file);
// The list as the file's text holds it: a line a path, blank lines skipped, the CRs that end a
// line (a list edited on Windows, perhaps converted twice) dropped.
std::vector<std::string> ParsePackageList(std::string_view text);
// Whether the list can hold a path so that it reads back the same: not empty, with no line
// break, and not ending in a CR, which the reader takes for a line's end.
bool PackageListHolds(std::string_view path);
// The file's text for a list; raises Exception for a path the list cannot hold.
std::string PackageListText(const std::vector<std::string>& paths);
// Writes the list, making the folder when it is missing, through a file beside it that then
// replaces the old one, so that a failed write never leaves half a list. Raises Exception with
// the system's reason.
void WritePackageList(const std::string& file, const std::vector<std::string>& paths);
