/*
 * Breaks a memo's paragraphs into screen rows only when they are reached, and maps between row
 * indices, text positions and x coordinates. Each paragraph keeps its row starts, which stay empty
 * until the paragraph is laid out; until then it counts as one row. FFirst holds the first row of
 * each paragraph, plus the total at the end, and is rebuilt from FPrefixValid onward. Apply,
 * Invalidate and Reset lower that mark and drop the cached row stops. Row, RowOf, XOf and PosAt
 * lay paragraphs out through the FLineText and FStops callbacks.
 */
#include "MemoLayout.h"

#include <algorithm>

#include "core/TextBoundaries.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The x of the stop at an offset (stops are in offset order and the offset is one of them).
std::int32_t StopX(const std::vector<TCaretStop>& stops, std::int32_t offset) {
  // Finds the first stop at or after the offset. If none is left, it falls back to the last stop's
  // x, so the stops must not be empty.
  const auto it = std::lower_bound(stops.begin(), stops.end(), offset,
                                   [](const TCaretStop& s, std::int32_t o) { return s.Offset < o; });
  return it == stops.end() ? stops.back().X : it->X;
}

}  // namespace

TMemoLayout::TMemoLayout(TLineText lineText, TStops stops)
    : FLineText(std::move(lineText)), FStops(std::move(stops)) {}

void TMemoLayout::SetWrapWidth(std::int32_t width) {
  // A negative width is treated as 0, which means no wrapping.
  width = std::max(width, 0);
  if (width == FWrapWidth) return;
  FWrapWidth = width;
  // Any new width invalidates every paragraph's rows, so all of them are forgotten.
  Reset(static_cast<std::int32_t>(FParagraphs.size()));
}

void TMemoLayout::Reset(std::int32_t lineCount) {
  // Even an empty count gives one paragraph, so RowCount is never below one and Row can always
  // clamp into range.
  FParagraphs.assign(static_cast<std::size_t>(std::max(lineCount, 1)), {});
  FFirst.clear();
  FPrefixValid = 0;
  FWidest = 0;
  FRowStopsOf = {-1, 0, 0};
}

void TMemoLayout::Apply(const TTextChange& change) {
  const auto at = FParagraphs.begin() + change.Line;
  FParagraphs.erase(at, at + change.RemovedLines);
  FParagraphs.insert(FParagraphs.begin() + change.Line,
                     static_cast<std::size_t>(change.InsertedLines), TParagraph{});
  // Paragraphs before the edit keep their row counts, so the first rows up to change.Line stay
  // right. For example, {3, 1, 2} on five paragraphs gives six, and FFirst[0..2] are kept.
  FPrefixValid = std::min(FPrefixValid, change.Line);
  FRowStopsOf = {-1, 0, 0};
}

void TMemoLayout::Invalidate(std::int32_t line) {
  if (line < 0 || line >= static_cast<std::int32_t>(FParagraphs.size())) return;
  FParagraphs[static_cast<std::size_t>(line)] = {};
  FPrefixValid = std::min(FPrefixValid, line);
  FRowStopsOf = {-1, 0, 0};
}

// A paragraph that has not been laid out counts as one row.
std::int32_t TMemoLayout::RowsOf(std::int32_t line) const {
  const TParagraph& p = FParagraphs[static_cast<std::size_t>(line)];
  return p.Starts.empty() ? 1 : static_cast<std::int32_t>(p.Starts.size());
}

void TMemoLayout::EnsurePrefix(std::int32_t line) {
  const std::int32_t count = static_cast<std::int32_t>(FParagraphs.size());
  line = std::min(line, count);
  // When the entry asked for is already valid, nothing is recomputed.
  if (line < FPrefixValid) return;
  FFirst.resize(static_cast<std::size_t>(count) + 1);
  for (std::int32_t i = FPrefixValid; i <= line && i <= count; ++i)
    FFirst[static_cast<std::size_t>(i)] = i == 0 ? 0 : FFirst[static_cast<std::size_t>(i - 1)] + RowsOf(i - 1);
  FPrefixValid = line + 1;
}

std::int32_t TMemoLayout::RowCount() {
  const std::int32_t count = static_cast<std::int32_t>(FParagraphs.size());
  EnsurePrefix(count);
  return FFirst[static_cast<std::size_t>(count)];
}

std::int32_t TMemoLayout::FirstRow(std::int32_t line) {
  EnsurePrefix(line);
  return FFirst[static_cast<std::size_t>(line)];
}

TMemoLayout::TParagraph& TMemoLayout::LaidOut(std::int32_t line) {
  TParagraph& p = FParagraphs[static_cast<std::size_t>(line)];
  if (p.Starts.empty()) {
    Wrap(FLineText(line), p);
    // A row count other than one moves every later paragraph's first row. FFirst[line] itself is
    // still right, so the valid mark drops only to line + 1.
    if (p.Starts.size() != 1) FPrefixValid = std::min(FPrefixValid, line + 1);
  }
  return p;
}

void TMemoLayout::Wrap(std::string_view text, TParagraph& p) {
  p.Starts.assign(1, 0);
  FStops(text, FScratch);
  const std::vector<TCaretStop>& stops = FScratch;
  if (FWrapWidth <= 0) {
    // Without wrapping, the one row is as wide as the x of the paragraph's last stop.
    p.Width = stops.back().X;
    FWidest = std::max(FWidest, p.Width);
    return;
  }
  // Greedy: a row takes whole characters while they fit; it breaks after the last run of
  // spaces in it (the spaces hang past the edge), or, in a word longer than the row, before the
  // character that does not fit, keeping at least one character a row.
  std::int32_t rowStart = 0, rowX = 0, lastBreak = -1, prev = 0, prevX = 0;
  std::int32_t width = 0;
  // Closes the current row at the given offset, records its width from the row's start x, and
  // starts a new row there.
  const auto breakAt = [&](std::int32_t at, std::int32_t atX) {
    width = std::max(width, atX - rowX);
    p.Starts.push_back(at);
    rowStart = at;
    rowX = atX;
    lastBreak = -1;
  };
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const std::int32_t offset = stops[i].Offset;
    // Stops inside a character are skipped, except for the paragraph's final stop.
    if (i + 1 < stops.size() && !IsCharBoundary(text, static_cast<std::size_t>(offset))) continue;
    const std::int32_t x = stops[i].X;
    // After a space, the place where a non-space begins becomes the candidate break. Otherwise, a
    // character whose right edge passes the wrap width forces a break, as long as the row already
    // holds a character.
    if (IsSpace(text[static_cast<std::size_t>(prev)])) {
      if (offset < static_cast<std::int32_t>(text.size()) &&
          !IsSpace(text[static_cast<std::size_t>(offset)]))
        lastBreak = offset;
    } else if (x - rowX > FWrapWidth && prev > rowStart) {
      // This tries the break after the spaces first, and breaks before this character only if it
      // still does not fit. For example, with a width of 35 and 10-pixel characters, "ab cd"
      // breaks at 3, giving the rows "ab " and "cd".
      if (lastBreak > rowStart) breakAt(lastBreak, StopX(stops, lastBreak));
      if (x - rowX > FWrapWidth && prev > rowStart) breakAt(prev, prevX);
    }
    prev = offset;
    prevX = x;
  }
  // The last row, which no break closed, also counts toward the width.
  width = std::max(width, stops.back().X - rowX);
  p.Width = width;
  FWidest = std::max(FWidest, width);
}

TMemoRow TMemoLayout::Row(std::int32_t index) {
  const std::int32_t count = static_cast<std::int32_t>(FParagraphs.size());
  for (;;) {
    const std::int32_t total = RowCount();
    index = std::clamp(index, 0, total - 1);
    const auto first = FFirst.begin();
    const std::int32_t line =
        static_cast<std::int32_t>(std::upper_bound(first, first + count, index) - first) - 1;
    const TParagraph& p = LaidOut(line);
    const std::int32_t sub = index - FFirst[static_cast<std::size_t>(line)];
    // Laying the paragraph out may have given it more rows (or fewer), which moves the rows
    // after it; a row it no longer has is found again.
    if (sub >= static_cast<std::int32_t>(p.Starts.size()) && line + 1 < count) continue;
    // Only the last paragraph can get here with a row it lacks, and it then gives its last row.
    const std::int32_t k = std::min(sub, static_cast<std::int32_t>(p.Starts.size()) - 1);
    const std::int32_t end = k + 1 < static_cast<std::int32_t>(p.Starts.size())
                                 ? p.Starts[static_cast<std::size_t>(k + 1)]
                                 : static_cast<std::int32_t>(FLineText(line).size());
    return {line, p.Starts[static_cast<std::size_t>(k)], end};
  }
}

std::int32_t TMemoLayout::RowOf(TTextPos pos) {
  const TParagraph& p = LaidOut(pos.Line);
  // A position equal to a row start belongs to that row. For example, with starts {0, 3}, offset 3
  // is row 1.
  const std::int32_t sub =
      static_cast<std::int32_t>(std::upper_bound(p.Starts.begin(), p.Starts.end(), pos.Offset) -
                                p.Starts.begin()) -
      1;
  return FirstRow(pos.Line) + std::max(sub, 0);
}

const std::vector<TCaretStop>& TMemoLayout::RowStops(const TMemoRow& row) {
  if (row.Line == FRowStopsOf.Line && row.Begin == FRowStopsOf.Begin && row.End == FRowStopsOf.End)
    return FRowStops;
  const std::string_view text = FLineText(row.Line);
  const std::string_view shown = text.substr(static_cast<std::size_t>(row.Begin),
                                             static_cast<std::size_t>(row.End - row.Begin));
  // Stops are measured on the row's own slice. They are then moved to paragraph offsets, and those
  // that fall inside a character of the paragraph are dropped.
  FStops(shown, FRowStops);
  // Only whole characters are places for the caret.
  std::erase_if(FRowStops, [&](TCaretStop& s) {
    s.Offset += row.Begin;
    return !IsCharBoundary(text, static_cast<std::size_t>(s.Offset));
  });
  FRowStopsOf = row;
  return FRowStops;
}

std::int32_t TMemoLayout::XOf(TTextPos pos) {
  const std::vector<TCaretStop>& stops = RowStops(Row(RowOf(pos)));
  return StopX(stops, pos.Offset);
}

TTextPos TMemoLayout::PosAt(std::int32_t rowIndex, std::int32_t x) {
  const TMemoRow row = Row(rowIndex);
  const std::vector<TCaretStop>& stops = RowStops(row);
  const bool lastRow = row.End == static_cast<std::int32_t>(FLineText(row.Line).size());
  // The end of a wrapped row is the start of the next one, so a row that wraps offers the
  // place before its last character as its rightmost.
  const std::size_t usable = lastRow || stops.size() < 2 ? stops.size() : stops.size() - 1;
  std::size_t best = 0;
  for (std::size_t i = 1; i < usable; ++i) {
    // The nearest stop wins, split at the midpoint between neighbours. With stops at x 0, 10 and
    // 20, an x of 14 picks stop 1 and an x of 15 picks stop 2.
    const std::int32_t mid = stops[i - 1].X + (stops[i].X - stops[i - 1].X) / 2;
    if (x >= mid) best = i;
  }
  return {row.Line, stops[best].Offset};
}
