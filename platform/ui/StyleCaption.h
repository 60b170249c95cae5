#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "StyleTools.h"

// A caption with its access-key marks taken out: an ampersand underlines the character after
// it, two stand for one literal ampersand, and one at the very end shows nothing. Only the first
// marked character is the access key; later marks are dropped like the first.
struct TAccessKeyText {
  std::string Text;
  std::size_t KeyStart = std::string::npos;  // byte offset of the key's character in Text
  std::size_t KeyLength = 0;                 // its UTF-8 bytes; 0 when there is no key
};
TAccessKeyText ParseAccessKey(std::string_view caption);
// Whether key (a virtual-key code of CM_DIALOGCHAR, an ASCII capital letter or digit) is the
// caption's access key, compared case-blind.
bool IsAccessKey(std::string_view caption, std::uintptr_t key);

// The extent of a caption as DrawCaption draws it in the canvas's font.
TSize CaptionExtent(TCanvas& canvas, std::string_view caption);

// Draws a caption with its cell's top-left corner at `at`, clipped to clip, in the canvas's
// font: in the font's colour with the access key underlined one pixel below the baseline, or,
// disabled, embossed: clBtnHighlight one pixel right and down under the same text in
// clBtnShadow. The background is left as it is.
void DrawCaption(TCanvas& canvas, TPoint at, const TRect& clip, std::string_view caption,
                 bool enabled);

// Draws a caption centred in r and clipped to it.
void DrawCaptionCentered(TCanvas& canvas, const TRect& r, std::string_view caption, bool enabled);
