#pragma once

#include <cstdint>
#include <limits>

#include "core/TypeInfo.h"

// A colour value: 0x00BBGGRR for a plain colour; a top byte of 0x80 names a system colour of the
// desktop scheme, resolved through the theme table. A distinct type, so that form files write
// colours by name (clWhite) and a colour is never mistaken for an integer.
enum TColor : std::int32_t {};

constexpr TColor ColorOf(std::uint32_t value) {
  return static_cast<TColor>(static_cast<std::int32_t>(value));
}
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return ColorOf(r | (g << 8) | (b << 16));
}

inline constexpr TColor clBlack = ColorOf(0x000000);
inline constexpr TColor clMaroon = ColorOf(0x000080);
inline constexpr TColor clGreen = ColorOf(0x008000);
inline constexpr TColor clOlive = ColorOf(0x008080);
inline constexpr TColor clNavy = ColorOf(0x800000);
inline constexpr TColor clPurple = ColorOf(0x800080);
inline constexpr TColor clTeal = ColorOf(0x808000);
inline constexpr TColor clGray = ColorOf(0x808080);
inline constexpr TColor clSilver = ColorOf(0xC0C0C0);
inline constexpr TColor clRed = ColorOf(0x0000FF);
inline constexpr TColor clLime = ColorOf(0x00FF00);
inline constexpr TColor clYellow = ColorOf(0x00FFFF);
inline constexpr TColor clBlue = ColorOf(0xFF0000);
inline constexpr TColor clFuchsia = ColorOf(0xFF00FF);
inline constexpr TColor clAqua = ColorOf(0xFFFF00);
inline constexpr TColor clWhite = ColorOf(0xFFFFFF);
inline constexpr TColor clNone = ColorOf(0x1FFFFFFF);
inline constexpr TColor clDefault = ColorOf(0x20000000);

// System colours: 0x80000000 plus the scheme's index.
inline constexpr TColor clScrollBar = ColorOf(0x80000000);
inline constexpr TColor clBackground = ColorOf(0x80000001);
inline constexpr TColor clActiveCaption = ColorOf(0x80000002);
inline constexpr TColor clInactiveCaption = ColorOf(0x80000003);
inline constexpr TColor clMenu = ColorOf(0x80000004);
inline constexpr TColor clWindow = ColorOf(0x80000005);
inline constexpr TColor clWindowFrame = ColorOf(0x80000006);
inline constexpr TColor clMenuText = ColorOf(0x80000007);
inline constexpr TColor clWindowText = ColorOf(0x80000008);
inline constexpr TColor clCaptionText = ColorOf(0x80000009);
inline constexpr TColor clActiveBorder = ColorOf(0x8000000A);
inline constexpr TColor clInactiveBorder = ColorOf(0x8000000B);
inline constexpr TColor clAppWorkSpace = ColorOf(0x8000000C);
inline constexpr TColor clHighlight = ColorOf(0x8000000D);
inline constexpr TColor clHighlightText = ColorOf(0x8000000E);
inline constexpr TColor clBtnFace = ColorOf(0x8000000F);
inline constexpr TColor clBtnShadow = ColorOf(0x80000010);
inline constexpr TColor clGrayText = ColorOf(0x80000011);
inline constexpr TColor clBtnText = ColorOf(0x80000012);
inline constexpr TColor clInactiveCaptionText = ColorOf(0x80000013);
inline constexpr TColor clBtnHighlight = ColorOf(0x80000014);
inline constexpr TColor cl3DDkShadow = ColorOf(0x80000015);
inline constexpr TColor cl3DLight = ColorOf(0x80000016);
inline constexpr TColor clInfoText = ColorOf(0x80000017);
inline constexpr TColor clInfoBk = ColorOf(0x80000018);

// The plain 0x00BBGGRR value of a colour, with system colours resolved through the theme.
// clNone and clDefault resolve to black.
std::uint32_t ColorToRGB(TColor color);
// The 0x00RRGGBB pixel value that bitmaps and window surfaces hold.
std::uint32_t ColorToPixel(TColor color);
// The colour of a pixel value.
TColor PixelToColor(std::uint32_t pixel);

PUBLISH_IDENTS(
    TColor, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000}, {"clScrollBar", -0x80000000LL},
    {"clBackground", -0x7FFFFFFF}, {"clActiveCaption", -0x7FFFFFFE},
    {"clInactiveCaption", -0x7FFFFFFD}, {"clMenu", -0x7FFFFFFC}, {"clWindow", -0x7FFFFFFB},
    {"clWindowFrame", -0x7FFFFFFA}, {"clMenuText", -0x7FFFFFF9}, {"clWindowText", -0x7FFFFFF8},
    {"clCaptionText", -0x7FFFFFF7}, {"clActiveBorder", -0x7FFFFFF6},
    {"clInactiveBorder", -0x7FFFFFF5}, {"clAppWorkSpace", -0x7FFFFFF4},
    {"clHighlight", -0x7FFFFFF3}, {"clHighlightText", -0x7FFFFFF2}, {"clBtnFace", -0x7FFFFFF1},
    {"clBtnShadow", -0x7FFFFFF0}, {"clGrayText", -0x7FFFFFEF}, {"clBtnText", -0x7FFFFFEE},
    {"clInactiveCaptionText", -0x7FFFFFED}, {"clBtnHighlight", -0x7FFFFFEC},
    {"cl3DDkShadow", -0x7FFFFFEB}, {"cl3DLight", -0x7FFFFFEA}, {"clInfoText", -0x7FFFFFE9},
    {"clInfoBk", -0x7FFFFFE8})
