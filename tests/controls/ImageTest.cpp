/*
 * Checks how an image control places and draws its picture. It first tests PictureRect, the layout
 * function for the Center, Stretch and Proportional options. It then checks presented pixels for
 * palette, stretched, transparent and proportional pictures, loading errors and the form-file
 * round trip. Pictures come either from BMP bytes built by the test helper and written to
 * temporary files, which TearDown removes, or from bitmaps filled through ScanLine. Each pixel
 * check covers every pixel of a small form, so the colour around the picture is checked too.
 */
#include <filesystem>
#include <fstream>

#include "BmpBuilder.h"
#include "UiFixture.h"
#include "controls/Image.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

using bmptest::kPalette16;

TEST(PictureRect, PlacesThePictureByCenterStretchAndProportional) {
  struct TCase {
    const char* Name;
    TSize Client;
    TSize Picture;
    bool Center, Stretch, Proportional;
    TRect Expected;
  };
  // Rects are left, top, right, bottom. Centred 4 by 3 in 10 by 8 starts at (3, 2), since (8 - 3)
  // / 2 rounds down. A wide 20 by 4 halves to 10 by 2, and a tall 4 by 16 halves to 2 by 8 centred
  // at x 4. Stretched and proportional, 2 by 2 triples to 6 by 6 at x 3. An empty picture gives an
  // empty rect.
  const TCase cases[] = {
      {"corner", {10, 8}, {4, 3}, false, false, false, {0, 0, 4, 3}},
      {"corner, larger than the client", {10, 8}, {20, 30}, false, false, false, {0, 0, 20, 30}},
      {"centred", {10, 8}, {4, 3}, true, false, false, {3, 2, 7, 5}},
      {"centred, larger", {10, 8}, {14, 12}, true, false, false, {-2, -2, 12, 10}},
      {"stretched", {10, 8}, {4, 3}, false, true, false, {0, 0, 10, 8}},
      {"proportional, small: unchanged", {10, 8}, {4, 3}, false, false, true, {0, 0, 4, 3}},
      {"proportional, wide: down to the width",
       {10, 8},
       {20, 4},
       false,
       false,
       true,
       {0, 0, 10, 2}},
      {"proportional, tall: down to the height", {10, 8}, {4, 16}, true, false, true, {4, 0, 6, 8}},
      {"proportional and stretched: up to the height",
       {12, 6},
       {2, 2},
       true,
       true,
       true,
       {3, 0, 9, 6}},
      {"empty picture", {10, 8}, {0, 0}, true, true, true, {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PictureRect(c.Client, c.Picture, c.Center, c.Stretch, c.Proportional), c.Expected)
        << c.Name;
}

class ImageTest : public UiTest {
 protected:
  TImage* MakeImage(TForm* form, const TRect& bounds) {
    // The form owns the image and frees it.
    auto* image = new TImage(form);
    image->SetParent(form);
    image->SetBoundsRect(bounds);
    return image;
  }
  std::filesystem::path WriteFile(const std::string& name, const std::vector<std::uint8_t>& data) {
    // The test's name goes into the file name, so files from different tests do not collide.
    const auto path =
        std::filesystem::temp_directory_path() /
        ("image_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    // Remembered so TearDown can delete it.
    FPaths.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto& p : FPaths) std::filesystem::remove(p);
    UiTest::TearDown();
  }

 private:
  std::vector<std::filesystem::path> FPaths;
};

// A 4-bit picture of all sixteen standard colours, 5 x 4 with one colour repeated, read from a
// BMP file and drawn at the image's corner: every presented pixel is its palette colour, and
// the form shows around it.
TEST_F(ImageTest, AFourBitPictureShowsItsPaletteColoursExactly) {
  // Rows are given top first: indices[y - 1][x - 2] is the colour expected at form pixel (x, y).
  const std::vector<std::vector<std::uint32_t>> indices = {
      {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 0, 9, 12, 15}};
  const auto path = WriteFile(
      "16.bmp", bmptest::Bmp({5, 4, 4, {std::begin(kPalette16), std::end(kPalette16)}}, indices));
  TForm* form = MakeForm(12, 8);
  form->SetColor(clLime);
  // The image is 7 by 6 but the picture 5 by 4 at its corner, so the rest of the image shows the
  // lime form.
  TImage* image = MakeImage(form, Bounds(2, 1, 7, 6));
  image->LoadPicture(path.string());
  form->Show();
  Application->ProcessMessages();
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 7 && y >= 1 && y < 5;
      const std::uint32_t expected = inside ? kPalette16[indices[y - 1][x - 2]] : Px(clLime);
      EXPECT_EQ(Pixel(form, x, y), expected) << x << "," << y;
    }
}

// Stretched, every picture pixel becomes a block of the scale's size; transparent, the
// bottom-left pixel's colour shows the form wherever it appears.
TEST_F(ImageTest, StretchedAndTransparentPicturesDrawEveryPixelWhereItBelongs) {
  const std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0x000000;
  TForm* form = MakeForm(10, 6);
  form->SetColor(clWhite);
  TImage* image = MakeImage(form, Bounds(1, 1, 6, 4));
  TBitmap pic;
  pic.SetSize(3, 2);
  // The stretch is 2 in each direction, so form pixel (x, y) shows source[(y - 1) / 2][(x - 1) /
  // 2]: (4, 3) is B.
  const std::uint32_t source[2][3] = {{R, G, K}, {K, B, R}};  // bottom-left is K
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pic.ScanLine(y)[x] = source[y][x];
  image->SetPicture(&pic);
  image->SetStretch(true);
  form->Show();
  for (const bool transparent : {false, true}) {
    // The bottom-left colour is K, so every K, including the one at the top right, shows white
    // when transparent.
    image->SetTransparent(transparent);
    Application->ProcessMessages();
    for (std::int32_t y = 0; y < 6; ++y)
      for (std::int32_t x = 0; x < 10; ++x) {
        std::uint32_t expected = Px(clWhite);
        if (x >= 1 && x < 7 && y >= 1 && y < 5) {
          expected = source[(y - 1) / 2][(x - 1) / 2];
          if (transparent && expected == K) expected = Px(clWhite);
        }
        EXPECT_EQ(Pixel(form, x, y), expected) << x << "," << y << " transparent " << transparent;
      }
  }
}

TEST_F(ImageTest, ProportionalCentredPictureKeepsItsShape) {
  TForm* form = MakeForm(12, 6);
  TImage* image = MakeImage(form, Bounds(0, 0, 12, 6));
  TBitmap pic;
  pic.SetSize(2, 2);
  pic.ScanLine(0)[0] = 0xFF0000;
  pic.ScanLine(0)[1] = 0x00FF00;
  pic.ScanLine(1)[0] = 0x0000FF;
  pic.ScanLine(1)[1] = 0x000000;
  image->SetPicture(&pic);
  image->SetStretch(true);
  image->SetProportional(true);
  image->SetCenter(true);
  form->Show();
  Application->ProcessMessages();
  // 6 x 6 at (3, 0): each picture pixel a 3 x 3 block.
  for (std::int32_t y = 0; y < 6; ++y)
    for (std::int32_t x = 0; x < 12; ++x) {
      const std::uint32_t expected =
          x >= 3 && x < 9 ? pic.ScanLine(y / 3)[(x - 3) / 3] : Px(clWhite);
      EXPECT_EQ(Pixel(form, x, y), expected) << x << "," << y;
    }
}

TEST_F(ImageTest, ABrokenFileRaisesAndKeepsThePicture) {
  TForm* form = MakeForm(10, 10);
  TImage* image = MakeImage(form, Bounds(0, 0, 10, 10));
  image->LoadPicture(
      WriteFile("good.bmp", bmptest::Bmp({2, 1, 24}, {{0x123456, 0x654321}})).string());
  ASSERT_EQ(image->Picture()->Width(), 2);
  auto truncated = bmptest::Bmp({2, 2, 24}, {{1, 2}, {3, 4}});
  // Cutting three bytes leaves the pixel data short.
  truncated.resize(truncated.size() - 3);
  const std::vector<std::uint8_t> notAPicture = {'h', 'e', 'l', 'l', 'o'};
  // A short BMP, text under a .png name and a missing path each fail to load.
  for (const auto& path : {WriteFile("cut.bmp", truncated), WriteFile("text.png", notAPicture),
                           std::filesystem::path("/nonexistent/picture.png")}) {
    EXPECT_THROW(image->LoadPicture(path.string()), EReadError) << path;
    // After each failure, the width and the second pixel's colour show the earlier picture was
    // kept.
    EXPECT_EQ(image->Picture()->Width(), 2) << path;
    EXPECT_EQ(image->Picture()->ScanLine(0)[1], 0x654321u) << path;
  }
}

TEST_F(ImageTest, FormFilesStoreThePictureAsPNGAndOnlyTheChangedOptions) {
  TForm form(nullptr);
  auto* plain = new TImage(&form);
  plain->SetParent(&form);
  plain->SetName("Plain");
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetName("Image1");
  image->SetStretch(true);
  image->SetTransparent(true);
  image->LoadPicture(
      WriteFile("16.bmp", bmptest::Bmp({3, 1, 4, {std::begin(kPalette16), std::end(kPalette16)}},
                                       {{4, 7, 12}}))
          .string());
  const std::string text = WriteComponent(form);
  const std::size_t plainAt = text.find("TImage Plain");
  const std::size_t imageAt = text.find("TImage Image1");
  ASSERT_NE(plainAt, std::string::npos) << text;
  const std::string plainText = text.substr(plainAt, imageAt - plainAt);
  for (const char* absent : {"Center", "Stretch", "Proportional", "Transparent", "Picture"})
    EXPECT_EQ(plainText.find(absent), std::string::npos) << absent << " in\n" << plainText;
  // The picture is written as a <...> hex block on its own indented line, opening with these
  // bytes.
  EXPECT_NE(text.find("Picture = <\n      89504E470D0A1A0A"), std::string::npos) << text;

  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TImage*>(again.FindComponent("Image1"));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Stretch());
  EXPECT_TRUE(back->Transparent());
  EXPECT_FALSE(back->Center());
  ASSERT_EQ(back->Picture()->Width(), 3);
  ASSERT_EQ(back->Picture()->Height(), 1);
  // The exact palette colours come back, so the stored form keeps every pixel.
  EXPECT_EQ(back->Picture()->ScanLine(0)[0], kPalette16[4]);
  EXPECT_EQ(back->Picture()->ScanLine(0)[1], kPalette16[7]);
  EXPECT_EQ(back->Picture()->ScanLine(0)[2], kPalette16[12]);
}

}  // namespace
