// Feeds arbitrary bytes to the scan of a package file's exported functions, which the designer
// and the form tool run on any file a user names before they load it. The sanitizers catch a
// read outside the image; the fuzzer's memory and time limits catch a header whose counts make
// the scan list more than the image can hold.
//
// The seeds are the gauge's package and a test package as the build makes them, cut down with
// objcopy --only-section=.dynsym --only-section=.dynstr to their symbol tables, which is all
// the scan reads.

#include <cstdint>
#include <string_view>

#include "core/ElfExports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view image(reinterpret_cast<const char*>(data), size);
  volatile std::size_t names = ElfExportedFunctions(image).size();
  (void)names;
  return 0;
}
