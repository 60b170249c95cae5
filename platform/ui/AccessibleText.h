#pragma once

// The rules of accessible text that every provider needs the same: counting in characters over
// UTF-8, the line around an offset, and what one content replaced in another.

#include <cstdint>
#include <string>
#include <string_view>

// The number of characters (code points; a byte that is not UTF-8 counts as one).
std::int64_t AccessibleCharCount(std::string_view text);
// The byte offset of character index, clamped to the text.
std::size_t AccessibleByteOffset(std::string_view text, std::int64_t index);
// The characters [from, to) of text (to < 0: to the end).
std::string AccessibleSubstring(std::string_view text, std::int64_t from, std::int64_t to);

// The line holding the character at offset: [Start, End) without its "\n"; an offset at the
// very end belongs to the last line.
struct TAccessibleLine {
  std::int64_t Start = 0;
  std::int64_t End = 0;
};
TAccessibleLine AccessibleLineAt(std::string_view text, std::int64_t offset);

// What turned before into after, as one replacement at Offset: Removed characters of before gave
// way to Inserted characters of after (the longest common start and end are kept).
struct TAccessibleTextEdit {
  std::int64_t Offset = 0;
  std::string Removed;
  std::string Inserted;
  bool operator==(const TAccessibleTextEdit&) const = default;
};
TAccessibleTextEdit AccessibleTextEdit(std::string_view before, std::string_view after);
