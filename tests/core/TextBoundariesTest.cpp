/*
 * Checks byte-offset character boundaries in UTF-8 text and the classing of characters for word
 * motion. Each table row lists every offset where a user-perceived character starts or ends. The
 * first test sweeps every offset of each text against IsCharBoundary, NextCharBoundary and
 * PrevCharBoundary, deriving each expected answer from that list. A long run of regional
 * indicators then shows that pairing counts from the start of the run, not from where the search
 * begins. The last two tests check CharClassOf on single code points and CharClassAt on offsets
 * into a text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextBoundaries.h"

namespace {

struct TBoundaryRow {
  const char* what;
  std::string_view text;
  std::vector<std::size_t> boundaries;  // every offset where a character begins or ends
};

// A text's size is always its last entry, and empty text has only 0. Each invalid byte, and each
// sequence cut short, stands as a character of one byte. A mark after such a byte, a tab or a line
// feed does not join it.
const TBoundaryRow kBoundaryRows[] = {
    {"ASCII letters", "ab", {0, 1, 2}},
    {"empty text", "", {0}},
    {"acute accent on e", "e\u0301x", {0, 3, 4}},
    {"marks from each combining block", "a\u0301\u1AB0\u1DC0\u20D0\uFE20b", {0, 15, 16}},
    {"last combining diacritical mark", "a\u036F", {0, 3}},
    {"Greek letter just past the marks", "a\u0370", {0, 1, 3}},
    {"Devanagari vowel sign", "\u0915\u093F\u0916", {0, 6, 9}},
    {"Hebrew point", "\u05D1\u05B7", {0, 4}},
    {"emoji variation selector", "\u2764\uFE0F!", {0, 6, 7}},
    {"ideographic variation selector", "\u845B\U000E0100", {0, 7}},
    {"keycap", "1\uFE0F\u20E3", {0, 7}},
    {"thumb with a skin tone", "\U0001F44D\U0001F3FDa", {0, 8, 9}},
    {"family joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467x", {0, 18, 19}},
    {"ZWJ joins whatever follows", "a\u200Db", {0, 5}},
    {"two flags", "\U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5", {0, 8, 16}},
    {"a lone indicator after a pair", "\U0001F1F0\U0001F1F7\U0001F1EF", {0, 8, 12}},
    {"a flag after a letter", "a\U0001F1F0\U0001F1F7", {0, 1, 9}},
    {"subdivision flag with tags",
     "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
     {0, 28}},
    {"CR LF is one", "a\r\nb", {0, 1, 3, 4}},
    {"LF CR is two", "\n\r", {0, 1, 2}},
    {"CR then CR LF", "\r\r\n", {0, 1, 3}},
    {"a mark after a tab stands alone", "\t\u0301", {0, 1, 3}},
    {"a mark after a line feed stands alone", "\n\u0301", {0, 1, 3}},
    {"precomposed syllables", "한글", {0, 3, 6}},
    {"jamo L V T", "\u1112\u1161\u11AB", {0, 9}},
    {"jamo L L V", "\u1100\u1100\u1161", {0, 9}},
    {"jamo L then a syllable", "\u1100\uD55C", {0, 6}},
    {"LV syllable and T", "\uD558\u11AB", {0, 6}},
    {"LV syllable and V", "\uD558\u1161", {0, 6}},
    {"LVT syllable and T", "\uD55C\u11AB", {0, 6}},
    {"LVT syllable then V", "\uD55C\u1161", {0, 3, 6}},
    {"T after a Latin letter", "a\u11AB", {0, 1, 4}},
    {"V then L", "\u1161\u1100", {0, 3, 6}},
    {"a mark after an invalid byte stands alone", "\xFF\u0301", {0, 1, 3}},
    {"a sequence cut short, then ASCII",
     "\xE2\x82"
     "A",
     {0, 1, 2, 3}},
    {"stray continuation after a letter", "\u00E9\x80", {0, 2, 3}},
    {"two stray continuations", "\x80\x80", {0, 1, 2}},
};

// Every offset of each text, one past its end included, against the three functions.
TEST(TextBoundaries, FindsEachCharacterFromEveryOffset) {
  for (const TBoundaryRow& r : kBoundaryRows) {
    SCOPED_TRACE(r.what);
    const std::vector<std::size_t>& b = r.boundaries;
    // Runs to size + 1, so an offset past the end is checked too. No list holds that offset, so
    // IsCharBoundary must be false there.
    for (std::size_t offset = 0; offset <= r.text.size() + 1; ++offset) {
      SCOPED_TRACE(offset);
      const bool expected = std::find(b.begin(), b.end(), offset) != b.end();
      EXPECT_EQ(IsCharBoundary(r.text, offset), expected);
      // upper_bound finds the first boundary strictly after the offset, and the answer clamps to
      // the text's size when none is left. For "ab", offsets 2 and 3 both give 2.
      const auto next = std::upper_bound(b.begin(), b.end(), offset);
      EXPECT_EQ(NextCharBoundary(r.text, offset), next == b.end() ? r.text.size() : *next);
      const std::size_t upTo = std::min(offset, r.text.size());
      const auto prev = std::lower_bound(b.begin(), b.end(), upTo);
      EXPECT_EQ(PrevCharBoundary(r.text, offset), prev == b.begin() ? 0 : *(prev - 1));
    }
  }
}

// A long run of regional indicators pairs from its start, wherever the search begins.
TEST(TextBoundaries, PairsIndicatorsFromTheStartOfTheirRun) {
  // Each indicator takes four bytes, so the text is 37 bytes long.
  std::string text = "x";
  for (int i = 0; i < 9; ++i) text += "\U0001F1F0";
  // x, then four pairs and one indicator alone: the pairs end 9, 17, 25 and 33 bytes in.
  EXPECT_EQ(NextCharBoundary(text, 1), 9u);
  EXPECT_EQ(NextCharBoundary(text, 17), 25u);
  EXPECT_EQ(NextCharBoundary(text, 33), 37u);
  EXPECT_EQ(PrevCharBoundary(text, 37), 33u);
  EXPECT_EQ(PrevCharBoundary(text, 33), 25u);
  // Offset 29 begins an indicator but lies inside the pair spanning 25 to 33, so it is no
  // boundary.
  EXPECT_FALSE(IsCharBoundary(text, 29));
  EXPECT_TRUE(IsCharBoundary(text, 33));
}

TEST(TextBoundaries, ClassesCodePointsForWordMotion) {
  struct Row {
    char32_t code;
    TCharClass cls;
  };
  // Digits, the underscore and the combining mark 0x0301 count as Word beside the letters.
  // Punctuation, symbols, the emoji and the replacement character 0xFFFD are Other.
  const Row rows[] = {
      {U' ', TCharClass::Space},   {U'\t', TCharClass::Space},   {0x00A0, TCharClass::Space},
      {0x3000, TCharClass::Space}, {0x2028, TCharClass::Space},  {U'a', TCharClass::Word},
      {U'Z', TCharClass::Word},    {U'5', TCharClass::Word},     {U'_', TCharClass::Word},
      {0x00E9, TCharClass::Word},  {0x00AA, TCharClass::Word},   {0xD55C, TCharClass::Word},
      {0x1112, TCharClass::Word},  {0x4E00, TCharClass::Word},   {0x3005, TCharClass::Word},
      {0x3007, TCharClass::Word},  {0xFF21, TCharClass::Word},   {0x0301, TCharClass::Word},
      {U'.', TCharClass::Other},   {U'-', TCharClass::Other},    {U'(', TCharClass::Other},
      {U'~', TCharClass::Other},   {U'@', TCharClass::Other},    {0x007F, TCharClass::Other},
      {0x00AB, TCharClass::Other}, {0x00D7, TCharClass::Other},  {0x2014, TCharClass::Other},
      {0x201C, TCharClass::Other}, {0x3001, TCharClass::Other},  {0x300C, TCharClass::Other},
      {0x3008, TCharClass::Other}, {0xFF01, TCharClass::Other},  {0xFF0F, TCharClass::Other},
      {0x20AC, TCharClass::Other}, {0x1F600, TCharClass::Other}, {0xFFFD, TCharClass::Other},
  };
  for (const Row& r : rows) {
    // The cast makes the trace print the code point as a number.
    SCOPED_TRACE(static_cast<std::uint32_t>(r.code));
    EXPECT_EQ(CharClassOf(r.code), r.cls);
  }
}

TEST(TextBoundaries, ClassesTheCharacterAtAnOffset) {
  // The letter a is at offset 0 and the invalid byte at 1. 한 takes three bytes from offset 2, the
  // space is at 5, and the end is at 6, where there is no character and the answer is Space.
  const std::string_view text = "a\xFF한 ";
  EXPECT_EQ(CharClassAt(text, 0), TCharClass::Word);
  EXPECT_EQ(CharClassAt(text, 1), TCharClass::Other);  // the invalid byte
  EXPECT_EQ(CharClassAt(text, 2), TCharClass::Word);
  EXPECT_EQ(CharClassAt(text, 5), TCharClass::Space);
  EXPECT_EQ(CharClassAt(text, 6), TCharClass::Space);  // the end: no character
}

}  // namespace
