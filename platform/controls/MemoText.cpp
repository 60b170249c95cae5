#include "MemoText.h"

#include <algorithm>
#include <utility>

#include "core/TextBoundaries.h"
#include "core/Utf8.h"

namespace {

// The history keeps at most this many steps and this much removed and inserted text, dropping
// the oldest steps first; the newest step stays however large it is.
constexpr std::size_t kMaxUndoSteps = 1000;
constexpr std::size_t kMaxUndoBytes = 16u << 20;

// The number of characters in a text, a line break counting as one (TextBoundaries makes "\n"
// a character of its own).
std::int64_t CountMemoChars(std::string_view text) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    // Two ASCII characters are two characters unless they are CR LF; counting those here
    // keeps long texts from a call per byte.
    const auto c = static_cast<unsigned char>(text[i]);
    const auto d = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0x80;
    i = c < 0x80 && d < 0x80 && !(c == '\r' && d == '\n') ? i + 1 : NextCharBoundary(text, i);
  }
  return n;
}

// The text with every "\r\n" and lone "\r" made "\n".
std::string NormalizeBreaks(std::string_view text) {
  if (text.find('\r') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

// The position after text placed at at.
TTextPos PosAfter(TTextPos at, std::string_view text) {
  const std::size_t lastBreak = text.rfind('\n');
  if (lastBreak == std::string_view::npos) {
    return {at.Line, at.Offset + static_cast<std::int32_t>(text.size())};
  }
  const auto breaks = std::count(text.begin(), text.end(), '\n');
  return {at.Line + static_cast<std::int32_t>(breaks),
          static_cast<std::int32_t>(text.size() - lastBreak - 1)};
}

bool EndsWithIndicator(std::string_view line, std::size_t end) {
  if (end < 4) return false;
  const TUtf8Char c = DecodeUtf8Char(line.substr(end - 4, 4));
  return c.Valid && c.Length == 4 && c.Code >= 0x1F1E6 && c.Code <= 0x1F1FF;
}

// How much the length changes when removed, which lies between offset from of one paragraph
// and offset to of another, gives way to text. Only characters near the edit can change, so the
// count covers a window around it in place of whole paragraphs. Before from, the window starts
// at a boundary that no edit at from can move: one character back at least, and at least four
// bytes back, as the bytes of a sequence cut short there could be completed by continuation
// bytes at from. After to, it ends at a boundary at least three bytes on, as stray continuation
// bytes there could complete a sequence before them, and past any regional indicators, which
// could pair up anew all along their run.
std::int64_t LengthChange(std::string_view firstLine, std::size_t from, std::string_view lastLine,
                          std::size_t to, std::string_view removed, std::string_view text) {
  std::size_t before = from;
  do {
    before = PrevCharBoundary(firstLine, before);
  } while (before > 0 && from - before < 4);
  std::size_t after = to;
  do {
    after = NextCharBoundary(lastLine, after);
  } while (after < lastLine.size() && (after - to < 3 || EndsWithIndicator(lastLine, after)));
  const std::string_view head = firstLine.substr(before, from - before);
  const std::string_view tail = lastLine.substr(to, after - to);
  auto count = [&](std::string_view middle) {
    std::string local;
    local.reserve(head.size() + middle.size() + tail.size());
    local.append(head).append(middle).append(tail);
    return CountMemoChars(local);
  };
  return count(text) - count(removed);
}

std::size_t StepBytes(const std::string& removed, const std::string& inserted) {
  return removed.size() + inserted.size();
}

TCharClass ClassBefore(std::string_view line, std::size_t offset) {
  return CharClassAt(line, PrevCharBoundary(line, offset));
}

}  // namespace

TMemoText::TMemoText() = default;

std::string TMemoText::Text() const {
  std::size_t size = FLines.size() - 1;
  for (const std::string& line : FLines) size += line.size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    if (i > 0) text += '\n';
    text += FLines[i];
  }
  return text;
}

void TMemoText::SetText(std::string_view text) {
  const std::string normal = NormalizeBreaks(text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t brk = normal.find('\n', start);
    lines.emplace_back(normal, start, brk == std::string::npos ? std::string::npos : brk - start);
    if (brk == std::string::npos) break;
    start = brk + 1;
  }
  ReplaceAll(std::move(lines));
}

void TMemoText::ReplaceAll(std::vector<std::string> lines) {
  const TTextChange change{0, LineCount(), static_cast<std::int32_t>(lines.size())};
  FLines = std::move(lines);
  FLength = static_cast<std::int64_t>(FLines.size()) - 1;
  for (const std::string& line : FLines) FLength += CountMemoChars(line);
  FCaret = FAnchor = TTextPos{};
  ClearUndo();
  Changed(change);
}

void TMemoText::SetLines(std::vector<std::string> lines) {
  const bool breaks = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
  });
  if (lines.empty() || breaks) {
    // Breaks inside an item split it, as they would in SetText.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += '\n';
      text += lines[i];
    }
    SetText(text);
    return;
  }
  ReplaceAll(std::move(lines));
}

std::int64_t TMemoText::Length() const { return FLength; }

std::string TMemoText::SelectedText() const { return Range(SelBegin(), SelEnd()); }

void TMemoText::SetCaret(TTextPos p, bool extend) {
  FCaret = Clamp(p);
  if (!extend) FAnchor = FCaret;
}

void TMemoText::Select(TTextPos anchor, TTextPos caret) {
  FAnchor = Clamp(anchor);
  FCaret = Clamp(caret);
}

void TMemoText::SelectAll() { Select(TTextPos{}, End()); }

void TMemoText::SelectWordAt(TTextPos p) {
  p = Clamp(p);
  const std::string& line = Line(p.Line);
  if (line.empty()) {
    FCaret = FAnchor = p;
    return;
  }
  // At the end of a paragraph the word is the one that ends there.
  const std::size_t at = static_cast<std::size_t>(p.Offset) < line.size()
                             ? p.Offset
                             : PrevCharBoundary(line, p.Offset);
  const TCharClass cls = CharClassAt(line, at);
  std::size_t begin = at;
  std::size_t end = NextCharBoundary(line, at);
  if (cls != TCharClass::Other) {
    while (begin > 0 && ClassBefore(line, begin) == cls) begin = PrevCharBoundary(line, begin);
    while (end < line.size() && CharClassAt(line, end) == cls) end = NextCharBoundary(line, end);
  }
  FAnchor = {p.Line, static_cast<std::int32_t>(begin)};
  FCaret = {p.Line, static_cast<std::int32_t>(end)};
}

TTextPos TMemoText::PrevChar(TTextPos p) const {
  p = Clamp(p);
  if (p.Offset > 0) {
    return {p.Line, static_cast<std::int32_t>(PrevCharBoundary(Line(p.Line), p.Offset))};
  }
  if (p.Line > 0) return {p.Line - 1, static_cast<std::int32_t>(Line(p.Line - 1).size())};
  return p;
}

TTextPos TMemoText::NextChar(TTextPos p) const {
  p = Clamp(p);
  const std::string& line = Line(p.Line);
  if (static_cast<std::size_t>(p.Offset) < line.size()) {
    return {p.Line, static_cast<std::int32_t>(NextCharBoundary(line, p.Offset))};
  }
  if (p.Line + 1 < LineCount()) return {p.Line + 1, 0};
  return p;
}

// Ctrl+Left: back over spaces, then over the run of one class before them; at the start of a
// paragraph, to the end of the one before.
TTextPos TMemoText::PrevWord(TTextPos p) const {
  p = Clamp(p);
  if (p.Offset == 0) return PrevChar(p);
  const std::string& line = Line(p.Line);
  std::size_t at = p.Offset;
  while (at > 0 && ClassBefore(line, at) == TCharClass::Space) at = PrevCharBoundary(line, at);
  if (at > 0) {
    const TCharClass cls = ClassBefore(line, at);
    while (at > 0 && ClassBefore(line, at) == cls) at = PrevCharBoundary(line, at);
  }
  return {p.Line, static_cast<std::int32_t>(at)};
}

// Ctrl+Right: over the run of one class at p, then over the spaces after it; at the end of a
// paragraph, to the start of the next.
TTextPos TMemoText::NextWord(TTextPos p) const {
  p = Clamp(p);
  const std::string& line = Line(p.Line);
  if (static_cast<std::size_t>(p.Offset) >= line.size()) return NextChar(p);
  std::size_t at = p.Offset;
  const TCharClass cls = CharClassAt(line, at);
  if (cls != TCharClass::Space) {
    while (at < line.size() && CharClassAt(line, at) == cls) at = NextCharBoundary(line, at);
  }
  while (at < line.size() && CharClassAt(line, at) == TCharClass::Space) {
    at = NextCharBoundary(line, at);
  }
  return {p.Line, static_cast<std::int32_t>(at)};
}

TTextPos TMemoText::End() const {
  return {LineCount() - 1, static_cast<std::int32_t>(FLines.back().size())};
}

TTextPos TMemoText::Clamp(TTextPos p) const {
  p.Line = std::clamp(p.Line, 0, LineCount() - 1);
  const std::string& line = Line(p.Line);
  p.Offset = std::clamp(p.Offset, 0, static_cast<std::int32_t>(line.size()));
  if (!IsCharBoundary(line, p.Offset)) {
    p.Offset = static_cast<std::int32_t>(PrevCharBoundary(line, p.Offset));
  }
  return p;
}

bool TMemoText::Insert(std::string_view text, TEditKind kind) {
  std::string normal = NormalizeBreaks(text);
  const TTextPos from = SelBegin();
  const TTextPos to = SelEnd();
  if (FMaxLength > 0 && !normal.empty()) {
    // The room is what the text keeps once the selection is gone; the cut counts characters
    // of the inserted text alone and ends on one of its boundaries.
    const std::int64_t room = FMaxLength - (FLength - CountMemoChars(Range(from, to)));
    std::size_t cut = 0;
    for (std::int64_t n = 0; n < room && cut < normal.size(); ++n) {
      cut = NextCharBoundary(normal, cut);
    }
    if (cut == 0) return false;
    normal.resize(cut);
  }
  if (normal.empty() && from == to) return false;
  return Edit(from, to, std::move(normal), kind);
}

bool TMemoText::DeleteBackward() {
  if (HasSelection()) return DeleteSelection();
  if (FCaret == TTextPos{}) return false;
  return Edit(PrevChar(FCaret), FCaret, std::string(), TEditKind::DeleteBackward);
}

bool TMemoText::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  if (FCaret == End()) return false;
  return Edit(FCaret, NextChar(FCaret), std::string(), TEditKind::DeleteForward);
}

bool TMemoText::DeleteSelection() {
  if (!HasSelection()) return false;
  return Edit(SelBegin(), SelEnd(), std::string(), TEditKind::Other);
}

bool TMemoText::Undo() {
  if (!CanUndo()) return false;
  const TStep& step = FHistory[--FUndoCount];
  TTextChange change;
  Replace(step.At, step.InsertedEnd, step.Inserted, step.Removed, change);
  FCaret = step.CaretBefore;
  FAnchor = step.AnchorBefore;
  FMergeOpen = false;
  Changed(change);
  return true;
}

bool TMemoText::Redo() {
  if (!CanRedo()) return false;
  const TStep& step = FHistory[FUndoCount++];
  TTextChange change;
  Replace(step.At, PosAfter(step.At, step.Removed), step.Removed, step.Inserted, change);
  FCaret = FAnchor = step.CaretAfter;
  FMergeOpen = false;
  Changed(change);
  return true;
}

void TMemoText::ClearUndo() {
  FHistory.clear();
  FUndoCount = 0;
  FHistoryBytes = 0;
  FMergeOpen = false;
}

TTextPos TMemoText::Replace(TTextPos from, TTextPos to, std::string_view removed,
                            std::string_view text, TTextChange& change) {
  const auto first = static_cast<std::size_t>(from.Line);
  const auto last = static_cast<std::size_t>(to.Line);
  FLength += LengthChange(FLines[first], static_cast<std::size_t>(from.Offset), FLines[last],
                          static_cast<std::size_t>(to.Offset), removed, text);

  if (first == last && text.find('\n') == std::string_view::npos) {
    std::string& line = FLines[first];
    line.replace(static_cast<std::size_t>(from.Offset),
                 static_cast<std::size_t>(to.Offset - from.Offset), text);
    change = {from.Line, 1, 1};
    return {from.Line, from.Offset + static_cast<std::int32_t>(text.size())};
  }

  // The first paragraph keeps its head and takes the first piece of the text; each further
  // piece is a paragraph of its own, the last one taking the tail of the last paragraph
  // replaced. Only the paragraphs that change are touched.
  std::vector<std::string> added;
  std::size_t start = text.find('\n');
  const std::string_view firstPiece = text.substr(0, start);
  while (start != std::string_view::npos) {
    const std::size_t brk = text.find('\n', start + 1);
    added.emplace_back(
        text.substr(start + 1, brk == std::string_view::npos ? brk : brk - start - 1));
    start = brk;
  }
  std::string tail = FLines[last].substr(static_cast<std::size_t>(to.Offset));
  std::string& head = FLines[first];
  head.resize(static_cast<std::size_t>(from.Offset));
  head += firstPiece;
  TTextPos end;
  if (added.empty()) {
    end = {from.Line, static_cast<std::int32_t>(head.size())};
    head += tail;
  } else {
    end = {from.Line + static_cast<std::int32_t>(added.size()),
           static_cast<std::int32_t>(added.back().size())};
    added.back() += tail;
  }

  // Paragraphs first + 1 .. last give way to the added ones: the slots both have are
  // overwritten, and only the difference is inserted or erased.
  const std::size_t gone = last - first;
  const std::size_t common = std::min(gone, added.size());
  const auto slot = FLines.begin() + static_cast<std::ptrdiff_t>(first + 1);
  std::move(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(common), slot);
  if (added.size() > gone) {
    FLines.insert(slot + static_cast<std::ptrdiff_t>(common),
                  std::make_move_iterator(added.begin() + static_cast<std::ptrdiff_t>(common)),
                  std::make_move_iterator(added.end()));
  } else {
    FLines.erase(slot + static_cast<std::ptrdiff_t>(common),
                 slot + static_cast<std::ptrdiff_t>(gone));
  }

  change = {from.Line, static_cast<std::int32_t>(gone + 1),
            static_cast<std::int32_t>(added.size() + 1)};
  return end;
}

std::string TMemoText::Range(TTextPos from, TTextPos to) const {
  const std::string& first = Line(from.Line);
  if (from.Line == to.Line) {
    return first.substr(static_cast<std::size_t>(from.Offset),
                        static_cast<std::size_t>(to.Offset - from.Offset));
  }
  std::string text = first.substr(static_cast<std::size_t>(from.Offset));
  for (std::int32_t i = from.Line + 1; i < to.Line; ++i) {
    text += '\n';
    text += Line(i);
  }
  text += '\n';
  text.append(Line(to.Line), 0, static_cast<std::size_t>(to.Offset));
  return text;
}

bool TMemoText::Edit(TTextPos from, TTextPos to, std::string text, TEditKind kind) {
  TStep step;
  step.At = from;
  step.Removed = Range(from, to);
  step.CaretBefore = FCaret;
  step.AnchorBefore = FAnchor;
  step.Kind = kind;
  TTextChange change;
  step.InsertedEnd = Replace(from, to, step.Removed, text, change);
  step.Inserted = std::move(text);
  // The inserted text can join what follows it into one character (a base before a mark that
  // stood alone at a paragraph's start, a leading jamo before a vowel jamo), and the caret goes
  // after the whole of it.
  TTextPos end = step.InsertedEnd;
  const std::string& line = Line(end.Line);
  if (!IsCharBoundary(line, static_cast<std::size_t>(end.Offset))) {
    end.Offset = static_cast<std::int32_t>(NextCharBoundary(line, end.Offset));
  }
  step.CaretAfter = end;
  FCaret = FAnchor = end;
  Record(std::move(step));
  Changed(change);
  return true;
}

void TMemoText::Record(TStep step) {
  for (std::size_t i = FUndoCount; i < FHistory.size(); ++i) {
    FHistoryBytes -= StepBytes(FHistory[i].Removed, FHistory[i].Inserted);
  }
  FHistory.resize(FUndoCount);

  const bool merge = [&] {
    if (!FMergeOpen || FHistory.empty() || FHistory.back().Kind != step.Kind) return false;
    const TStep& last = FHistory.back();
    switch (step.Kind) {
      case TEditKind::Typing:
        return step.At == last.InsertedEnd && (last.Removed.empty() || step.Removed.empty());
      case TEditKind::DeleteBackward:
        return PosAfter(step.At, step.Removed) == last.At;
      case TEditKind::DeleteForward:
        return step.At == last.At;
      case TEditKind::Other:
        return false;
    }
    return false;
  }();

  if (merge) {
    TStep& last = FHistory.back();
    FHistoryBytes -= StepBytes(last.Removed, last.Inserted);
    if (step.Kind == TEditKind::DeleteBackward) {
      last.Removed.insert(0, step.Removed);
      last.At = step.At;
    } else {
      last.Removed += step.Removed;
      last.Inserted += step.Inserted;
    }
    last.CaretAfter = step.CaretAfter;
    last.InsertedEnd = step.InsertedEnd;
    FHistoryBytes += StepBytes(last.Removed, last.Inserted);
  } else {
    FHistoryBytes += StepBytes(step.Removed, step.Inserted);
    FHistory.push_back(std::move(step));
  }
  FUndoCount = FHistory.size();
  FMergeOpen = FHistory.back().Kind != TEditKind::Other;

  std::size_t drop = 0;
  while (FHistory.size() - drop > 1 &&
         (FHistory.size() - drop > kMaxUndoSteps || FHistoryBytes > kMaxUndoBytes)) {
    FHistoryBytes -= StepBytes(FHistory[drop].Removed, FHistory[drop].Inserted);
    ++drop;
  }
  if (drop > 0) {
    FHistory.erase(FHistory.begin(), FHistory.begin() + static_cast<std::ptrdiff_t>(drop));
    FUndoCount = FHistory.size();
  }
}

void TMemoText::Changed(const TTextChange& change) {
  if (!OnChange) return;
  // A copy, so that a handler that replaces OnChange does not destroy itself while it runs.
  const auto handler = OnChange;
  handler(change);
}
