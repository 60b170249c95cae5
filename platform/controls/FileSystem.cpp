#include "FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace filesystem_seam {

bool ListFolder(const std::string& folder, std::vector<TFolderEntry>& entries, std::string& error) {
  entries.clear();
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // A link to a folder is a folder to go into.
    const bool folder = fs::is_directory(it->path(), typeError);
    entries.push_back({it->path().filename().string(), folder});
  }
  std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
    if (a.Folder != b.Folder) return a.Folder;
    return a.Name < b.Name;
  });
  return true;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(path), ec);
}

std::string AbsolutePath(const std::string& path, const std::string& base) {
  fs::path p = fs::path(path);
  if (p.is_relative()) p = fs::path(base) / p;
  std::string out = p.lexically_normal().string();
  // A folder's own name, not its name with a trailing separator.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string ParentFolder(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? std::string("/") : parent;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / fs::path(name)).string();
}

std::string CurrentFolder() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? std::string("/") : p.string();
}

}  // namespace filesystem_seam
