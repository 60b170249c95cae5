#pragma once

// The text of a multi-line editor apart from its window: the paragraphs, the caret and the
// selection, the edits and their undo history. Positions are byte offsets into a paragraph's
// UTF-8 and always lie on the boundary of a whole user-perceived character, so that nothing
// here ever splits a UTF-8 sequence, a Hangul syllable or an emoji with its modifiers.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A place in the text: the paragraph and the byte offset within it.
struct TTextPos {
  std::int32_t Line = 0;
  std::int32_t Offset = 0;
  friend constexpr auto operator<=>(const TTextPos&, const TTextPos&) = default;
};

// What an edit changed, so that a view lays out again only those paragraphs: from Line on,
// RemovedLines paragraphs gave way to InsertedLines new ones (an edit inside one paragraph is
// Line, 1, 1).
struct TTextChange {
  std::int32_t Line = 0;
  std::int32_t RemovedLines = 0;
  std::int32_t InsertedLines = 0;
  friend constexpr bool operator==(const TTextChange&, const TTextChange&) = default;
};

// How an edit joins the undo history: typed characters in a row undo together, as do deletions
// with the same key in a row; everything else is a step of its own.
enum class TEditKind { Typing, DeleteBackward, DeleteForward, Other };

class TMemoText {
 public:
  TMemoText();

  // The paragraphs; there is always at least one (an empty text is one empty paragraph).
  std::int32_t LineCount() const { return static_cast<std::int32_t>(FLines.size()); }
  const std::string& Line(std::int32_t index) const {
    return FLines[static_cast<std::size_t>(index)];
  }
  const std::vector<std::string>& Lines() const { return FLines; }
  // The paragraphs joined with "\n" (none after the last).
  std::string Text() const;
  // Replaces everything: splits at "\n", "\r\n" or "\r", puts the caret at the start and clears
  // the undo history. Bytes that are not UTF-8 are kept as they are and count as one character
  // each.
  void SetText(std::string_view text);
  void SetLines(std::vector<std::string> lines);
  // The length in characters (a line break counts as one), which MaxLength limits.
  std::int64_t Length() const;

  // The caret and the other end of the selection; the selection is empty when they meet.
  TTextPos Caret() const { return FCaret; }
  TTextPos Anchor() const { return FAnchor; }
  bool HasSelection() const { return FCaret != FAnchor; }
  TTextPos SelBegin() const { return FCaret < FAnchor ? FCaret : FAnchor; }
  TTextPos SelEnd() const { return FCaret < FAnchor ? FAnchor : FCaret; }
  std::string SelectedText() const;
  // Moves the caret to p (clamped into the text and onto a character boundary, rounding down);
  // with extend the anchor stays, else it follows.
  void SetCaret(TTextPos p, bool extend = false);
  void Select(TTextPos anchor, TTextPos caret);
  void SelectAll();
  // Selects the word at p (letters, digits and '_', Hangul and other scripts' letters alike),
  // or the run of spaces or the one other character there.
  void SelectWordAt(TTextPos p);

  // Positions around p: the previous and next whole character (crossing line breaks), the
  // start of the previous word and the start of the next one (as Ctrl+Left/Right go), the start
  // and end of p's paragraph and of the text.
  TTextPos PrevChar(TTextPos p) const;
  TTextPos NextChar(TTextPos p) const;
  TTextPos PrevWord(TTextPos p) const;
  TTextPos NextWord(TTextPos p) const;
  TTextPos End() const;
  // p clamped into the text and rounded down onto a character boundary.
  TTextPos Clamp(TTextPos p) const;

  // Replaces the selection with text (line breaks as in SetText), cut to what MaxLength leaves
  // room for (never half a character), and leaves the caret after it. False when nothing
  // changed (an empty insert over an empty selection, or no room).
  bool Insert(std::string_view text, TEditKind kind = TEditKind::Other);
  // Deletes the selection, or else the whole character before (after) the caret. False when
  // there was nothing to delete.
  bool DeleteBackward();
  bool DeleteForward();
  bool DeleteSelection();

  // Undo and redo step through the history, restoring the text and the selection as they were
  // around each step. A new edit after an undo drops the steps that could be redone.
  bool CanUndo() const { return FUndoCount > 0; }
  bool CanRedo() const { return FUndoCount < FHistory.size(); }
  bool Undo();
  bool Redo();
  void ClearUndo();
  // Ends the current run of typing, so that the next typed character starts a new undo step
  // (the caret moved, the control lost the focus).
  void BreakTyping() { FMergeOpen = false; }

  // 0 for no limit.
  std::int64_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(std::int64_t v) { FMaxLength = v < 0 ? 0 : v; }

  // Called after every change of the text (not of the caret alone), with what changed.
  std::function<void(const TTextChange&)> OnChange;

 private:
  struct TStep {
    TTextPos At;           // where the replaced text began
    std::string Removed;   // what was there, line breaks as "\n"
    std::string Inserted;  // what replaced it
    TTextPos CaretBefore, AnchorBefore;
    TTextPos CaretAfter;
    // Where Inserted ends. CaretAfter lies past it when the text after the step joined the end
    // of Inserted into one character. Typing merges only here; keeping it saves a long run of
    // typing from scanning what it typed on each key.
    TTextPos InsertedEnd;
    TEditKind Kind = TEditKind::Other;
  };

  // Replaces [from, to), which holds removed, with text (already cut, line breaks as "\n"),
  // keeps FLength up to date and fills change with what changed; returns the position after the
  // inserted text. It calls no handler, so that the caller can set the caret first and then
  // report the change.
  TTextPos Replace(TTextPos from, TTextPos to, std::string_view removed, std::string_view text,
                   TTextChange& change);
  std::string Range(TTextPos from, TTextPos to) const;
  // Puts split lines (at least one, none holding a break) in place of the whole text, with the
  // caret at the start and no undo history.
  void ReplaceAll(std::vector<std::string> lines);
  // The one path of every edit: replaces [from, to), records the step, leaves the caret after
  // the inserted text and reports the change.
  bool Edit(TTextPos from, TTextPos to, std::string text, TEditKind kind);
  void Record(TStep step);
  void Changed(const TTextChange& change);

  std::vector<std::string> FLines{std::string()};
  TTextPos FCaret, FAnchor;
  std::vector<TStep> FHistory;
  std::size_t FUndoCount = 0;  // steps of FHistory that are done; those after it can be redone
  bool FMergeOpen = false;     // the last step may still take more typing of its kind
  std::int64_t FMaxLength = 0;
  std::int64_t FLength = 0;       // kept up to date, so MaxLength is checked without a scan
  std::size_t FHistoryBytes = 0;  // the text that FHistory stores, which its cap limits
};
