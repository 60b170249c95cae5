/*
 * Maps character positions to UTF-8 byte positions by walking the text from its start with one
 * decoder, so counts, offsets and line bounds agree. AccessibleTextEdit trims the longest common
 * start and end back to character boundaries of both texts and reports what lies between.
 */
#include "AccessibleText.h"

#include <algorithm>

#include "core/Utf8.h"

namespace {
// At least one byte, so every walk advances even where the decoder reports no length.
std::size_t CharLength(std::string_view text, std::size_t at) {
  return std::max<std::size_t>(1, DecodeUtf8Char(text.substr(at)).Length);
}

// Whether byte at starts a character, by the same decoding as the count.
bool StartsChar(std::string_view text, std::size_t at) {
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
    if (i >= at) return i == at;
  // The end of the text counts as a boundary.
  return at == text.size();
}
}  // namespace

std::int64_t AccessibleCharCount(std::string_view text) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) ++n;
  return n;
}

std::size_t AccessibleByteOffset(std::string_view text, std::int64_t index) {
  std::size_t i = 0;
  for (std::int64_t k = 0; k < index && i < text.size(); ++k) i += CharLength(text, i);
  return std::min(i, text.size());
}

std::string AccessibleSubstring(std::string_view text, std::int64_t from, std::int64_t to) {
  const std::size_t begin = AccessibleByteOffset(text, std::max<std::int64_t>(from, 0));
  const std::size_t end = to < 0 ? text.size() : AccessibleByteOffset(text, to);
  return end > begin ? std::string(text.substr(begin, end - begin)) : std::string();
}

TAccessibleLine AccessibleLineAt(std::string_view text, std::int64_t offset) {
  TAccessibleLine line;
  std::int64_t k = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i), ++k) {
    if (text[i] != '\n') continue;
    // A newline closes the line of the characters before it and belongs to that line: in "ab\ncd",
    // offset 2 gives [0, 2) and offset 3 gives [3, 5).
    if (k >= offset) {
      line.End = k;
      return line;
    }
    line.Start = k + 1;
  }
  line.End = k;
  return line;
}

TAccessibleTextEdit AccessibleTextEdit(std::string_view before, std::string_view after) {
  // The common start, cut back to a character boundary of both texts (they agree up to there).
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  while (head > 0 && !(StartsChar(before, head) && StartsChar(after, head))) --head;
  std::size_t tail = 0;
  // Limits the common end to what the common start left, so the two never overlap: "aa" to "aaa"
  // gives head 2, room 0, and inserts "a" at 2.
  const std::size_t room = std::min(before.size(), after.size()) - head;
  while (tail < room && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && !(StartsChar(before, before.size() - tail) &&
                       StartsChar(after, after.size() - tail)))
    --tail;
  TAccessibleTextEdit edit;
  edit.Offset = AccessibleCharCount(before.substr(0, head));
  edit.Removed = std::string(before.substr(head, before.size() - tail - head));
  edit.Inserted = std::string(after.substr(head, after.size() - tail - head));
  return edit;
}
