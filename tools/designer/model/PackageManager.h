#pragma once

#include <memory>
#include <string>
#include <vector>

class TDesignerPalette;
class TPackageLibrary;

// Installs component packages into the palette and remembers them for the next start. Every
// failure is shown to the user in an error box (MessageDlg), and the designer goes on.
class TPackageManager {
 public:
  // listFile: where the installed packages are remembered (see DesignerConfigFolder).
  TPackageManager(TDesignerPalette& palette, std::string listFile);
  ~TPackageManager();
  TPackageManager(const TPackageManager&) = delete;
  TPackageManager& operator=(const TPackageManager&) = delete;

  // Loads the library, runs every registration entry it exports with the palette receiving, and
  // remembers it. A library that does not load, that has no entry, or whose entry raises is
  // reported and not remembered; the palette keeps what it had. Installing a package that is
  // installed already changes nothing. Returns whether the package is installed.
  bool Install(const std::string& path);
  // Loads the remembered packages. One that no longer loads is reported, once, and dropped from
  // the list.
  void LoadRemembered();

  const std::vector<std::string>& Installed() const { return FInstalled; }

 private:
  // Loads and registers without remembering; returns the error text, empty on success.
  std::string Load(const std::string& path);
  void Remember();

  TDesignerPalette& FPalette;
  std::string FListFile;
  std::vector<std::string> FInstalled;
  std::vector<std::unique_ptr<TPackageLibrary>> FLibraries;
};
