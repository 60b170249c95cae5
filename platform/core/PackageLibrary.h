#pragma once

#include <string>
#include <vector>

// A package: a shared library that a host loads at run time and calls by the name of an entry
// function. What loading means differs between systems (a shared object opened by the dynamic
// loader, a DLL loaded by the system), so each has its own PackageLibrary_<system>.cpp and the
// build picks one.
//
// A loaded package stays loaded until the process ends, as a designer keeps an installed
// package: unloading it would leave the class registry holding its class information.
class TPackageLibrary {
 public:
  // Loads the library at path (UTF-8). On failure Loaded() is false and Error() says why, in
  // the system's words.
  explicit TPackageLibrary(const std::string& path);

  bool Loaded() const { return FHandle != nullptr; }
  const std::string& Error() const { return FError; }

  // The exported symbol of that name, or nullptr when the package has none.
  void* Symbol(const std::string& name) const;
  // The exported function of that name, or nullptr when the package has none, or exports
  // something else under that name (data, which calling would crash).
  void* Function(const std::string& name) const;
  using TEntry = void (*)();
  TEntry Entry(const std::string& name) const { return reinterpret_cast<TEntry>(Function(name)); }
  // The names of the functions the library exports, in the order its export table lists them;
  // none when it is not loaded. The loader keeps no such list, so each system reads its own
  // file format.
  std::vector<std::string> ExportedFunctions() const;
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
  void* FHandle = nullptr;
  std::string FError;
};
