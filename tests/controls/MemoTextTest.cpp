/*
 * Tests TMemoText, the memo's text model, with no window involved: edits, character counts,
 * position clamping, undo grouping, change reports, moves by word and word selection. Load turns a
 * marked string ('|' for the caret, '^' for the anchor) into text and a selection, and Show prints
 * the model back in the same notation, so most cases are a before string and an after string.
 * After edits, the Length the model keeps up to date is compared with a count made by a freshly
 * loaded model. Offsets are byte offsets within a paragraph.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/MemoText.h"
#include "core/TextBoundaries.h"

// Shown by GoogleTest in a failure's message.
void PrintTo(const TTextChange& c, std::ostream* os) {
  *os << "{" << c.Line << ", " << c.RemovedLines << ", " << c.InsertedLines << "}";
}
void PrintTo(const TTextPos& p, std::ostream* os) {
  *os << "{" << p.Line << ", " << p.Offset << "}";
}

namespace {

// Texts in these tests are written with the caret as '|' and, where there is a selection, its
// anchor as '^'; line breaks are "\n". Neither marker occurs in the texts themselves.
void Load(TMemoText& m, std::string_view marked) {
  std::string text;
  TTextPos pos, caret, anchor;
  bool hasAnchor = false;
  // pos counts the bytes of each paragraph. Markers do not advance it, so a marker records the
  // offset of the next text byte.
  for (char c : marked) {
    if (c == '|') {
      caret = pos;
    } else if (c == '^') {
      anchor = pos;
      hasAnchor = true;
    } else {
      text += c;
      if (c == '\n') {
        ++pos.Line;
        pos.Offset = 0;
      } else {
        ++pos.Offset;
      }
    }
  }
  // The text is set before the selection so that the positions refer to the loaded text. With no
  // '^', anchor and caret are the same, which means no selection.
  m.SetText(text);
  m.Select(hasAnchor ? anchor : caret, caret);
}

std::string Show(const TMemoText& m) {
  std::string out;
  for (std::int32_t line = 0; line < m.LineCount(); ++line) {
    if (line > 0) out += '\n';
    const std::string& s = m.Line(line);
    // The loop runs to size inclusive so that a marker at a paragraph's end is printed. '^' is
    // printed only when there is a selection, so a bare caret never shows it.
    for (std::size_t i = 0; i <= s.size(); ++i) {
      const TTextPos here{line, static_cast<std::int32_t>(i)};
      if (here == m.Anchor() && m.HasSelection()) out += '^';
      if (here == m.Caret()) out += '|';
      if (i < s.size()) out += s[i];
    }
  }
  return out;
}

// The length a model counts from scratch for the same text, against which the one that every
// edit keeps up to date is checked.
std::int64_t FreshLength(const TMemoText& m) {
  TMemoText fresh;
  fresh.SetText(m.Text());
  return fresh.Length();
}

enum class TOp { Insert, Backspace, Delete };

// Returns the model's report of whether the text changed. An Insert here is always a Typing edit.
bool Apply(TMemoText& m, TOp op, std::string_view text = {}) {
  switch (op) {
    case TOp::Insert:
      return m.Insert(text, TEditKind::Typing);
    case TOp::Backspace:
      return m.DeleteBackward();
    case TOp::Delete:
      return m.DeleteForward();
  }
  return false;
}

}  // namespace

TEST(MemoText, EditsGiveTextAndCaret) {
  struct Row {
    const char* what;
    const char* before;
    TOp op;
    const char* text;
    // A maxLength of 0 sets no limit.
    std::int64_t maxLength;
    const char* after;
    bool changed;
  };
  // Lengths count characters. In "MaxLength counts CR LF as one", a, b, the break and c make 4, so
  // d is cut. In "counts the selection as room", removing "bc" leaves 1 character under a limit of
  // 3, so "xy" fits. In "under what stays", "ab" alone already passes a limit of 1, so nothing
  // changes and the selection stays.
  const Row rows[] = {
      {"insert", "ab|c", TOp::Insert, "xy", 0, "abxy|c", true},
      {"insert with each kind of line break", "a|b", TOp::Insert, "1\r\n2\r3\n4", 0,
       "a1\n2\n3\n4|b", true},
      {"insert over a selection", "a^bc|d", TOp::Insert, "X", 0, "aX|d", true},
      {"insert over a selection made backwards", "a|bc^d", TOp::Insert, "X", 0, "aX|d", true},
      {"insert over a selection of three lines", "a^b\nc\nd|e", TOp::Insert, "X\nY", 0, "aX\nY|e",
       true},
      {"nothing over an empty selection", "ab|", TOp::Insert, "", 0, "ab|", false},
      {"nothing over a selection deletes it", "a^b|", TOp::Insert, "", 0, "a|", true},
      {"invalid bytes are kept", "a|", TOp::Insert, "\xFF\xFE", 0, "a\xFF\xFE|", true},
      {"a base before a lone mark takes it, caret after both", "|\u0301", TOp::Insert, "e", 0,
       "e\u0301|", true},
      {"backspace over a Hangul syllable", "한글|", TOp::Backspace, "", 0, "한|", true},
      {"backspace over a skin-toned emoji", "a\U0001F44D\U0001F3FD|", TOp::Backspace, "", 0, "a|",
       true},
      {"backspace over a ZWJ family", "x\U0001F468\u200D\U0001F469\u200D\U0001F467|",
       TOp::Backspace, "", 0, "x|", true},
      {"backspace over a flag", "\U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5|", TOp::Backspace, "", 0,
       "\U0001F1F0\U0001F1F7|", true},
      {"backspace over a base and its mark", "ae\u0301|", TOp::Backspace, "", 0, "a|", true},
      {"backspace over an invalid byte", "a\xFF|", TOp::Backspace, "", 0, "a|", true},
      {"backspace joins a paragraph to the one before", "a\n|b", TOp::Backspace, "", 0, "a|b",
       true},
      {"backspace at the start", "|ab", TOp::Backspace, "", 0, "|ab", false},
      {"backspace deletes a multi-line selection", "ab^c\nde\nf|g", TOp::Backspace, "", 0, "ab|g",
       true},
      {"delete a Hangul syllable", "|한글", TOp::Delete, "", 0, "|글", true},
      {"delete a skin-toned emoji", "|\U0001F44D\U0001F3FDb", TOp::Delete, "", 0, "|b", true},
      {"delete a ZWJ family", "|\U0001F468\u200D\U0001F469\u200D\U0001F467x", TOp::Delete, "", 0,
       "|x", true},
      {"delete a flag", "|\U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5", TOp::Delete, "", 0,
       "|\U0001F1EF\U0001F1F5", true},
      {"delete one stray byte", "|\x80\x80", TOp::Delete, "", 0, "|\x80", true},
      {"delete joins the next paragraph", "a|\nb", TOp::Delete, "", 0, "a|b", true},
      {"delete at the end", "ab|", TOp::Delete, "", 0, "ab|", false},
      {"delete a selection", "^ab|c", TOp::Delete, "", 0, "|c", true},
      {"an indicator before three pairs them anew", "|\U0001F1F0\U0001F1F7\U0001F1EF", TOp::Insert,
       "\U0001F1F5", 0, "\U0001F1F5\U0001F1F0|\U0001F1F7\U0001F1EF", true},
      {"a byte that completes a sequence cut short", "\xE2\x82|c", TOp::Insert, "\x80", 0,
       "\xE2\x82\x80|c", true},
      {"a deletion that joins the bytes of a sequence", "\xE2|a\x82\x80", TOp::Delete, "", 0,
       "\xE2\x82\x80|", true},
      {"MaxLength cuts an insert", "abc|", TOp::Insert, "defg", 5, "abcde|", true},
      {"MaxLength counts syllables, not bytes", "a|", TOp::Insert, "한글", 2, "a한|", true},
      {"MaxLength keeps an emoji whole", "a|", TOp::Insert, "\U0001F44D\U0001F3FDb", 2,
       "a\U0001F44D\U0001F3FD|", true},
      {"MaxLength counts CR LF as one", "ab|", TOp::Insert, "\r\ncd", 4, "ab\nc|", true},
      {"MaxLength counts the selection as room", "a^bc|", TOp::Insert, "xyz", 3, "axy|", true},
      {"MaxLength reached", "ab|", TOp::Insert, "c", 2, "ab|", false},
      {"MaxLength under what stays of the text", "ab^c|", TOp::Insert, "x", 1, "ab^c|", false},
      {"MaxLength leaves room once the selection goes", "a^bcd|", TOp::Insert, "xy", 2, "ax|",
       true},
  };
  // Each row starts a new model, so no undo history carries over from one row to the next.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TMemoText m;
    Load(m, r.before);
    m.SetMaxLength(r.maxLength);
    EXPECT_EQ(Apply(m, r.op, r.text), r.changed);
    EXPECT_EQ(Show(m), r.after);
    // Each edit must leave the model's running Length equal to a count from scratch.
    EXPECT_EQ(m.Length(), FreshLength(m));
  }
}

TEST(MemoText, CountsCharactersWithALineBreakAsOne) {
  TMemoText m;
  // The text holds a CR LF, a bare CR, an emoji with a skin tone, a flag, an e with a combining
  // mark and an invalid byte.
  m.SetText("한글\r\n\U0001F44D\U0001F3FD\U0001F1F0\U0001F1F7\re\u0301\xFF");
  EXPECT_EQ(m.LineCount(), 3);
  EXPECT_EQ(m.Text(), "한글\n\U0001F44D\U0001F3FD\U0001F1F0\U0001F1F7\ne\u0301\xFF");
  // Per paragraph this is 2 syllables, the break, emoji plus flag, the break, e with its mark plus
  // the invalid byte.
  EXPECT_EQ(m.Length(), 2 + 1 + 2 + 1 + 2);
  // A CR LF inside one element splits it, giving three paragraphs and 6 characters: a, b, break,
  // c, break, d.
  m.SetLines({"ab", "c\r\nd"});
  EXPECT_EQ(m.LineCount(), 3);
  EXPECT_EQ(m.Length(), 6);
  // An empty list still leaves one empty paragraph.
  m.SetLines({});
  EXPECT_EQ(m.LineCount(), 1);
  EXPECT_EQ(m.Length(), 0);
}

TEST(MemoText, ClampsPositionsOntoCharacterBoundaries) {
  TMemoText m;
  m.SetText("a한\nxy");
  EXPECT_EQ(m.Clamp({0, 2}), (TTextPos{0, 1}));  // inside 한, rounded down
  // "a한" is 1 + 3 = 4 bytes, so an offset past the end becomes 4. A paragraph index past the last
  // becomes the last (5 becomes 1), and negative values become 0.
  EXPECT_EQ(m.Clamp({0, 99}), (TTextPos{0, 4}));
  EXPECT_EQ(m.Clamp({5, 1}), (TTextPos{1, 1}));
  EXPECT_EQ(m.Clamp({-1, -1}), (TTextPos{0, 0}));
  m.SetCaret({0, 3}, false);
  EXPECT_EQ(m.Caret(), (TTextPos{0, 1}));
  // Stepping forward from a paragraph's end goes to the next paragraph's start. Stepping back from
  // that start returns to the end.
  EXPECT_EQ(m.NextChar({0, 4}), (TTextPos{1, 0}));
  EXPECT_EQ(m.PrevChar({1, 0}), (TTextPos{0, 4}));
  EXPECT_EQ(m.NextChar(m.End()), m.End());
  // With true, the caret moves and the anchor stays at (0, 1), so the selection runs from just
  // before 한 to the end.
  m.SetCaret({1, 2}, true);
  EXPECT_EQ(m.SelectedText(), "한\nxy");
}

TEST(MemoText, UndoAndRedo) {
  TMemoText m;
  // Typing in a row is one step.
  Load(m, "|");
  for (const char* c : {"a", "b", "c"}) m.Insert(c, TEditKind::Typing);
  EXPECT_TRUE(m.Undo());
  EXPECT_EQ(Show(m), "|");
  EXPECT_FALSE(m.CanUndo());
  EXPECT_TRUE(m.Redo());
  EXPECT_EQ(Show(m), "abc|");

  // Typing elsewhere starts a step; so does typing after BreakTyping where the caret stays.
  Load(m, "|");
  m.Insert("a", TEditKind::Typing);
  m.Insert("b", TEditKind::Typing);
  m.SetCaret({0, 0});
  m.BreakTyping();
  m.Insert("c", TEditKind::Typing);
  m.Insert("d", TEditKind::Typing);
  m.BreakTyping();
  m.Insert("e", TEditKind::Typing);
  EXPECT_EQ(Show(m), "cde|ab");
  m.Undo();
  EXPECT_EQ(Show(m), "cd|ab");
  m.Undo();
  EXPECT_EQ(Show(m), "|ab");
  m.Undo();
  EXPECT_EQ(Show(m), "|");

  // Typing over a selection, then on: one step that gives the selection back.
  Load(m, "^xy|z");
  m.Insert("a", TEditKind::Typing);
  m.Insert("b", TEditKind::Typing);
  m.Undo();
  EXPECT_EQ(Show(m), "^xy|z");
  // Redo puts the caret after the step.
  m.Redo();
  EXPECT_EQ(Show(m), "ab|z");

  // Typing, then typing over a selection that starts where it ended: one step.
  Load(m, "|yz");
  m.Insert("a", TEditKind::Typing);
  m.Select({0, 1}, {0, 2});
  m.Insert("b", TEditKind::Typing);
  EXPECT_EQ(Show(m), "ab|z");
  m.Undo();
  EXPECT_EQ(Show(m), "|yz");

  // But when both removed a selection, the second is a step of its own.
  Load(m, "^x|yz");
  m.Insert("a", TEditKind::Typing);
  m.Select({0, 1}, {0, 2});
  m.Insert("b", TEditKind::Typing);
  EXPECT_EQ(Show(m), "ab|z");
  m.Undo();
  EXPECT_EQ(Show(m), "a^y|z");

  // Backspaces in a row are one step, deletes in a row another, and typing a third.
  Load(m, "ab|cd");
  m.DeleteBackward();
  m.DeleteBackward();
  m.DeleteForward();
  m.DeleteForward();
  m.Insert("x", TEditKind::Typing);
  EXPECT_EQ(Show(m), "x|");
  m.Undo();
  EXPECT_EQ(Show(m), "|");
  m.Undo();
  EXPECT_EQ(Show(m), "|cd");
  m.Undo();
  EXPECT_EQ(Show(m), "ab|cd");
  EXPECT_FALSE(m.Undo());

  // Deletions apart are steps apart, even with no BreakTyping between them.
  Load(m, "abc|defg");
  m.DeleteBackward();
  m.SetCaret({0, 4});
  m.DeleteBackward();
  m.DeleteForward();
  m.SetCaret({0, 1});
  m.DeleteForward();
  // The trace: backspace at 3 removes c, giving "ab|defg". The caret moves to 4 ("abde|fg"),
  // backspace removes e, and delete removes f, giving "abd|g". The caret moves to 1 and delete
  // removes b. That makes four steps.
  EXPECT_EQ(Show(m), "a|dg");
  m.Undo();
  EXPECT_EQ(Show(m), "a|bdg");
  m.Undo();
  EXPECT_EQ(Show(m), "abd|fg");
  m.Undo();
  EXPECT_EQ(Show(m), "abde|fg");
  m.Undo();
  EXPECT_EQ(Show(m), "abc|defg");

  // Edits of kind Other are a step each, and a new edit after an undo drops the redo.
  Load(m, "|");
  m.Insert("a");
  m.Insert("b");
  m.Undo();
  // A new edit after an undo leaves nothing to redo, so the single undo below removes "c" and
  // leaves "a".
  m.Insert("c");
  EXPECT_FALSE(m.CanRedo());
  EXPECT_FALSE(m.Redo());
  m.Undo();
  EXPECT_EQ(Show(m), "a|");

  // Typing before a lone mark takes it into the character, and the next key, typed after
  // both, starts a step of its own.
  Load(m, "|\u0301");
  m.Insert("e", TEditKind::Typing);
  m.Insert("x", TEditKind::Typing);
  EXPECT_EQ(Show(m), "e\u0301x|");
  m.Undo();
  EXPECT_EQ(Show(m), "e\u0301|");
  m.Undo();
  EXPECT_EQ(Show(m), "|\u0301");

  // A multi-line paste over a selection undoes in one step.
  Load(m, "a^b|c");
  m.Insert("1\r\n2\n3");
  EXPECT_EQ(Show(m), "a1\n2\n3|c");
  m.Undo();
  EXPECT_EQ(Show(m), "a^b|c");
  // Undoing a multi-line paste must also bring the running Length back in line with a count from
  // scratch.
  EXPECT_EQ(m.Length(), FreshLength(m));
}

TEST(MemoText, TypingAfterARedoStartsAStep) {
  TMemoText m;
  Load(m, "|");
  m.Insert("a", TEditKind::Typing);
  m.Insert("b", TEditKind::Typing);
  m.Undo();
  m.Redo();
  // "c" is typed straight after the redo of "ab", yet the undo below removes only "c".
  m.Insert("c", TEditKind::Typing);
  m.Undo();
  EXPECT_EQ(Show(m), "ab|");
}

// Random edits of text full of characters that join (marks, jamo, indicators, joiners, CR LF)
// (also bytes that complete a sequence cut short) keep the length equal to a count from scratch
// and the caret and the anchor on character boundaries, never let an insert pass MaxLength, and
// undo all the way back to the start and redo all the way forward again.
TEST(MemoText, StaysConsistentThroughRandomEdits) {
  const char* const pieces[] = {"a",          " ",        "한",         "\u1100",     "\u1161",
                                "\u11A8",     "\u0301",   "\U0001F1F0", "\U0001F3FD", "\u200D",
                                "\U0001F44D", "\n",       "\r\n",       "\r",         "\xFF",
                                "\x80",       "e\u0301x", ".,",         "\xE2\x82",   "ab\ncd"};
  // A fixed seed makes every run repeat the same edit sequence. The result drops the state's low 8
  // bits before the modulo.
  std::uint32_t seed = 12345;
  auto random = [&](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  // Picks a random paragraph and any byte offset up to its end. The offset may fall inside a
  // character, so the boundary checks below also cover such positions.
  auto somewhere = [&](const TMemoText& m) {
    const auto line = static_cast<std::int32_t>(random(static_cast<std::uint32_t>(m.LineCount())));
    const auto size = static_cast<std::uint32_t>(m.Line(line).size());
    return TTextPos{line, static_cast<std::int32_t>(random(size + 1))};
  };
  TMemoText m;
  for (int i = 0; i < 900; ++i) {
    SCOPED_TRACE(i);
    // From step 600 on, a limit 20 characters above the current length is in force.
    if (i == 600) m.SetMaxLength(m.Length() + 20);
    const TTextPos caret = somewhere(m);
    m.Select(random(3) == 0 ? somewhere(m) : caret, caret);
    // 0–1 inserts as Typing, 2–3 inserts as Other, 4 is a backspace, 5 a delete, 6 an undo and 7 a
    // redo.
    const std::uint32_t op = random(8);
    if (op < 4) {
      const std::int64_t before = m.Length();
      const auto kind = op < 2 ? TEditKind::Typing : TEditKind::Other;
      m.Insert(pieces[random(std::size(pieces))], kind);
      // The limit is checked only when the text was within it before the insert.
      if (m.MaxLength() > 0 && before <= m.MaxLength()) {
        ASSERT_LE(m.Length(), m.MaxLength());
      }
    } else if (op == 4) {
      m.DeleteBackward();
    } else if (op == 5) {
      m.DeleteForward();
    } else if (op == 6) {
      m.Undo();
    } else {
      m.Redo();
    }
    ASSERT_EQ(m.Length(), FreshLength(m));
    for (const TTextPos p : {m.Caret(), m.Anchor()}) {
      ASSERT_TRUE(IsCharBoundary(m.Line(p.Line), static_cast<std::size_t>(p.Offset)));
    }
  }
  while (m.Redo()) ASSERT_EQ(m.Length(), FreshLength(m));
  const std::string last = m.Text();
  while (m.Undo()) ASSERT_EQ(m.Length(), FreshLength(m));
  EXPECT_EQ(m.Text(), "");
  while (m.Redo()) ASSERT_EQ(m.Length(), FreshLength(m));
  EXPECT_EQ(m.Text(), last);
}

TEST(MemoText, HistoryDropsItsOldestSteps) {
  TMemoText m;
  // Each Other insert is its own step. Only 1000 steps can be undone, so the first "x" stays.
  for (int i = 0; i < 1001; ++i) m.Insert("x");
  int undone = 0;
  while (m.Undo()) ++undone;
  EXPECT_EQ(undone, 1000);
  EXPECT_EQ(m.Text(), "x");

  // Seventeen steps of 1 MiB each pass the 16 MiB that the history keeps by one.
  m.SetText("");
  // Each insert is 1u << 20 = 1,048,576 bytes. After every step that can be undone, the 'a' insert
  // remains because it was dropped from the history.
  for (char c = 'a'; c < 'a' + 17; ++c) m.Insert(std::string(1u << 20, c));
  while (m.Undo()) {
  }
  EXPECT_EQ(m.Text(), std::string(1u << 20, 'a'));
}

TEST(MemoText, ReportsWhatEachEditChanged) {
  struct Row {
    const char* what;
    const char* before;
    TOp op;
    const char* text;
    // The fields of TTextChange are {Line, RemovedLines, InsertedLines}. For example, a three-line
    // paste into paragraph 1 replaces 1 paragraph with 3, and its undo reports the reverse, {1, 3,
    // 1}.
    TTextChange change, undone;
  };
  const Row rows[] = {
      {"inside one paragraph", "a\nb|\nc", TOp::Insert, "x", {1, 1, 1}, {1, 1, 1}},
      {"a paste of three lines", "a\nb|\nc", TOp::Insert, "1\n2\n3", {1, 1, 3}, {1, 3, 1}},
      {"a join of two lines", "a\n|b", TOp::Backspace, "", {0, 2, 1}, {0, 1, 2}},
      {"a selection over three lines", "a^b\nc\nd|e\nf", TOp::Delete, "", {0, 3, 1}, {0, 1, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TMemoText m;
    Load(m, r.before);
    std::vector<TTextChange> seen;
    std::vector<TTextPos> carets;
    // The handler records the caret when it runs, which shows whether the caret has already moved
    // by the time the report is made.
    m.OnChange = [&](const TTextChange& c) {
      seen.push_back(c);
      carets.push_back(m.Caret());
    };
    ASSERT_TRUE(Apply(m, r.op, r.text));
    const TTextPos caretAfter = m.Caret();
    // Moving the caret away first means that carets[1] matching the caret after Undo proves that
    // the undo placed the caret before it reported.
    m.SetCaret({0, 0});
    m.Undo();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], r.change);
    EXPECT_EQ(seen[1], r.undone);
    // The caret is in place when the handler runs.
    EXPECT_EQ(carets[0], caretAfter);
    EXPECT_EQ(carets[1], m.Caret());
  }
}

TEST(MemoText, ReportsReplacedText) {
  TMemoText m;
  m.SetText("a\nb");
  std::vector<TTextChange> seen;
  m.OnChange = [&](const TTextChange& c) { seen.push_back(c); };
  // Replacing all the text is reported as one change, from paragraph 0, removing the old 2
  // paragraphs and inserting 3. The SetCaret call below adds no report.
  m.SetText("x\ny\nz");
  m.SetCaret({1, 1});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (TTextChange{0, 2, 3}));
}

TEST(MemoText, MovesByWords) {
  struct Row {
    const char* what;
    const char* before;
    bool forward;
    const char* after;
  };
  // Forward, the move passes the run at the caret (a word, or a run of punctuation) and then any
  // spaces after it. Backward, it passes spaces first and then one run. A paragraph break counts
  // as one stop. Hangul, '_' and digits join a Latin word's run.
  const Row rows[] = {
      {"over a word to punctuation", "|Hello, 세계_1  foo", true, "Hello|, 세계_1  foo"},
      {"over punctuation and spaces", "Hello|, 세계_1  foo", true, "Hello, |세계_1  foo"},
      {"Hangul, '_' and digits are one word", "Hello, |세계_1  foo", true, "Hello, 세계_1  |foo"},
      {"a run of punctuation at once", "a|...b", true, "a...|b"},
      {"from spaces to the next word", "a | b", true, "a  |b"},
      {"Hangul then CJK punctuation", "|한국어(韓國語)", true, "한국어|(韓國語)"},
      {"from a paragraph's end to the next one", "ab|\ncd", true, "ab\n|cd"},
      {"at the end of the text", "ab|", true, "ab|"},
      {"back to the word's start", "Hello, 세계|", false, "Hello, |세계"},
      {"back over spaces and punctuation", "Hello, |세계", false, "Hello|, 세계"},
      {"back over a word with a mark", "x café|", false, "x |café"},
      {"back over punctuation", "한국어(韓國語)|", false, "한국어(韓國語|)"},
      {"back over an emoji", "a \U0001F44D\U0001F3FD|", false, "a |\U0001F44D\U0001F3FD"},
      {"from a paragraph's start to the one before", "ab\n|cd", false, "ab|\ncd"},
      {"at the start of the text", "|ab", false, "|ab"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TMemoText m;
    Load(m, r.before);
    m.SetCaret(r.forward ? m.NextWord(m.Caret()) : m.PrevWord(m.Caret()));
    EXPECT_EQ(Show(m), r.after);
  }
}

TEST(MemoText, SelectsTheWordAtAPosition) {
  struct Row {
    const char* what;
    const char* at;
    const char* selected;
  };
  // A word, a run of spaces, or a single punctuation character is selected. At a boundary the
  // character after the caret is taken, except at a paragraph's end, where the word before is
  // taken. In an empty paragraph nothing is selected.
  const Row rows[] = {
      {"a Hangul word with '_' and a digit", "Hello, 세|계_1 foo", "Hello, ^세계_1| foo"},
      {"a Latin word", "He|llo, x", "^Hello|, x"},
      {"one punctuation character of a run", "a.|..b", "a.^.|.b"},
      {"a run of spaces", "a |  b", "a^   |b"},
      {"the word that ends at a paragraph's end", "foo bar|", "foo ^bar|"},
      {"one flag of two", "x\U0001F1F0\U0001F1F7|\U0001F1EF\U0001F1F5",
       "x\U0001F1F0\U0001F1F7^\U0001F1EF\U0001F1F5|"},
      {"a CJK word up to its bracket", "「漢|字」", "「^漢字|」"},
      {"an empty paragraph", "a\n|\nb", "a\n|\nb"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TMemoText m;
    Load(m, r.at);
    m.SelectWordAt(m.Caret());
    EXPECT_EQ(Show(m), r.selected);
  }
}
