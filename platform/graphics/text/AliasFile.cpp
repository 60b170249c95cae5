#include "graphics/text/AliasFile.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>

namespace {

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string ThisLibraryFolder() {
  // Any address inside this library names it; the loader keeps the path it was loaded by,
  // which is absolute when it came through the program's run path.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&ThisLibraryFolder), &info) == 0 || !info.dli_fname)
    return {};
  const std::string file = info.dli_fname;
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

std::string FindAliasFile() {
  const char* dir = std::getenv("UCG_FONTS_DIR");
  if (dir && *dir) return std::string(dir) + "/aliases.conf";
  const std::string folder = ThisLibraryFolder();
  const std::string beside = folder.empty() ? std::string() : folder + '/' + kAliasFileFromLibrary;
  if (!beside.empty() && IsFile(beside)) return beside;
#ifdef FONTS_DIR
  return FONTS_DIR "/aliases.conf";
#else
  return beside;
#endif
}
