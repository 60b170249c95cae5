#include "core/PackageLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <fstream>
#include <iterator>

#include "core/ElfExports.h"

namespace {

std::string FileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TPackageLibrary::TPackageLibrary(const std::string& path) : FPath(path) {
  // RTLD_LOCAL: a package's own symbols do not become candidates for the next package's links.
  FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle) {
    const char* why = dlerror();
    FError = why ? why : path + ": cannot be loaded";
  }
}

void* TPackageLibrary::Symbol(const std::string& name) const {
  return FHandle ? dlsym(FHandle, name.c_str()) : nullptr;
}

void* TPackageLibrary::Function(const std::string& name) const {
  void* address = Symbol(name);
  if (!address) return nullptr;
  // The loader's own entry for the symbol says what it is: data exported under an entry's name
  // must not be called.
  Dl_info info;
  void* entry = nullptr;
  if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry) return nullptr;
  const auto* sym = static_cast<const ElfW(Sym)*>(entry);
  const unsigned type = ELF64_ST_TYPE(sym->st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC ? address : nullptr;
}

std::vector<std::string> TPackageLibrary::ExportedFunctions() const {
  return FHandle ? ElfExportedFunctions(FileContents(FPath)) : std::vector<std::string>{};
}
