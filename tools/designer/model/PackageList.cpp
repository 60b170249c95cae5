#include "PackageList.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/Exceptions.h"
#include "core/SystemFiles.h"

std::vector<std::string> ReadPackageList(const std::string& file) {
  std::vector<std::string> paths;
  std::ifstream in(SystemPath(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) paths.push_back(line);
  }
  return paths;
}

void WritePackageList(const std::string& file, const std::vector<std::string>& paths) {
  const std::filesystem::path target = SystemPath(file);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) throw Exception("cannot make " + Utf8Path(target.parent_path()) + ": " + ec.message());
  const std::string temporary = file + ".new";
  {
    std::ofstream out(SystemPath(temporary), std::ios::trunc);
    for (const std::string& p : paths) out << p << '\n';
    out.flush();
    if (!out) throw Exception("cannot write " + temporary + ": " + std::strerror(errno));
  }
  // The standard library's rename replaces an existing list on every system, where the C
  // runtime's on Windows refuses to.
  std::filesystem::rename(SystemPath(temporary), target, ec);
  if (ec) throw Exception("cannot write " + file + ": " + ec.message());
}
