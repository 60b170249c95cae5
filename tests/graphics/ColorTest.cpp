/*
 * Checks how a TColor resolves to a 0x00BBGGRR value through ColorToRGB, for plain values and
 * named system colours. It also checks that ColorToPixel and PixelToColor swap red and blue to and
 * from the 0x00RRGGBB pixel layout.
 */
#include <gtest/gtest.h>

#include "graphics/Color.h"

namespace {

struct ColorCase {
  const char* Name;
  TColor Color;
  std::uint32_t Rgb;  // 0x00BBGGRR
};

TEST(Color, ResolvesPlainAndSystemColours) {
  // Each system constant resolves to one fixed value here, while the unknown system index, clNone
  // and clDefault all come out black.
  const ColorCase cases[] = {
      {"plain", ColorOf(0xF59D46), 0xF59D46},
      {"clGreen", clGreen, 0x008000},
      {"clWhite", clWhite, 0xFFFFFF},
      {"clBtnFace", clBtnFace, 0xF0F0F0},
      {"clWindowText", clWindowText, 0x000000},
      {"clWindow", clWindow, 0xFFFFFF},
      {"clHighlight", clHighlight, 0xD77800},
      {"clBtnShadow", clBtnShadow, 0xA0A0A0},
      {"clBtnHighlight", clBtnHighlight, 0xFFFFFF},
      {"cl3DDkShadow", cl3DDkShadow, 0x696969},
      {"cl3DLight", cl3DLight, 0xE3E3E3},
      {"clGrayText", clGrayText, 0x6D6D6D},
      {"clInfoBk", clInfoBk, 0xE1FFFF},
      {"unknown system index", ColorOf(0x800000FF), 0x000000},
      {"clNone", clNone, 0x000000},
      {"clDefault", clDefault, 0x000000},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.Color), c.Rgb) << c.Name;
}

TEST(Color, PixelsSwapRedAndBlue) {
  // 0xF59D46 is red 70, green 157, blue 245; a pixel holds 0x00RRGGBB.
  EXPECT_EQ(ColorToPixel(ColorOf(0xF59D46)), 0x00469DF5u);
  EXPECT_EQ(ColorToPixel(clRed), 0x00FF0000u);
  EXPECT_EQ(ColorToPixel(clBtnFace), 0x00F0F0F0u);
  EXPECT_EQ(PixelToColor(0x00469DF5u), ColorOf(0xF59D46));
  // A colour sent to a pixel and back comes out equal.
  EXPECT_EQ(PixelToColor(ColorToPixel(clBlue)), clBlue);
}

}  // namespace
