// Feeds raw bytes to the BMP reader, the path a picture file takes into an image control. Besides
// not crashing, it checks what the reader promises: data that does not read raises EReadError
// and leaves the bitmap as it was; data that reads gives a picture within the pixel cap, and the
// same bytes read again give the same pixels.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/BmpFiles.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_bmp: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  try {
    DecodeBMP(bytes, bitmap);
  } catch (const EReadError&) {
    if (bitmap.Width() != 3 || bitmap.Height() != 2) Fail("a failed read changed the bitmap");
    return 0;
  } catch (const EOutOfResources&) {
    return 0;  // a picture within the cap that the pixel budget cannot take at the moment
  }
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0 ||
      std::int64_t{bitmap.Width()} * bitmap.Height() > kMaxImagePixels)
    Fail("a picture outside the pixel cap was read");
  TBitmap again;
  DecodeBMP(bytes, again);
  if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height()) Fail("sizes differ");
  const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Width()) * sizeof(std::uint32_t);
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    if (std::memcmp(bitmap.ScanLine(y), again.ScanLine(y), rowBytes) != 0) Fail("pixels differ");
  return 0;
}
