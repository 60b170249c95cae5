/*
 * Checks TBitmap's sizing, copying and stored image through its pixels, its canvas and the
 * exceptions it raises. Each test fills a fresh bitmap with the Number helper, so that pixel (x,
 * y) holds a base plus y * 256 + x, then changes the bitmap and reads pixels back through ScanLine
 * to see what survived. A resize must keep the overlapping pixels, whiten new ones and move the
 * canvas clip with it. An impossible size must raise EOutOfResources and change nothing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BmpBuilder.h"
#include "PixelPicture.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/ImageFiles.h"

namespace {

using namespace pixeltest;

TEST(Bitmap, SettingTheCurrentSizeKeepsBufferAndPixels) {
  TBitmap b;
  b.SetWidth(5);
  b.SetHeight(3);
  Number(b, 0x100000);
  // The buffer address is kept so the comparison below shows that resizing to the current size
  // reallocated nothing.
  const std::uint32_t* pixels = b.ScanLine(0);
  b.SetWidth(5);
  b.SetHeight(3);
  b.SetSize(5, 3);
  EXPECT_EQ(b.ScanLine(0), pixels);
  // Pixel (4, 2) must still hold 0x100000 + 2 * 256 + 4 = 0x100204.
  EXPECT_EQ(b.ScanLine(2)[4], 0x100000u + 2 * 256 + 4);
}

TEST(Bitmap, ResizeKeepsWhatFitsAndWhitensTheRest) {
  struct Case {
    std::int32_t W, H;
  };
  // The cases grow, shrink, grow one side while shrinking the other, and go to zero width. With
  // zero width the inner loop never runs, so only the size asserts apply.
  const Case cases[] = {{6, 4}, {2, 1}, {3, 5}, {1, 1}, {0, 3}};
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(4, 3);
    Number(b, 0x200000);
    b.SetSize(c.W, c.H);
    ASSERT_EQ(b.Width(), c.W);
    ASSERT_EQ(b.Height(), c.H);
    for (std::int32_t y = 0; y < c.H; ++y)
      for (std::int32_t x = 0; x < c.W; ++x) {
        // Only pixels inside the old 4 x 3 area keep their numbers; anything beyond it must be
        // white.
        const std::uint32_t expected =
            x < 4 && y < 3 ? 0x200000u + static_cast<std::uint32_t>(y * 256 + x) : kWhitePixel;
        EXPECT_EQ(b.ScanLine(y)[x], expected) << c.W << "x" << c.H << " at " << x << "," << y;
      }
  }
}

TEST(Bitmap, ImpossibleSizesRaiseAndLeaveTheBitmapAsItWas) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* Name;
    void (*Resize)(TBitmap&);
  };
  // Negative sizes, a product over the pixel limit, one row a pixel past kMaxImagePixels, and
  // sizes at the int32 limit.
  const Case cases[] = {
      {"negative width", [](TBitmap& b) { b.SetWidth(-1); }},
      {"negative height", [](TBitmap& b) { b.SetHeight(-1); }},
      {"negative size", [](TBitmap& b) { b.SetSize(-5, -5); }},
      {"too many pixels", [](TBitmap& b) { b.SetSize(100000, 100000); }},
      {"one row too long",
       [](TBitmap& b) { b.SetSize(static_cast<std::int32_t>(kMaxImagePixels) + 1, 1); }},
      {"wide enough to overflow", [](TBitmap& b) { b.SetWidth(kMax); }},
      {"both at the limit", [](TBitmap& b) { b.SetSize(kMax, kMax); }},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.SetSize(4, 3);
    Number(b, 0);
    EXPECT_THROW(c.Resize(b), EOutOfResources) << c.Name;
    EXPECT_EQ(b.Width(), 4) << c.Name;
    EXPECT_EQ(b.Height(), 3) << c.Name;
    // Corner (3, 2) of Number(b, 0) is 2 * 256 + 3 = 515, so no pixel was touched.
    EXPECT_EQ(b.ScanLine(2)[3], 2u * 256 + 3) << c.Name;
    EXPECT_EQ(b.Canvas()->ClipRect(), Rect(0, 0, 4, 3)) << c.Name;
  }
  try {
    TBitmap b;
    b.SetWidth(-7);
    ADD_FAILURE() << "no exception";
  } catch (const EOutOfResources& e) {
    // The message names the rejected size as width x height. SetWidth(-7) on an empty bitmap keeps
    // its height of 0, giving "-7 x 0".
    EXPECT_NE(e.Message().find("-7 x 0"), std::string::npos) << e.Message();
  }
}

TEST(Bitmap, TheCanvasFollowsEveryResize) {
  TBitmap b;
  b.SetSize(2, 2);
  b.Canvas()->Brush()->SetColor(clRed);
  b.SetSize(5, 3);
  EXPECT_EQ(b.Canvas()->ClipRect(), Rect(0, 0, 5, 3));
  // A rectangle far larger than the bitmap is cut to the new 5 x 3 clip, so all 15 pixels turn
  // red.
  b.Canvas()->FillRect(Rect(-10, -10, 100, 100));
  EXPECT_EQ(Picture(b, {{0xFF0000, 'r'}}), Rows({"rrrrr", "rrrrr", "rrrrr"}));
  b.SetSize(1, 4);
  b.Canvas()->Brush()->SetColor(clBlue);
  b.Canvas()->FillRect(Rect(0, 0, 100, 100));
  EXPECT_EQ(Picture(b, {{0x0000FF, 'b'}}), Rows({"b", "b", "b", "b"}));
  b.SetSize(0, 0);
  b.Canvas()->FillRect(Rect(0, 0, 100, 100));  // draws on nothing, touches nothing
  // Reading outside a 0 x 0 surface reports clNone rather than a colour.
  EXPECT_EQ(b.Canvas()->GetPixel(0, 0), clNone);
}

TEST(Bitmap, AssignCopiesSizeAndPixels) {
  TBitmap source, copy;
  source.SetSize(3, 2);
  Number(source, 0x300000);
  copy.SetSize(7, 7);
  // The larger 7 x 7 target takes the source's 3 x 2 size.
  copy.Assign(&source);
  ASSERT_EQ(copy.Width(), 3);
  ASSERT_EQ(copy.Height(), 2);
  for (std::int32_t y = 0; y < 2; ++y)
    for (std::int32_t x = 0; x < 3; ++x) EXPECT_EQ(copy.ScanLine(y)[x], source.ScanLine(y)[x]);
  EXPECT_EQ(copy.Canvas()->ClipRect(), Rect(0, 0, 3, 2));
  EXPECT_THROW(copy.Assign(nullptr), EConvertError);
}

TEST(Bitmap, StoresItselfAsAPngImage) {
  TBitmap source;
  source.SetSize(3, 2);
  Number(source, 0x400000);
  const std::vector<std::uint8_t> data = source.GetStoredBinary();
  ASSERT_GT(data.size(), 8u);
  // Byte 1 of a PNG signature is 'P', so the stored form is PNG.
  EXPECT_EQ(data[1], 'P');

  TBitmap back;
  back.SetStoredBinary(data);
  ASSERT_EQ(back.Width(), 3);
  ASSERT_EQ(back.Height(), 2);
  EXPECT_EQ(back.ScanLine(1)[2], source.ScanLine(1)[2]);

  TBitmap empty;
  EXPECT_TRUE(empty.GetStoredBinary().empty());
  // Empty data leaves an empty bitmap instead of raising.
  back.SetStoredBinary({});
  EXPECT_EQ(back.Width(), 0);
  const std::uint8_t junk[] = {1, 2, 3};
  EXPECT_THROW(back.SetStoredBinary(junk), EReadError);
}

TEST(Bitmap, AStoredPictureIsWrittenBackAsItWasReadUntilItsPixelsChange) {
  // A 4-bit picture in the 16-colour palette: two navy pixels over a white and a red one.
  bmptest::TBmpLayout layout;
  layout.Width = 2;
  layout.Height = 2;
  layout.Depth = 4;
  layout.Palette.assign(std::begin(bmptest::kPalette16), std::end(bmptest::kPalette16));
  // The rows are palette indices of the 4-bit image, not colours.
  const std::vector<std::uint8_t> bmp = bmptest::Bmp(layout, {{4, 4}, {15, 9}});
  TBitmap picture;
  picture.SetStoredBinary(bmp);
  EXPECT_EQ(picture.ScanLine(0)[0], 0x000080u);
  EXPECT_EQ(picture.ScanLine(1)[1], 0xFF0000u);
  EXPECT_EQ(picture.GetStoredBinary(), bmp) << "the same 4-bit file, not a re-encoding";

  TBitmap copy;
  copy.Assign(&picture);
  // Assign carries the bytes as read, so the copy also writes back the original 4-bit file.
  EXPECT_EQ(copy.GetStoredBinary(), bmp);

  // One drawn pixel is enough to switch the stored form to PNG.
  picture.Canvas()->SetPixel(0, 0, clLime);
  const std::vector<std::uint8_t> drawn = picture.GetStoredBinary();
  ASSERT_GT(drawn.size(), 8u);
  EXPECT_EQ(drawn[1], 'P') << "a picture drawn on is stored as what it now shows";
  TBitmap back;
  back.SetStoredBinary(drawn);
  EXPECT_EQ(back.ScanLine(0)[0], 0x00FF00u);
}

}  // namespace
