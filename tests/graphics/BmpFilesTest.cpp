/*
 * Tests DecodeBMP and DecodePicture against files that bmptest::Bmp builds from a layout (width,
 * height, depth, palette and further fields) and rows of values. The values are palette indices
 * for depths up to 8 and colours for 24 and 32. Pixels turns a decoded bitmap into rows of
 * colours, so a whole picture compares at once. One test decodes each accepted depth. Another
 * breaks one header field, size or offset at a time and expects EReadError with a given message
 * and an unchanged target. A third checks that the leading bytes pick the format.
 */
#include "graphics/BmpFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "BmpBuilder.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"

using bmptest::Bmp;
using bmptest::kPalette16;
using bmptest::TBmpLayout;

namespace {

// The layout wants a vector, so the fixed 16-colour table is copied into one.
std::vector<std::uint32_t> Palette16() { return {std::begin(kPalette16), std::end(kPalette16)}; }

// Rows come from ScanLine, so a wrong stride or row order shows up as misplaced colours.
std::vector<std::vector<std::uint32_t>> Pixels(const TBitmap& b) {
  std::vector<std::vector<std::uint32_t>> rows(b.Height());
  for (std::int32_t y = 0; y < b.Height(); ++y)
    rows[y].assign(b.ScanLine(y), b.ScanLine(y) + b.Width());
  return rows;
}

// Every depth, both row orders, and widths whose rows need padding to four bytes, so that a
// wrong stride, bit order or row order moves pixels.
TEST(BmpFiles, DecodesEveryUncompressedDepthToTheExactColours) {
  // 4-bit: all sixteen standard colours across a 5 x 3 picture and one more.
  std::vector<std::vector<std::uint32_t>> indices16 = {
      {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 15}};
  // Each index is looked up in kPalette16 to give the colours the decoder must produce.
  std::vector<std::vector<std::uint32_t>> colours16;
  for (const auto& row : indices16) {
    colours16.emplace_back();
    for (const std::uint32_t i : row) colours16.back().push_back(kPalette16[i]);
  }
  const std::vector<std::uint32_t> mono = {0x102030, 0xF0E0D0};
  const std::vector<std::vector<std::uint32_t>> rgb = {{0x123456, 0xABCDEF, 0x000001},
                                                       {0xFF0000, 0x00FF00, 0x0000FF}};
  struct TCase {
    const char* Name;
    TBmpLayout Spec;
    std::vector<std::vector<std::uint32_t>> Values;
    std::vector<std::vector<std::uint32_t>> Expected;
  };
  // A negative height marks top-down rows. The widths force padding: 5 pixels at 4 bits are 3
  // bytes padded to 4, 9 pixels at 1 bit are 2 bytes padded to 4, and 3 pixels at 24 bits are 9
  // bytes padded to 12.
  const std::vector<TCase> cases = {
      {"4-bit bottom-up", {5, 3, 4, Palette16()}, indices16, colours16},
      {"4-bit top-down", {5, -3, 4, Palette16()}, indices16, colours16},
      {"1-bit, nine columns",
       {9, 2, 1, mono},
       {{1, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 1, 0, 1, 0, 1, 0, 1, 0}},
       {{mono[1], mono[0], mono[0], mono[0], mono[0], mono[0], mono[0], mono[1], mono[1]},
        {mono[0], mono[1], mono[0], mono[1], mono[0], mono[1], mono[0], mono[1], mono[0]}}},
      {"8-bit, palette shorter than 256",
       {3, 1, 8, {0x111111, 0x222222, 0x333333}},
       {{2, 0, 1}},
       {{0x333333, 0x111111, 0x222222}}},
      {"24-bit", {3, 2, 24}, rgb, rgb},
      {"32-bit top-down", {3, -2, 32}, rgb, rgb},
  };
  for (const TCase& c : cases) {
    TBitmap b;
    DecodeBMP(Bmp(c.Spec, c.Values), b);
    EXPECT_EQ(Pixels(b), c.Expected) << c.Name;
  }
}

TEST(BmpFiles, RefusesDamagedAndHostileImagesAndKeepsTheBitmap) {
  // Copies of this good 2 x 2 file are broken at standard header offsets: 26 holds the plane
  // count, 14 the info-header size and 10 the offset of the pixel data.
  const auto good = Bmp({2, 2, 4, Palette16()}, {{1, 2}, {3, 4}});
  auto badPlanes = good;
  bmptest::Put16(badPlanes, 26, 0);
  auto shortHeader = good;
  // A size of 12 is the old short header, which the decoder refuses.
  bmptest::Put32(shortHeader, 14, 12);
  auto hugeHeader = good;
  bmptest::Put32(hugeHeader, 14, 0x7FFFFFFF);
  auto offsetPast = good;
  bmptest::Put32(offsetPast, 10, 0xFFFFFFF0);
  struct TCase {
    const char* Name;
    std::vector<std::uint8_t> Data;
    const char* Message;
  };
  // Each message is matched as a substring of what(), so one case can match a longer error text.
  const std::vector<TCase> cases = {
      {"empty", {}, "Not a BMP image"},
      {"another signature", std::vector<std::uint8_t>(60, 'x'), "Not a BMP image"},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 30),
       "Not a BMP image"},
      {"the old short header", shortHeader, "unsupported or truncated header"},
      {"a header longer than the file", hugeHeader, "unsupported or truncated header"},
      {"no plane", badPlanes, "single plane"},
      {"16 bits a pixel", Bmp({2, 2, 16}, {}), "unsupported depth of 16"},
      {"run-length compressed", Bmp({2, 2, 8, Palette16(), 1}, {}), "compressed"},
      {"30000 x 30000", Bmp({30000, 30000, 24}, {}), "too large"},
      {"the most negative height", Bmp({1, INT_MIN, 24}, {}), "too large"},
      {"no width", Bmp({0, 4, 24}, {}), "too large or empty"},
      {"a palette past its depth", Bmp({2, 2, 1, Palette16()}, {{0, 1}, {1, 0}}),
       "palette is larger"},
      {"a palette past the file", Bmp({2, 2, 4, {}, 0, 16}, {}), "truncated in its palette"},
      {"no pixels", Bmp({2, 2, 4, Palette16()}, {}), "truncated in its pixels"},
      {"one byte of pixels short", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
       "truncated in its pixels"},
      {"the pixel offset past the file", offsetPast, "truncated in its pixels"},
      {"a colour past a short palette", Bmp({2, 1, 4, {0x000000, 0xFFFFFF}}, {{1, 7}}),
       "colour 7 of a palette of 2"},
  };
  for (const TCase& c : cases) {
    TBitmap b;
    // The 3 x 1 bitmap with a marker pixel shows afterwards that a failed decode wrote nothing
    // into it.
    b.SetSize(3, 1);
    b.ScanLine(0)[0] = 0x123456;
    try {
      DecodeBMP(c.Data, b);
      ADD_FAILURE() << c.Name << ": no error";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos)
          << c.Name << ": " << e.what();
    }
    EXPECT_EQ(b.Width(), 3) << c.Name;
    EXPECT_EQ(b.ScanLine(0)[0], 0x123456u) << c.Name;
  }
}

TEST(BmpFiles, PicturesAreTakenAsPNGOrBMPByTheirFirstBytes) {
  TBitmap source;
  source.SetSize(2, 1);
  source.ScanLine(0)[0] = 0x0000FF;
  source.ScanLine(0)[1] = 0xFF0000;
  TBitmap fromPng;
  DecodePicture(EncodePNG(source), fromPng);
  EXPECT_EQ(Pixels(fromPng), Pixels(source));
  TBitmap fromBmp;
  DecodePicture(Bmp({2, 1, 24}, {{0x0000FF, 0xFF0000}}), fromBmp);
  EXPECT_EQ(Pixels(fromBmp), Pixels(source));
  // A GIF signature is neither PNG nor BMP, so DecodePicture must refuse it.
  const std::vector<std::uint8_t> neither = {'G', 'I', 'F', '8', '9', 'a'};
  EXPECT_THROW(DecodePicture(neither, fromBmp), EReadError);
}

}  // namespace
