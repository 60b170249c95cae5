/*
 * Installs component packages into the designer palette and keeps the list of them in FListFile.
 * Install turns the path into its canonical form, skips one already installed, and checks that the
 * list can hold it. Load then opens the library, collects its exported functions whose names end
 * in "_Register", and hands each one to the palette with a lookup for palette icons. It keeps a
 * library only when every entry succeeds. A successful Install appends the path to FInstalled and
 * rewrites the whole list. LoadRemembered replays the list at start, drops entries that fail and
 * rewrites the file only if it dropped something.
 */
#include "PackageManager.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "DesignerPalette.h"
#include "PackageList.h"
#include "controls/Dialogs.h"
#include "core/Exceptions.h"
#include "core/PackageLibrary.h"
#include "core/SystemFiles.h"
#include "core/TypeInfo.h"
#include "graphics/Bitmap.h"

namespace {

// The same package by another spelling of its path is the same package.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  // With an error_code this never throws; it resolves the part of the path that exists and
  // normalises the rest, and on any error the path is kept as given.
  const std::filesystem::path p = std::filesystem::weakly_canonical(SystemPath(path), ec);
  return ec ? path : Utf8Path(p);
}

void ShowPackageError(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }

// A unit's registration entry is an exported function named after it, uUserColorGauge_Register.
std::vector<std::string> RegistrationEntries(const TPackageLibrary& library) {
  constexpr std::string_view kEntrySuffix = "_Register";
  std::vector<std::string> entries;
  // The name must be longer than the suffix, so an export named just "_Register" is not taken; a
  // name is also kept only when Function finds it.
  for (const std::string& name : library.ExportedFunctions())
    if (name.size() > kEntrySuffix.size() && name.ends_with(kEntrySuffix) && library.Function(name))
      entries.push_back(name);
  return entries;
}

}  // namespace

TPackageManager::TPackageManager(TDesignerPalette& palette, std::string listFile)
    : FPalette(palette), FListFile(std::move(listFile)) {}

TPackageManager::~TPackageManager() = default;

bool TPackageManager::Install(const std::string& path) {
  const std::string canonical = Canonical(path);
  // The comparison runs on canonical paths, so "dir/../a" and "a" match the same entry.
  for (const std::string& p : FInstalled)
    if (p == canonical) return true;
  // A package that could not be remembered as itself would come back as another file, or as
  // none, at the next start.
  if (!PackageListHolds(canonical)) {
    ShowPackageError("Cannot install " + canonical +
                     ": the list of installed packages cannot hold a path that ends in or "
                     "holds a line break.");
    return false;
  }
  const std::string error = Load(canonical);
  if (!error.empty()) {
    ShowPackageError(error);
    return false;
  }
  FInstalled.push_back(canonical);
  Remember();
  return true;
}

void TPackageManager::LoadRemembered() {
  bool dropped = false;
  for (const std::string& path : ReadPackageList(FListFile)) {
    bool known = false;
    // A path already in FInstalled, from an earlier line of the same file or from Install, is
    // skipped, so each path is loaded once; list paths are compared as written, without Canonical.
    for (const std::string& p : FInstalled) known = known || p == path;
    if (known) continue;
    const std::string error = Load(path);
    if (error.empty()) {
      FInstalled.push_back(path);
    } else {
      ShowPackageError(error + "\n\nThe package is removed from the installed packages.");
      dropped = true;
    }
  }
  // FInstalled then holds only the paths that loaded, and writing it removes the failed ones (and
  // any repeats) from the file.
  if (dropped) Remember();
}

std::string TPackageManager::Load(const std::string& path) {
  auto library = std::make_unique<TPackageLibrary>(path);
  if (!library->Loaded())
    return "Cannot install " + path + ": it is not a component package.\n" + library->Error();
  const std::vector<std::string> entries = RegistrationEntries(*library);
  if (entries.empty())
    return "Cannot install " + path +
           ": it is not a component package, it has no registration entry (a function "
           "Unit_Register).";
  // A package may bring a palette icon for a class as a function PaletteIcon_TClass
  // returning a bitmap; any other class gets the default icon.
  const TPackageLibrary& lib = *library;
  // lib refers to the object the unique_ptr owns; moving the pointer into FLibraries does not move
  // that object, so the reference stays valid while the manager keeps it.
  auto icons = [&lib](const TClassInfo& cls) -> const TBitmap* {
    using TIconEntry = const TBitmap* (*)();
    const std::string name = std::string("PaletteIcon_") + cls.Name();
    auto entry = reinterpret_cast<TIconEntry>(lib.Function(name));
    return entry ? entry() : nullptr;
  };
  for (const std::string& name : entries) {
    using TRegisterEntry = void (*)();
    auto entry = reinterpret_cast<TRegisterEntry>(library->Function(name));
    try {
      // Any throw from an entry or from Receive becomes the returned error text, and the library
      // is not kept.
      FPalette.Receive([entry] { entry(); }, icons);
    } catch (const std::exception& e) {
      return "Cannot install " + path + ": its registration " + name + " failed.\n" + e.what();
    } catch (...) {
      return "Cannot install " + path + ": its registration " + name +
             " failed: it raised something that is not an exception.";
    }
  }
  // The library stays loaded for the manager's lifetime, so the code its entries registered stays
  // in memory.
  FLibraries.push_back(std::move(library));
  return {};
}

// A write failure is only shown, so Install still reports the package as installed for this
// session.
void TPackageManager::Remember() {
  try {
    WritePackageList(FListFile, FInstalled);
  } catch (const Exception& e) {
    ShowPackageError("The installed packages cannot be remembered: " + e.Message());
  }
}
