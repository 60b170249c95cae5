#include <cstdint>
#include <map>
#include <vector>

#include "DemoFixture.h"
#include "PixelPicture.h"

namespace {

// The palette picture, one character a pixel: '.' white, R red, G green, N navy, S silver and
// K black.
const char* const kPalette[] = {
    "........................", "........................", "........................",
    "........................", "...RRRRR.GGGGGG.NNNNN...", "...RRRRR.GGGGGG.NNNNN...",
    "...RRRRR.GGGGGG.NNNNN...", "........................", "........................",
    "...SSSSSSSSSSSSSSSSSSS..", "..SKKKKKKKKKKKKKKKKKK...", "..SKNNNNNNN.....K.......",
    "..SKNNNNNN.NK..K........", "..SKNNNNNNN...K.........", "..SKNNNNNNNN.K..........",
    "..SKNNNNNNNNK..K........", "..SKNNNNNNN...K.K.......", "..SKNNNNNN.N...K........",
    "..SKNNNNN.NN............", "..SK....................", "..S.....................",
    "........................", "........................", "........................",
};

const std::map<std::uint32_t, char> kLegend = {{0xFFFFFF, '.'}, {0xFF0000, 'R'}, {0x008000, 'G'},
                                               {0x000080, 'N'}, {0xC0C0C0, 'S'}, {0x000000, 'K'}};

std::string Expected() {
  std::string out;
  for (const char* row : kPalette) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

// The picture as loaded, and as the form shows it at the image's place.
TEST_F(DemoTest, ThePalettePictureShowsCellByCell) {
  CreateDemo();
  const TBitmap& picture = *Form1->Image1->Picture();
  ASSERT_EQ(picture.Width(), 24);
  ASSERT_EQ(picture.Height(), 24);
  EXPECT_EQ(pixeltest::Picture(picture, kLegend), Expected());

  // The control is one pixel larger than its picture, which sits at its top-left corner.
  const auto shown = CaptureControl(*Form1->Image1);
  ASSERT_EQ(shown->Width(), 25);
  TBitmap cells;
  cells.SetSize(24, 24);
  for (std::int32_t y = 0; y < 24; ++y)
    for (std::int32_t x = 0; x < 24; ++x) cells.ScanLine(y)[x] = shown->ScanLine(y)[x];
  EXPECT_EQ(pixeltest::Picture(cells, kLegend), Expected());
  for (std::int32_t i = 0; i < 25; ++i) {
    EXPECT_EQ(shown->ScanLine(24)[i], Px(clBtnFace)) << "bottom row, column " << i;
    EXPECT_EQ(shown->ScanLine(i)[24], Px(clBtnFace)) << "right column, row " << i;
  }
}

// The picture is kept as the description stores it: a 4-bit BMP image whose palette is the
// standard sixteen colours, so that writing the form back gives the same bytes.
TEST_F(DemoTest, ThePictureIsStoredAsASixteenColourBmp) {
  CreateDemo(false);
  const std::vector<std::uint8_t> bmp = Form1->Image1->Picture()->GetStoredBinary();
  ASSERT_GE(bmp.size(), 54u + 64u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 14), 40u);                 // the info header
  EXPECT_EQ(Le32(bmp, 18), 24u);                 // width
  EXPECT_EQ(Le32(bmp, 22), 24u);                 // height, bottom-up
  EXPECT_EQ(bmp[28] | bmp[29] << 8, 4);          // bits a pixel
  EXPECT_EQ(Le32(bmp, 30), 0u);                  // uncompressed
  EXPECT_EQ(Le32(bmp, 10), 54u + 16u * 4u);      // pixels right after sixteen palette entries
  EXPECT_EQ(bmp.size(), 54u + 64u + 24u * 12u);  // rows of 12 bytes, already a multiple of 4
  const std::uint32_t standard[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    const std::size_t at = 54 + 4 * i;  // blue, green, red, reserved
    const std::uint32_t rgb = bmp[at + 2] << 16 | bmp[at + 1] << 8 | bmp[at];
    EXPECT_EQ(rgb, standard[i]) << "palette entry " << i;
  }
}
