/*
 * Answers the file and folder questions with POSIX calls. It reads /proc/self/exe for the program
 * and asks the dynamic loader for a module's folder. It uses environment variables for the
 * temporary and configuration folders and stat for the existence checks. Paths pass through
 * unchanged as bytes.
 */
#include "core/SystemFiles.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

// An unset variable and an empty one both give an empty string, so callers treat them alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::string();
}

// The root keeps its slash: "/x" gives "/", and "a/b/c" gives "a/b". A name without a slash gives
// an empty string.
std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

}  // namespace

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  // readlink does not terminate the buffer, so the string is built from the length it returns.
  // When the link cannot be read, the name the program was invoked by is used instead.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  return program_invocation_name ? program_invocation_name : "";
}

std::string ModuleFolderOf(const void* address) {
  // The loader keeps the path a library was loaded by, which is absolute when it came through
  // the program's run path.
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return FolderOf(info.dli_fname);
}

std::string TemporaryFolder() {
  const std::string dir = Environment("TMPDIR");
  return dir.empty() ? std::string("/tmp") : dir;
}

std::string ConfigurationFolder() {
  // A relative value is no configuration folder, and is ignored as the XDG rules say.
  const std::string config = Environment("XDG_CONFIG_HOME");
  if (!config.empty() && config[0] == '/') return config;
  const std::string home = Environment("HOME");
  // Without HOME there is no folder, and the result is empty.
  return home.empty() ? std::string() : home + "/.config";
}

std::string NormalisedPath(std::string path) { return path; }

const char* PathSeparators() { return "/"; }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::filesystem::path SystemPath(const std::string& path) { return std::filesystem::path(path); }

std::string Utf8Path(const std::filesystem::path& path) { return path.string(); }

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}
