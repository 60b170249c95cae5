/*
 * Picks the font alias file by trying, in order, an environment override, paths relative to the
 * folder of the loaded library, and a compiled-in fallback.
 */
#include "graphics/text/AliasFile.h"

#include <cstdlib>

#include "core/SystemFiles.h"

std::string ThisLibraryFolder() {
  // Any address inside this library names it.
  return ModuleFolderOf(reinterpret_cast<const void*>(&ThisLibraryFolder));
}

std::string FindAliasFile() {
  const char* dir = std::getenv("UCG_FONTS_DIR");
  // A set but empty variable counts as unset.
  if (dir && *dir) return std::string(dir) + "/aliases.conf";
  const std::string folder = ThisLibraryFolder();
  // An unknown folder leaves each relative candidate empty, so its test fails instead of resolving
  // against the working directory.
  const std::string beside = folder.empty() ? std::string() : folder + '/' + kAliasFileFromLibrary;
  if (!beside.empty() && IsRegularFile(beside)) return beside;
#ifdef ALIAS_FILE_FROM_INSTALLED_LIBRARY
  // An install whose library folder is deeper than lib/ (lib/x86_64-linux-gnu).
  const std::string installed =
      folder.empty() ? std::string() : folder + '/' + ALIAS_FILE_FROM_INSTALLED_LIBRARY;
  if (!installed.empty() && IsRegularFile(installed)) return installed;
#endif
  const std::string flat = folder.empty() ? std::string() : folder + '/' + kAliasFileInFlatFolder;
  if (!flat.empty() && IsRegularFile(flat)) return flat;
#ifdef FONTS_DIR
  return FONTS_DIR "/aliases.conf";
#else
  // Returned even when missing; empty when the folder is unknown.
  return beside;
#endif
}
