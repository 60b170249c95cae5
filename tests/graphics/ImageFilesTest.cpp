/*
 * Tests the PNG reader and writer against TBitmap pixels: EncodePNG and DecodePNG round trips,
 * each eight-bit colour type written by libpng itself, damaged or truncated data, and files on
 * disk. WritePng produces the input images, and PixelsOf flattens a bitmap row by row for
 * comparison. WithHeaderSize, with Crc, forges a header that still passes its checksum. Broken
 * input is expected to raise EReadError without touching the target bitmap.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "PixelPicture.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"

namespace {

using namespace pixeltest;

// A PNG image written by libpng itself in a given layout, to feed the reader each colour type.
std::vector<std::uint8_t> WritePng(std::uint32_t format, std::uint32_t w, std::uint32_t h,
                                   const void* pixels, const void* colormap = nullptr,
                                   std::uint32_t colormapEntries = 0) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = format;
  image.colormap_entries = colormapEntries;
  png_alloc_size_t size = 0;
  // With a null buffer, libpng only reports in size how many bytes it needs.
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap));
  std::vector<std::uint8_t> data(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, data.data(), &size, 0, pixels, 0, colormap));
  // The second call sets size to the bytes actually written, which can be fewer than the estimate.
  data.resize(size);
  return data;
}

std::vector<std::uint32_t> PixelsOf(const TBitmap& b) {
  std::vector<std::uint32_t> out;
  for (std::int32_t y = 0; y < b.Height(); ++y)
    out.insert(out.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
  return out;
}

TEST(ImageFiles, RoundTripKeepsEveryPixel) {
  TBitmap source;
  source.SetSize(5, 3);
  // Red is x * 50, green y * 100 and blue 255 - 13xy, all within 0 to 255 for x up to 4 and y up
  // to 2, with blue going down to 151.
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 5; ++x)
      source.ScanLine(y)[x] = static_cast<std::uint32_t>(x * 50) << 16 |
                              static_cast<std::uint32_t>(y * 100) << 8 |
                              static_cast<std::uint32_t>(255 - x * y * 13);
  TBitmap back;
  DecodePNG(EncodePNG(source), back);
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  EXPECT_EQ(PixelsOf(back), PixelsOf(source));
  // An empty bitmap cannot be encoded.
  EXPECT_THROW(EncodePNG(TBitmap()), Exception);
}

TEST(ImageFiles, ReadsEveryEightBitColourType) {
  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Png;
    std::vector<std::uint32_t> Expected;  // 0x00RRGGBB, 2 x 1
  };
  const std::uint8_t grey[] = {0x00, 0x80};
  const std::uint8_t greyAlpha[] = {0x00, 0xFF, 0x00, 0x00};
  const std::uint8_t rgb[] = {10, 20, 30, 200, 150, 100};
  // Opaque red, then transparent blue, which lands on white.
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 0};
  // Black at alpha 128 over white gives 0x7F7F7F; the second pixel is opaque green.
  const std::uint8_t halfBlack[] = {0, 0, 0, 128, 0, 255, 0, 255};
  // Two RGB entries: index 1 picks 0x008000 and index 0 picks 0x469DF5.
  const std::uint8_t palette[] = {0x46, 0x9D, 0xF5, 0x00, 0x80, 0x00};
  const std::uint8_t indices[] = {1, 0};
  const Case cases[] = {
      {"grey", WritePng(PNG_FORMAT_GRAY, 2, 1, grey), {0x000000, 0x808080}},
      {"grey and alpha", WritePng(PNG_FORMAT_GA, 2, 1, greyAlpha), {0x000000, 0xFFFFFF}},
      {"rgb", WritePng(PNG_FORMAT_RGB, 2, 1, rgb), {0x0A141E, 0xC89664}},
      {"rgba", WritePng(PNG_FORMAT_RGBA, 2, 1, rgba), {0xFF0000, 0xFFFFFF}},
      {"half transparent", WritePng(PNG_FORMAT_RGBA, 2, 1, halfBlack), {0x7F7F7F, 0x00FF00}},
      {"palette",
       WritePng(PNG_FORMAT_RGB_COLORMAP, 2, 1, indices, palette, 2),
       {0x008000, 0x469DF5}},
  };
  for (const auto& c : cases) {
    TBitmap b;
    DecodePNG(c.Png, b);
    ASSERT_EQ(b.Width(), 2) << c.Name;
    ASSERT_EQ(b.Height(), 1) << c.Name;
    EXPECT_EQ(PixelsOf(b), c.Expected) << c.Name;
  }
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // Bitwise CRC-32 in the reflected form PNG chunks use: shift right, and fold in the polynomial
    // whenever the low bit was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// A valid image whose header claims another size, with the header's checksum made right, so
// that only the size can stop it.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> png, std::uint32_t w,
                                         std::uint32_t h) {
  // Width and height are written big-endian at offsets 16 and 20, after the 8-byte signature and
  // the header's 4-byte length and 4-byte type.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
  }
  // The CRC covers the 4-byte chunk type at 12 and the 13 header bytes, and it is stored right
  // after them at 29.
  const std::uint32_t crc = Crc(png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

TEST(ImageFiles, BrokenDataRaisesReadErrorAndLeavesTheBitmap) {
  TBitmap sample;
  sample.SetSize(8, 8);
  Number(sample, 0);
  const std::vector<std::uint8_t> good = EncodePNG(sample);
  const auto cut = [&](std::size_t n) {
    return std::vector<std::uint8_t>(good.begin(), good.begin() + n);
  };
  std::vector<std::uint8_t> badPixels = good;
  badPixels[good.size() - 20] ^= 0xFF;  // inside the image data: its checksum no longer holds
  std::vector<std::uint8_t> badSignature = good;
  badSignature[1] = 'Q';

  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Data;
  };
  // 20000 x 20000 is past the 8192 x 8192 pixel cap that PixelBudgetTest checks, and a zero width
  // is refused even with a correct checksum.
  const Case cases[] = {
      {"empty", {}},
      {"signature only", cut(8)},
      {"header cut short", cut(20)},
      {"data cut short", cut(good.size() / 2)},
      {"last data cut off", cut(good.size() - 20)},
      {"damaged data", badPixels},
      {"bad signature", badSignature},
      {"not an image", std::vector<std::uint8_t>(64, 0x5A)},
      {"too large", WithHeaderSize(good, 20000, 20000)},
      {"zero width", WithHeaderSize(good, 0, 8)},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(2, 2);
    // Fill the target first, so its size and a sample pixel can show the failed decode left it
    // alone.
    Number(b, 0x500000);
    EXPECT_THROW(DecodePNG(c.Data, b), EReadError) << c.Name;
    EXPECT_EQ(b.Width(), 2) << c.Name;
    EXPECT_EQ(b.ScanLine(1)[1], 0x500000u + 257) << c.Name;
  }
}

TEST(ImageFiles, FilesRoundTripAndAMissingFileRaises) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "graphics-png-test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "image.png").string();
  TBitmap source, back;
  source.SetSize(3, 4);
  Number(source, 0x600000);
  SaveToPNGFile(source, path);
  LoadFromPNGFile(path, back);
  EXPECT_EQ(PixelsOf(back), PixelsOf(source));
  // Once the folder is gone, loading raises EReadError, and saving into a missing subfolder
  // raises.
  std::filesystem::remove_all(dir);
  EXPECT_THROW(LoadFromPNGFile(path, back), EReadError);
  EXPECT_THROW(SaveToPNGFile(source, (dir / "missing" / "x.png").string()), Exception);
}

}  // namespace
