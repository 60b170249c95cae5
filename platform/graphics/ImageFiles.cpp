#include "ImageFiles.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "Bitmap.h"
#include "core/Exceptions.h"
#include "core/SystemFiles.h"

// libpng's simplified interface is used in both directions: it does its own setjmp-based error
// recovery, so a broken file comes back as a failed call with a message rather than a jump
// through our frames, and it converts every 8-bit (and 16-bit) colour type to one layout.

namespace {

// Releases libpng's read state on every path out of DecodePNG.
struct TImageGuard {
  png_image& Image;
  ~TImageGuard() { png_image_free(&Image); }
};

std::uint8_t Over(std::uint32_t channel, std::uint32_t alpha, std::uint32_t background) {
  return static_cast<std::uint8_t>((channel * alpha + background * (255 - alpha) + 127) / 255);
}

}  // namespace

std::vector<std::uint8_t> EncodePNG(const TBitmap& bitmap) {
  const std::int32_t w = bitmap.Width();
  const std::int32_t h = bitmap.Height();
  if (w <= 0 || h <= 0) throw Exception("An empty bitmap cannot be written as a PNG image");

  // The bitmap's 0x00RRGGBB words become R, G, B bytes.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  std::uint8_t* out = rgb.data();
  for (std::int32_t y = 0; y < h; ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (std::int32_t x = 0; x < w; ++x) {
      *out++ = static_cast<std::uint8_t>(row[x] >> 16);
      *out++ = static_cast<std::uint8_t>(row[x] >> 8);
      *out++ = static_cast<std::uint8_t>(row[x]);
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr))
    throw Exception(std::string("Cannot write the PNG image: ") + image.message);
  std::vector<std::uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr))
    throw Exception(std::string("Cannot write the PNG image: ") + image.message);
  png.resize(size);
  return png;
}

void DecodePNG(std::span<const std::uint8_t> data, TBitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  TImageGuard guard{image};
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    throw EReadError(std::string("Not a readable PNG image: ") + image.message);
  // The header is all that has been read so far: refuse absurd sizes before allocating.
  if (image.width == 0 || image.height == 0 ||
      std::int64_t{image.width} * image.height > kMaxImagePixels)
    throw EReadError("The PNG image is too large (" + std::to_string(image.width) + " x " +
                     std::to_string(image.height) + " pixels)");

  const auto w = static_cast<std::int32_t>(image.width);
  const auto h = static_cast<std::int32_t>(image.height);
  // Reserved before the first byte is decoded; the bitmap takes the pixels and their
  // reservation over, so a picture is never held twice.
  TPixelBudget::TReservation reserved = TPixelBudget::Process().Reserve(w, h, "a decoded picture");

  image.format = PNG_FORMAT_BGRA;  // little-endian words of 0xAARRGGBB
  std::vector<std::uint32_t> pixels;
  try {
    pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  } catch (const std::bad_alloc&) {
    throw EReadError("Not enough memory to read the PNG image");
  }
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    throw EReadError(std::string("The PNG image is damaged: ") + image.message);

  // Bitmaps have no alpha: transparent parts are laid on white, the colour of a new bitmap.
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = p >> 24;
    if (a == 255) {
      p &= 0x00FFFFFF;
    } else {
      p = std::uint32_t{Over((p >> 16) & 0xFF, a, 255)} << 16 |
          std::uint32_t{Over((p >> 8) & 0xFF, a, 255)} << 8 | Over(p & 0xFF, a, 255);
    }
  }

  // Only now that the whole image decoded does the bitmap change.
  bitmap.AdoptPixels(w, h, std::move(pixels), std::move(reserved));
}

void SaveToPNGFile(const TBitmap& bitmap, const std::string& path) {
  const std::vector<std::uint8_t> png = EncodePNG(bitmap);
  std::ofstream file(SystemPath(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  file.close();
  if (!file) throw Exception("Cannot write the file " + path);
}

void LoadFromPNGFile(const std::string& path, TBitmap& bitmap) {
  std::ifstream file(SystemPath(path), std::ios::binary);
  if (!file) throw EReadError("Cannot open the file " + path);
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
  if (file.bad()) throw EReadError("Cannot read the file " + path);
  DecodePNG(data, bitmap);
}
