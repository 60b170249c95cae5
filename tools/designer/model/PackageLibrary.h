#pragma once

#include <memory>
#include <string>
#include <vector>

// A loaded shared library, the one place where the designer asks the system to load code. A
// port to another system replaces PackageLibrary.cpp and nothing else.
class TPackageLibrary {
 public:
  // Loads the library with every symbol resolved now. Raises Exception with the system's own
  // reason when it cannot be loaded (not a shared library, a missing dependency, ...).
  static std::unique_ptr<TPackageLibrary> Open(const std::string& path);
  // The library is never unloaded: the class registry and the forms keep its class information
  // and its code for the rest of the process.
  ~TPackageLibrary() = default;
  TPackageLibrary(const TPackageLibrary&) = delete;
  TPackageLibrary& operator=(const TPackageLibrary&) = delete;

  // The address of an exported symbol of this library, or nullptr.
  void* Symbol(const std::string& name) const;
  // The exported functions whose names end in "_Register" (a unit's registration entry,
  // uUserColorGauge_Register), in the order the library lists them.
  std::vector<std::string> RegistrationEntries() const;
  const std::string& Path() const { return FPath; }

 private:
  TPackageLibrary(std::string path, void* handle) : FPath(std::move(path)), FHandle(handle) {}

  std::string FPath;
  void* FHandle;
};
