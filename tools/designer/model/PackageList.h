#pragma once

#include <string>
#include <vector>

// The packages the user installed, kept as a text file of absolute paths, one a line, in the
// order they were installed. A missing file is an empty list.
std::vector<std::string> ReadPackageList(const std::string& file);
// Writes the list, making the folder when it is missing, through a file beside it that then
// replaces the old one, so that a failed write never leaves half a list. Raises Exception with
// the system's reason.
void WritePackageList(const std::string& file, const std::vector<std::string>& paths);
