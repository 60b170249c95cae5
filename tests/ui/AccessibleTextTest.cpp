#include <gtest/gtest.h>

#include <string>

#include "ui/AccessibleText.h"

// Offsets count characters, so a Hangul syllable (three bytes) or an emoji (four) is one, and a
// byte that is not UTF-8 is one too.
TEST(AccessibleText, CountsAndOffsetsInCharacters) {
  struct Row {
    std::string Text;
    std::int64_t Count;
    std::int64_t Index;
    std::size_t Byte;
  };
  const Row rows[] = {
      {"", 0, 0, 0},         {"abc", 3, 2, 2},          {"한글 abc", 6, 2, 6},
      {"가\n나", 3, 2, 4},   {"a😀b", 3, 2, 5},          {"x\xff" "y", 3, 2, 2},
      {"한글", 2, 9, 6},  // past the end: clamped
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Text);
    EXPECT_EQ(AccessibleCharCount(r.Text), r.Count);
    EXPECT_EQ(AccessibleByteOffset(r.Text, r.Index), r.Byte);
  }
  EXPECT_EQ(AccessibleSubstring("이 컴포넌트는", 2, 6), "컴포넌트");
  EXPECT_EQ(AccessibleSubstring("이 컴포넌트는", 2, -1), "컴포넌트는");
  EXPECT_EQ(AccessibleSubstring("이 컴포넌트는", 5, 2), "");
}

TEST(AccessibleText, TheLineAroundAnOffset) {
  const std::string text = "가나\n\n다라마";  // lines [0, 2), [3, 3), [4, 7)
  struct Row {
    std::int64_t Offset, Start, End;
  };
  const Row rows[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 3, 3}, {4, 4, 7}, {7, 4, 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Offset);
    const TAccessibleLine line = AccessibleLineAt(text, r.Offset);
    EXPECT_EQ(line.Start, r.Start);
    EXPECT_EQ(line.End, r.End);
  }
}

// What an edit inserted and removed, at a character offset, never splitting a character even
// where two syllables share their first bytes (가 EA B0 80 and 각 EA B0 81).
TEST(AccessibleText, WhatAnEditChanged) {
  struct Row {
    std::string Before, After;
    TAccessibleTextEdit Edit;
  };
  const Row rows[] = {
      {"abc", "abXc", {2, "", "X"}},
      {"abc", "ac", {1, "b", ""}},
      {"가나", "각나", {0, "가", "각"}},
      {"한글", "한국어 글", {1, "", "국어 "}},
      {"같음", "같음", {2, "", ""}},
      {"", "새 줄\n", {0, "", "새 줄\n"}},
      {"aaa", "aa", {2, "a", ""}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Before + " -> " + r.After);
    EXPECT_EQ(AccessibleTextEdit(r.Before, r.After), r.Edit);
  }
}
