/*
 * Keeps the installed package paths as a text file with one path per line. Reading is lenient,
 * while writing refuses any path that would not read back the same. The new text is written to a
 * temporary file, which is then renamed over the list.
 */
#include "PackageList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/SystemFiles.h"

std::vector<std::string> ReadPackageList(const std::string& file) {
  // A file that does not open yields no text, and so an empty list.
  std::ifstream in(SystemPath(file), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return ParsePackageList(std::move(text).str());
}

std::vector<std::string> ParsePackageList(std::string_view text) {
  std::vector<std::string> paths;
  for (std::size_t start = 0; start < text.size();) {
    // The last line may lack a newline: find then gives npos and the line runs to the end.
    // Trailing carriage returns are dropped and empty lines skipped, so "a\r\n\nb" gives a and b.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) paths.emplace_back(line);
    start = end + 1;
  }
  return paths;
}

bool PackageListHolds(std::string_view path) {
  // These are exactly the paths parsing would give back unchanged: an empty one would be skipped,
  // a line break would split it, and a trailing carriage return would be stripped.
  return !path.empty() && path.find('\n') == std::string_view::npos && path.back() != '\r';
}

std::string PackageListText(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& p : paths) {
    if (!PackageListHolds(p))
      throw Exception("the list of installed packages cannot hold the path '" + QuoteForMessage(p) +
                      "', which ends in or holds a line break");
    text += p + '\n';
  }
  return text;
}

void WritePackageList(const std::string& file, const std::vector<std::string>& paths) {
  const std::filesystem::path target = SystemPath(file);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) throw Exception("cannot make " + Utf8Path(target.parent_path()) + ": " + ec.message());
  const std::string text = PackageListText(paths);
  // The whole list goes to file.new first and is then renamed over file, so a failed write leaves
  // the old list as it was.
  const std::string temporary = file + ".new";
  {
    std::ofstream out(SystemPath(temporary), std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw Exception("cannot write " + temporary + ": " + std::strerror(errno));
  }
  // The standard library's rename replaces an existing list on every system, where the C
  // runtime's on Windows refuses to.
  std::filesystem::rename(SystemPath(temporary), target, ec);
  if (ec) throw Exception("cannot write " + file + ": " + ec.message());
}
