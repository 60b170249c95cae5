/*
 * KeyName turns a key code into its menu name: letters and digits as themselves, F1 to F12, then a
 * fixed table, and an empty string for any other key. ShortCutToText puts modifier prefixes before
 * that name, and TextToShortCut strips them and searches every code for a name that matches.
 */
#include "ShortCut.h"

#include <array>
#include <cctype>

#include "backend/Backend.h"

namespace {

struct TKeyName {
  std::uint16_t Key;
  const char* Name;
};
constexpr std::array<TKeyName, 17> kKeyNames{{{vk::Back, "BkSp"},
                                              {vk::Tab, "Tab"},
                                              {vk::Return, "Enter"},
                                              {vk::Escape, "Esc"},
                                              {vk::Space, "Space"},
                                              {vk::Prior, "PgUp"},
                                              {vk::Next, "PgDn"},
                                              {vk::End, "End"},
                                              {vk::Home, "Home"},
                                              {vk::Left, "Left"},
                                              {vk::Up, "Up"},
                                              {vk::Right, "Right"},
                                              {vk::Down, "Down"},
                                              {vk::Insert, "Ins"},
                                              {vk::Delete, "Del"},
                                              {0xBB, "+"},
                                              {0xBD, "-"}}};

std::string KeyName(std::uint16_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  // F1 + 9, for example, gives "F10".
  if (key >= vk::F1 && key < vk::F1 + 12) return "F" + std::to_string(key - vk::F1 + 1);
  for (const TKeyName& k : kKeyNames)
    if (k.Key == key) return k.Name;
  return {};
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
  // Only the key's low byte is kept, and only these three modifiers set bits.
  TShortCut sc = key & 0xFF;
  if (shift.Contains(ssShift)) sc |= scShift;
  if (shift.Contains(ssCtrl)) sc |= scCtrl;
  if (shift.Contains(ssAlt)) sc |= scAlt;
  return sc;
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string key = KeyName(static_cast<std::uint16_t>(shortCut & 0xFF));
  // A key without a name gives an empty text, even when modifiers are set.
  if (key.empty()) return {};
  std::string text;
  // The prefixes are always written in the order Ctrl, Shift, Alt.
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scAlt) text += "Alt+";
  return text + key;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut mods = 0;
  for (;;) {
    const auto take = [&](std::string_view prefix, TShortCut bit) {
      // A prefix counts only when text follows it, so "Ctrl+" alone is not taken as a modifier and
      // then names no key. Prefixes come in any order and case: "shift+ctrl+f5" gives F5 with
      // scShift and scCtrl.
      if (text.size() <= prefix.size() || !SameTextAscii(text.substr(0, prefix.size()), prefix))
        return false;
      mods |= bit;
      text.remove_prefix(prefix.size());
      return true;
    };
    if (!take("Ctrl+", scCtrl) && !take("Shift+", scShift) && !take("Alt+", scAlt)) break;
  }
  // Codes 1 to 255 are tried in turn and the first whose name matches wins; an empty text matches
  // none, because empty names are skipped.
  for (std::uint16_t key = 1; key < 0x100; ++key) {
    const std::string name = KeyName(key);
    if (!name.empty() && SameTextAscii(name, text)) return key | mods;
  }
  return scNone;
}
