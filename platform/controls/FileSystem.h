#pragma once

#include <string>
#include <vector>

// What the file dialogs ask of the file system, in one place so that another platform's build
// can answer differently. Paths are UTF-8 with '/' between folders; here they are the
// system's own narrow paths, which on this platform are those bytes.
namespace filesystem_seam {

struct TFolderEntry {
  std::string Name;
  bool Folder = false;
};

// The entries of a folder, folders first, each group by name; false (and error set) when the
// folder cannot be read.
bool ListFolder(const std::string& folder, std::vector<TFolderEntry>& entries, std::string& error);
bool IsFolder(const std::string& path);
bool Exists(const std::string& path);
// The absolute, normalised form of path, relative paths taken from base.
std::string AbsolutePath(const std::string& path, const std::string& base);
// The folder a path is in ("/" for the root and its entries).
std::string ParentFolder(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);
std::string CurrentFolder();

}  // namespace filesystem_seam
