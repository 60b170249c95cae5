/*
 * Parses an uncompressed BMP held in memory into a bitmap. It validates the file and info headers,
 * reads the palette for depths up to 8, and checks that every row lies within the data. Each row
 * is then converted to 0x00RRGGBB, and the buffer goes to the bitmap through AdoptPixels, the only
 * point at which the bitmap is touched. DecodePicture chooses BMP or PNG by the leading "BM"
 * bytes, and LoadPictureFromFile reads a whole file and passes it there.
 */
#include "BmpFiles.h"

#include <fstream>
#include <iterator>
#include <new>
#include <vector>

#include "Bitmap.h"
#include "ImageFiles.h"
#include "core/Exceptions.h"
#include "core/SystemFiles.h"

namespace {

// Little-endian fields read from a buffer whose length the caller has checked.
std::uint32_t U16(const std::uint8_t* p) { return p[0] | std::uint32_t{p[1]} << 8; }
std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

}  // namespace

void DecodeBMP(std::span<const std::uint8_t> data, TBitmap& bitmap) {
  if (data.size() < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
    throw EReadError("Not a BMP image");
  const std::uint8_t* d = data.data();
  // Both values are widened to 64 bits so that the sums compared with data.size() below cannot
  // wrap.
  const std::uint64_t pixelOffset = U32(d + 10);
  const std::uint64_t headerSize = U32(d + 14);
  // The 54-byte minimum above already covers the fixed fields read next; headerSize must also fit
  // so that the palette starts inside the data.
  if (headerSize < kInfoHeader || kFileHeader + headerSize > data.size())
    throw EReadError("The BMP image has an unsupported or truncated header");
  const auto width = static_cast<std::int32_t>(U32(d + 18));
  const auto rawHeight = static_cast<std::int32_t>(U32(d + 22));
  const std::uint32_t depth = U16(d + 28);
  const std::uint32_t compression = U32(d + 30);
  const std::uint32_t colorsUsed = U32(d + 46);
  if (U16(d + 26) != 1) throw EReadError("The BMP image is damaged: it has no single plane");
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32)
    throw EReadError("The BMP image has an unsupported depth of " + std::to_string(depth) +
                     " bits");
  if (compression != 0) throw EReadError("The BMP image is compressed, which is not supported");
  // A negative height stands for rows stored top to bottom; taken in 64 bits so that the most
  // negative height does not overflow.
  const bool topDown = rawHeight < 0;
  const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
  // Width is read as signed, so a width with its top bit set counts as negative and is refused.
  if (width <= 0 || height == 0 || std::int64_t{width} * height > kMaxImagePixels)
    throw EReadError("The BMP image is too large or empty (" + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels)");

  std::vector<std::uint32_t> palette;
  if (depth <= 8) {
    // Depth 4 allows 16 entries, and a colorsUsed of 0 means all 16.
    const std::uint32_t most = 1u << depth;
    const std::uint32_t count = colorsUsed == 0 ? most : colorsUsed;
    if (count > most) throw EReadError("The BMP image's palette is larger than its depth allows");
    const std::uint64_t at = kFileHeader + headerSize;
    if (at + std::uint64_t{count} * 4 > data.size())
      throw EReadError("The BMP image is truncated in its palette");
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint8_t* e = d + at + std::size_t{i} * 4;  // blue, green, red, unused
      palette.push_back(std::uint32_t{e[2]} << 16 | std::uint32_t{e[1]} << 8 | e[0]);
    }
  }
  // Rows are padded to a multiple of 4 bytes. Width 5 at depth 4 is 20 bits, so (20 + 31) / 32 * 4
  // = 4 bytes; at depth 24 it is 120 bits, giving 16 bytes.
  const std::uint64_t stride =
      (std::uint64_t{static_cast<std::uint32_t>(width)} * depth + 31) / 32 * 4;
  // Written as a subtraction after checking pixelOffset so that neither side overflows; this one
  // check covers every row read below.
  if (pixelOffset > data.size() || stride * height > data.size() - pixelOffset)
    throw EReadError("The BMP image is truncated in its pixels");

  const auto h = static_cast<std::int32_t>(height);
  // Reserved before allocating, so a picture the budget refuses never allocates its pixels.
  TPixelBudget::TReservation reserved =
      TPixelBudget::Process().Reserve(width, h, "a decoded picture");
  std::vector<std::uint32_t> pixels;
  try {
    pixels.resize(static_cast<std::size_t>(width) * h);
  } catch (const std::bad_alloc&) {
    throw EReadError("Not enough memory to read the BMP image");
  }
  for (std::int32_t y = 0; y < h; ++y) {
    // Bottom-up files store the last row first, so output row y reads stored row h - 1 - y.
    const std::uint8_t* row = d + pixelOffset + stride * (topDown ? y : h - 1 - y);
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (std::int32_t x = 0; x < width; ++x) {
      if (depth >= 24) {
        // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is ignored.
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * (depth / 8);
        out[x] = std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
        continue;
      }
      // Palette indices fill each byte from its high bits down.
      const std::uint64_t bit = std::uint64_t{static_cast<std::uint32_t>(x)} * depth;
      const std::uint32_t byte = row[bit / 8];
      // Depth 4 at x = 3 gives bit 12, byte row[1] and a shift of 8 - 4 - 4 = 0, so the low
      // nibble.
      const std::uint32_t index = (byte >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
      // A palette shorter than 2^depth can be named past its end, so each index is checked.
      if (index >= palette.size())
        throw EReadError("The BMP image names colour " + std::to_string(index) +
                         " of a palette of " + std::to_string(palette.size()));
      out[x] = palette[index];
    }
  }
  bitmap.AdoptPixels(width, h, std::move(pixels), std::move(reserved));
}

void DecodePicture(std::span<const std::uint8_t> data, TBitmap& bitmap) {
  // Anything not starting with "BM", including data shorter than 2 bytes, goes to the PNG decoder.
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
    DecodeBMP(data, bitmap);
  else
    DecodePNG(data, bitmap);
}

void LoadPictureFromFile(const std::string& path, TBitmap& bitmap) {
  std::ifstream file(SystemPath(path), std::ios::binary);
  if (!file) throw EReadError("Cannot open the file " + path);
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
  // Only bad() counts as a read error, since reaching the end of the file is expected.
  if (file.bad()) throw EReadError("Cannot read the file " + path);
  DecodePicture(data, bitmap);
}
