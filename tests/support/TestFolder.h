#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "core/SystemFiles.h"

// Makes a new, empty folder in the system's temporary folder, named prefix and a random
// suffix, and returns its UTF-8 path; an empty string when none could be made. A name that is
// taken is never reused, so parallel runs each get their own, as with mkdtemp.
inline std::string MakeTestFolder(const std::string& prefix) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path =
        TemporaryFolder() + "/" + prefix + "-" + std::to_string(random() % 1000000000);
    std::error_code ec;
    if (std::filesystem::create_directory(SystemPath(path), ec)) return path;
    if (ec) return {};
  }
  return {};
}
