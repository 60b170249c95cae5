// Feeds arbitrary bytes to the PNG reader. Besides not crashing, it checks what the reader
// promises: bad data raises EReadError and leaves the bitmap as it was, and an image that reads
// comes back pixel for pixel after writing and reading it again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"

namespace {
void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_png: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  try {
    DecodePNG(std::span(data, size), bitmap);
  } catch (const EReadError&) {
    if (bitmap.Width() != 3 || bitmap.Height() != 2) Fail("a failed read changed the bitmap");
    return 0;
  }
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return 0;
  TBitmap again;
  DecodePNG(EncodePNG(bitmap), again);
  if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height()) Fail("size changed");
  const TBitmap& a = again;
  const TBitmap& b = bitmap;
  for (std::int32_t y = 0; y < b.Height(); ++y)
    for (std::int32_t x = 0; x < b.Width(); ++x)
      if (a.ScanLine(y)[x] != b.ScanLine(y)[x]) Fail("pixels changed in a round trip");
  return 0;
}
