#pragma once

// The one UTF-8 decoder of the layer. Text is UTF-8 everywhere (captions, form files, text
// input, drawn text); every place that needs its characters decodes them here, so that all of
// them agree on what is a character and what is not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One character decoded from the start of a text: its code point and how many bytes it takes.
// A byte that starts no well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, or a sequence cut short by the end or by a byte that does
// not continue it) is not valid, decodes as U+FFFD and takes that one byte, so that every byte
// of a text belongs to exactly one character.
struct TUtf8Char {
  char32_t Code = 0;
  std::uint32_t Length = 0;  // 0 only for an empty text
  bool Valid = false;
};

constexpr TUtf8Char DecodeUtf8Char(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  constexpr TUtf8Char kInvalid{0xFFFD, 1, false};
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads past 0xF4 only values
  // past U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kInvalid;
  const std::uint32_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return kInvalid;
  char32_t code = lead & (0x7F >> length);
  for (std::uint32_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    code = code << 6 | (next & 0x3F);
  }
  const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
  return {code, length, true};
}

// The offset of the first byte that starts no well-formed character, or npos when the whole
// text is well-formed.
constexpr std::size_t FindInvalidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text.substr(i));
    if (!c.Valid) return i;
    i += c.Length;
  }
  return std::string_view::npos;
}

// Appends the UTF-8 form of a code point that the caller has checked (at most U+10FFFF and no
// surrogate).
inline void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
