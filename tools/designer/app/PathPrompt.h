#pragma once

#include <string>

// Asks for a file's path in a small modal box: a caption, a line to type the path in (holding
// proposal at first), OK and Cancel. Returns the path, or an empty string when cancelled.
std::string PromptForPath(const std::string& caption, const std::string& proposal);
