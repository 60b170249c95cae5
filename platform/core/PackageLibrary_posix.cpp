#include "core/PackageLibrary.h"

#include <dlfcn.h>

TPackageLibrary::TPackageLibrary(const std::string& path) {
  // RTLD_LOCAL: a package's own symbols do not become candidates for the next package's links.
  FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle) {
    const char* why = dlerror();
    FError = why ? why : path + ": cannot be loaded";
  }
}

TPackageLibrary::TEntry TPackageLibrary::Entry(const std::string& name) const {
  if (!FHandle) return nullptr;
  return reinterpret_cast<TEntry>(dlsym(FHandle, name.c_str()));
}
