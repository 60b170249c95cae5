#pragma once

#include <string>
#include <string_view>

// Writes bytes to a file, replacing what it held. Raises Exception with the system's reason
// (a missing folder, no permission) when the file cannot be made or written.
void WriteOutputFile(const std::string& path, std::string_view bytes);

// Writes bytes to standard output as they are; false when they could not all be written.
bool WriteStandardOutput(std::string_view bytes);
