#include "LibraryInstallers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
struct TInstallerList {
  std::vector<TLibraryInstaller> Installers;
  std::size_t Ran = 0;  // how many of them, from the front, have run
};
TInstallerList& List() {
  static TInstallerList list;
  return list;
}
}  // namespace

void AddLibraryInstaller(TLibraryInstaller installer) {
  std::vector<TLibraryInstaller>& v = List().Installers;
  if (installer && std::find(v.begin(), v.end(), installer) == v.end()) v.push_back(installer);
}

void RunLibraryInstallers() {
  TInstallerList& list = List();
  // By index, since an installer may add another one, which then runs in this same call.
  while (list.Ran < list.Installers.size()) list.Installers[list.Ran++]();
}
