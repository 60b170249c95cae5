#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Messages.h"

// A menu item's keyboard shortcut by the platform's numbers: the virtual-key code in the low
// byte and a bit for each modifier, so that form files store it as one integer. 0 is none.
using TShortCut = std::int32_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

// The shortcut of a key with modifiers (only Shift, Ctrl and Alt count).
TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// How a menu shows it: "Ctrl+S", "Ctrl+Shift+S", "Del", "F10"; an empty string for none.
std::string ShortCutToText(TShortCut shortCut);
// The shortcut such a text names, compared case-blind; scNone for a text that names none.
TShortCut TextToShortCut(std::string_view text);
