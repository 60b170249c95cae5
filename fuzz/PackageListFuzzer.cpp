// Feeds arbitrary bytes to the reader of the designer's list of installed packages, the file it
// reads at every start, which another program or a broken disk may have written. Besides not
// crashing, it checks what the list promises: every path read is one the list can hold, and the
// text the designer would write for them reads back as the same paths, so that a package comes
// back at the next start as the file it was.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "PackageList.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_package_list: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> paths =
      ParsePackageList({reinterpret_cast<const char*>(data), size});
  for (const std::string& path : paths)
    if (!PackageListHolds(path)) Fail("a path read that the list cannot hold");
  if (ParsePackageList(PackageListText(paths)) != paths) Fail("the paths do not read back");
  return 0;
}
