/*
 * Answers the file dialogs' questions with std::filesystem, converting between the callers' UTF-8
 * strings and system paths through SystemPath and Utf8Path. The calls that touch the disk take an
 * error_code, so failures come back as a false result or a fallback value rather than exceptions.
 */
#include "FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/SystemFiles.h"

namespace fs = std::filesystem;

namespace filesystem_seam {

bool ListFolder(const std::string& folder, std::vector<TFolderEntry>& entries, std::string& error) {
  // Cleared first, so a folder that cannot be opened leaves an empty list.
  entries.clear();
  std::error_code ec;
  fs::directory_iterator it(SystemPath(folder), fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    // An error partway stops the listing, but the call still returns true with the entries read so
    // far.
    if (ec) break;
    std::error_code typeError;
    // A link to a folder is a folder to go into.
    const bool folder = fs::is_directory(it->path(), typeError);
    entries.push_back({Utf8Path(it->path().filename()), folder});
  }
  // Folders come before files, then names compare byte by byte and so case-sensitively: "B" sorts
  // before "a".
  std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
    if (a.Folder != b.Folder) return a.Folder;
    return a.Name < b.Name;
  });
  return true;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(SystemPath(path), ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(SystemPath(path), ec);
}

std::string AbsolutePath(const std::string& path, const std::string& base) {
  fs::path p = SystemPath(path);
  if (p.is_relative()) p = SystemPath(base) / p;
  // With base "/home/u", "docs/../a.form" becomes "/home/u/a.form"; the root "/" keeps its single
  // character below.
  std::string out = Utf8Path(p.lexically_normal());
  // A folder's own name, not its name with a trailing separator.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string ParentFolder(const std::string& path) {
  const std::string parent = Utf8Path(SystemPath(path).parent_path());
  return parent.empty() ? std::string("/") : parent;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return Utf8Path(SystemPath(folder) / SystemPath(name));
}

std::string CurrentFolder() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? std::string("/") : Utf8Path(p);
}

}  // namespace filesystem_seam
