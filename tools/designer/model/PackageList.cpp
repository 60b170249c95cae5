#include "PackageList.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/Exceptions.h"

std::vector<std::string> ReadPackageList(const std::string& file) {
  std::vector<std::string> paths;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) paths.push_back(line);
  }
  return paths;
}

void WritePackageList(const std::string& file, const std::vector<std::string>& paths) {
  const std::filesystem::path target(file);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) throw Exception("cannot make " + target.parent_path().string() + ": " + ec.message());
  const std::string temporary = file + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const std::string& p : paths) out << p << '\n';
    out.flush();
    if (!out) throw Exception("cannot write " + temporary + ": " + std::strerror(errno));
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0)
    throw Exception("cannot write " + file + ": " + std::strerror(errno));
}
