/*
 * Checks the UTF-8 decoding, validation and encoding helpers. DecodeUtf8Char returns the first
 * character's code, byte length and validity. Any malformed start (an overlong form, a surrogate,
 * a value past U+10FFFF, a bad lead, a stray continuation or a sequence cut short) gives U+FFFD
 * with a length of 1. FindInvalidUtf8 must agree with the decoder, and AppendUtf8 must give back
 * the bytes of each valid character.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace {

// For invalid rows, code is always 0xFFFD and length is always 1.
struct Utf8Row {
  const char* what;
  std::string_view bytes;
  char32_t code;
  std::uint32_t length;
  bool valid;
};

// The first character of each text; the bytes after it do not change the answer.
constexpr Utf8Row kRows[] = {
    {"ASCII", "A!", U'A', 1, true},
    {"two bytes", "\xC3\xA9", U'\u00E9', 2, true},
    {"three bytes", "\xED\x95\x9C", U'\uD55C', 3, true},
    {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
    {"lowest two-byte", "\xC2\x80", 0x80, 2, true},
    {"lowest three-byte", "\xE0\xA0\x80", 0x800, 3, true},
    {"lowest four-byte", "\xF0\x90\x80\x80", 0x10000, 4, true},
    {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3, true},
    {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3, true},
    {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
    {"overlong NUL", std::string_view("\xC0\x80", 2), 0xFFFD, 1, false},
    {"overlong two-byte lead C1", "\xC1\xBF", 0xFFFD, 1, false},
    {"overlong three-byte", "\xE0\x9F\xBF", 0xFFFD, 1, false},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", 0xFFFD, 1, false},
    {"high surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
    {"low surrogate", "\xED\xBF\xBF", 0xFFFD, 1, false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
    {"lead F5", "\xF5\x80\x80\x80", 0xFFFD, 1, false},
    {"byte FF", "\xFF", 0xFFFD, 1, false},
    {"stray continuation",
     "\x80"
     "A",
     0xFFFD, 1, false},
    {"two-byte cut by the end", "\xC3", 0xFFFD, 1, false},
    {"three-byte cut by the end", "\xE2\x82", 0xFFFD, 1, false},
    {"four-byte cut by the end", "\xF0\x9F\x98", 0xFFFD, 1, false},
    {"sequence broken by ASCII",
     "\xE2\x82"
     "A",
     0xFFFD, 1, false},
};

TEST(Utf8, DecodesEachCharacterOrOneInvalidByte) {
  for (const Utf8Row& r : kRows) {
    SCOPED_TRACE(r.what);
    const TUtf8Char c = DecodeUtf8Char(r.bytes);
    EXPECT_EQ(static_cast<std::uint32_t>(c.Code), static_cast<std::uint32_t>(r.code));
    EXPECT_EQ(c.Length, r.length);
    EXPECT_EQ(c.Valid, r.valid);
    // Only the decoded prefix is validated. A valid character gives npos, and a rejected one gives
    // 0, since its one byte starts no character.
    EXPECT_EQ(FindInvalidUtf8(r.bytes.substr(0, c.Length)), r.valid ? std::string_view::npos : 0);
    if (r.valid) {
      std::string encoded;
      AppendUtf8(encoded, r.code);
      EXPECT_EQ(encoded, r.bytes.substr(0, r.length)) << "encoding gives the bytes back";
    }
  }
  // Empty input decodes to nothing and consumes no bytes.
  EXPECT_EQ(DecodeUtf8Char("").Length, 0u);
}

TEST(Utf8, FindsTheFirstByteThatStartsNoCharacter) {
  struct Row {
    std::string_view text;
    std::size_t bad;
  };
  // In the third text, a, b, the two-byte é and c fill offsets 0 to 4, so the surrogate's lead at
  // 5 is the first bad byte. In the fourth, the lone C3 left at 2 is a sequence cut by the end.
  const Row rows[] = {
      {"", std::string_view::npos},
      {"plain \xED\x95\x9C\xEA\xB8\x80 text", std::string_view::npos},
      {"ab\xC3\xA9"
       "c\xED\xA0\x80",
       5},
      {"\xC3\xA9\xC3", 2},
      {"x\x80", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(FindInvalidUtf8(r.text), r.bad) << r.text;
}

}  // namespace
