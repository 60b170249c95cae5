#pragma once

#include <string>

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

  // The exported function of that name, or nullptr when the package has none.
  using TEntry = void (*)();
  TEntry Entry(const std::string& name) const;

 private:
  void* FHandle = nullptr;
  std::string FError;
};
