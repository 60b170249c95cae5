#include "Color.h"

#include <array>

namespace {

// The desktop scheme that system colours resolve through: a classic light theme, indexed by
// the low byte of the system colour.
constexpr std::array<TColor, 25> kTheme = {
    RGB(0xC8, 0xC8, 0xC8),  // clScrollBar
    RGB(0x00, 0x00, 0x00),  // clBackground
    RGB(0x99, 0xB4, 0xD1),  // clActiveCaption
    RGB(0xBF, 0xCD, 0xDB),  // clInactiveCaption
    RGB(0xF0, 0xF0, 0xF0),  // clMenu
    RGB(0xFF, 0xFF, 0xFF),  // clWindow
    RGB(0x64, 0x64, 0x64),  // clWindowFrame
    RGB(0x00, 0x00, 0x00),  // clMenuText
    RGB(0x00, 0x00, 0x00),  // clWindowText
    RGB(0x00, 0x00, 0x00),  // clCaptionText
    RGB(0xB4, 0xB4, 0xB4),  // clActiveBorder
    RGB(0xF4, 0xF7, 0xFC),  // clInactiveBorder
    RGB(0xAB, 0xAB, 0xAB),  // clAppWorkSpace
    RGB(0x00, 0x78, 0xD7),  // clHighlight
    RGB(0xFF, 0xFF, 0xFF),  // clHighlightText
    RGB(0xF0, 0xF0, 0xF0),  // clBtnFace
    RGB(0xA0, 0xA0, 0xA0),  // clBtnShadow
    RGB(0x6D, 0x6D, 0x6D),  // clGrayText
    RGB(0x00, 0x00, 0x00),  // clBtnText
    RGB(0x00, 0x00, 0x00),  // clInactiveCaptionText
    RGB(0xFF, 0xFF, 0xFF),  // clBtnHighlight
    RGB(0x69, 0x69, 0x69),  // cl3DDkShadow
    RGB(0xE3, 0xE3, 0xE3),  // cl3DLight
    RGB(0x00, 0x00, 0x00),  // clInfoText
    RGB(0xFF, 0xFF, 0xE1),  // clInfoBk
};

}  // namespace

std::uint32_t ColorToRGB(TColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  if ((value & 0xFF000000u) == 0x80000000u) {
    const std::uint32_t index = value & 0x00FFFFFFu;
    // An index the scheme does not know has no colour of its own; black is the safe answer.
    return index < kTheme.size() ? static_cast<std::uint32_t>(kTheme[index]) : 0;
  }
  if (color == clNone || color == clDefault) return 0;
  // Other top bytes select palette entries on the platform; on a true-colour surface the low
  // three bytes are the colour.
  return value & 0x00FFFFFFu;
}

std::uint32_t ColorToPixel(TColor color) {
  const std::uint32_t bgr = ColorToRGB(color);
  return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

TColor PixelToColor(std::uint32_t pixel) {
  return ColorOf(((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu));
}
