#pragma once

#include <string>
#include <vector>

// Edits a string list in a small modal box: a memo holding the lines, OK and Cancel. Returns
// whether OK closed it, with the lines in lines.
bool EditStrings(const std::string& caption, std::vector<std::string>& lines);
