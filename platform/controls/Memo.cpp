/*
 * A multi-line text editor control. FText holds the paragraphs, caret, selection and undo, and
 * reports each edit to TextEdited, which updates FLayout, mirrors the change into the FLines
 * string list and repaints the affected rows. FLayout splits paragraphs into rows, wrapped or not,
 * and answers row, offset and x questions through the two callbacks given in the constructor.
 * Whole replacements from SetText or from outside edits of Lines go through TextReplaced instead.
 * While an input method composes, its text lives only in FComposition and is shown inside the
 * caret's paragraph through FShownScratch. The scroll position is kept as a paragraph plus a row
 * within it.
 */
#include "Memo.h"

#include <algorithm>
#include <limits>

#include "backend/Backend.h"
#include "controls/EditCommandKeys.h"
#include "core/TextBoundaries.h"
#include "core/Utf8.h"
#include "graphics/Canvas.h"
#include "ui/Application.h"
#include "ui/InheritedProps.h"
#include "ui/StyleFrames.h"
#include "ui/StyleTools.h"

// Lines is registered with a getter only, so it is changed through the TMemoLines object it
// returns.
PUBLISH_CLASS(
    TMemo, TCustomControl,
    PROPERTIES(InheritedProps<Self, ipColor, ipEnabled, ipFont, ipParentFont, ipTabOrder,
                              ipTabStop, ipVisible>(),
               Prop<&Self::Alignment, &Self::SetAlignment>("Alignment", kDefaultAlignment),
               Prop<&Self::ImeName, &Self::SetImeName>("ImeName"),
               Prop<&Self::Lines>("Lines"),
               Prop<&Self::MaxLength, &Self::SetMaxLength>("MaxLength", kDefaultMaxLength),
               Prop<&Self::ReadOnly, &Self::SetReadOnly>("ReadOnly", kDefaultReadOnly),
               Prop<&Self::ScrollBars, &Self::SetScrollBars>("ScrollBars", kDefaultScrollBars),
               Prop<&Self::WantReturns, &Self::SetWantReturns>("WantReturns", kDefaultWantReturns),
               Prop<&Self::WantTabs, &Self::SetWantTabs>("WantTabs", kDefaultWantTabs),
               Prop<&Self::WordWrap, &Self::SetWordWrap>("WordWrap", kDefaultWordWrap),
               EventProp<&Self::OnChange>("OnChange")))

namespace {

// Both timers are set on this control, so their IDs must differ; the destructor and DoExit kill
// them by these IDs.
constexpr std::uint32_t kBlinkTimer = 1;
constexpr std::uint32_t kScrollTimer = 2;
// Rows scrolled per wheel notch.
constexpr std::int32_t kWheelRows = 3;

// Ctrl+Alt does not count as Ctrl here, so word moves and Ctrl+Home/End need plain Ctrl.
bool IsControlKey(TShiftState shift) { return shift.Contains(ssCtrl) && !shift.Contains(ssAlt); }

// A point of the shown text (with the composition in the caret's paragraph) as a place in the
// text itself: inside or after the composition it is the caret.
TTextPos ShownToText(TTextPos p, TTextPos caret, std::int32_t composed) {
  // Example: caret {2,5} with 3 composed bytes. The shown point {2,7} maps to max(5,4) = 5, the
  // caret. The point {2,10} maps to 7. Points on other paragraphs, or at or before the caret, are
  // returned unchanged.
  if (composed == 0 || p.Line != caret.Line || p.Offset <= caret.Offset) return p;
  return {p.Line, std::max(caret.Offset, p.Offset - composed)};
}

}  // namespace

// FFollowing is set while the memo itself writes into the list, so only outside changes flow back
// into the text; without it every edit would loop back into LinesChanged.
void TMemoLines::Changed() {
  TStrings::Changed();
  if (!FFollowing) FMemo.LinesChanged();
}

// The layout reads paragraphs through ShownLine, so it sees the composition, and measures them
// through TabbedStops.
TMemo::TMemo(TComponent* owner)
    : TCustomControl(owner),
      FLines(std::make_unique<TMemoLines>(*this)),
      FLayout([this](std::int32_t line) { return ShownLine(line); },
              [this](std::string_view text, std::vector<TCaretStop>& stops) {
                TabbedStops(text, stops);
              }) {
  SetTabStop(kDefaultTabStop);
  SetColor(kDefaultColor);
  FControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  // Metrics such as RowHeight and TabWidth are measured with this canvas, so it must carry the
  // control's font.
  Canvas()->SetFont(Font());
  // Every edit made through FText, whether typing, paste or undo, reaches TextEdited.
  FText.OnChange = [this](const TTextChange& change) { TextEdited(change); };
  // Each bar reports its new position, and the other axis is kept as it is.
  FVScroll.OnScroll = [this](std::int32_t row) { ScrollTo(row, FLeft); };
  FHScroll.OnScroll = [this](std::int32_t x) { ScrollTo(TopRow(), x); };
  // This calls TMemo's own SetBounds, which also places the scroll bars and sets the wrap width.
  SetBounds(0, 0, 185, 89);
}

// The guard covers the case where the application object is already gone.
TMemo::~TMemo() {
  if (Application) {
    Application->KillTimer(this, kBlinkTimer);
    Application->KillTimer(this, kScrollTimer);
  }
}

// The width is computed lazily as 8 widths of "x", at least 1, and cached until FontChanged clears
// it.
std::int32_t TMemo::TabWidth() const {
  if (FTabWidth == 0) FTabWidth = std::max(8 * Canvas()->TextWidth("x"), 1);
  return FTabWidth;
}

// The stops are x positions per byte offset, and a tab's width depends on where it starts. A line
// with no tab is measured in one call.
void TMemo::TabbedStops(std::string_view text, std::vector<TCaretStop>& stops) const {
  if (text.find('\t') == std::string_view::npos) {
    Canvas()->CaretStops(text, stops);
    return;
  }
  // Each run between tabs is laid out on its own; a tab reaches to the next tab stop.
  stops.clear();
  std::int64_t x = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = std::min(text.find('\t', start), text.size());
    Canvas()->CaretStops(text.substr(start, tab - start), FSegmentStops);
    // Each run's last stop is skipped because the tab stop or the final stop pushed below takes
    // its place at the same offset.
    for (std::size_t i = 0; i + 1 < FSegmentStops.size(); ++i)
      stops.push_back({static_cast<std::int32_t>(start + FSegmentStops[i].Offset),
                       static_cast<std::int32_t>(x + FSegmentStops[i].X)});
    x += FSegmentStops.back().X;
    if (tab == text.size()) break;
    stops.push_back({static_cast<std::int32_t>(tab), static_cast<std::int32_t>(x)});
    // Next multiple of the tab width strictly beyond x. With a width of 48, x 14 becomes 48, and x
    // 48 becomes 96.
    x = (x / TabWidth() + 1) * TabWidth();
    // The cap keeps later additions and the int32 casts from overflowing on very long lines.
    x = std::min<std::int64_t>(x, std::numeric_limits<std::int32_t>::max() / 2);
    start = tab + 1;
  }
  stops.push_back({static_cast<std::int32_t>(text.size()), static_cast<std::int32_t>(x)});
}

// The stops carry offsets within the paragraph while text is one row of it, so each run is looked
// up at rowBegin + start.
void TMemo::DrawShown(TCanvas& canvas, std::int32_t left, std::int32_t y, std::string_view text,
                      const std::vector<TCaretStop>& stops, std::int32_t rowBegin) const {
  if (text.find('\t') == std::string_view::npos) {
    canvas.TextOut(left, y, text);
    return;
  }
  // Each run between tabs starts at its own stop.
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = std::min(text.find('\t', start), text.size());
    const auto at = std::lower_bound(
        stops.begin(), stops.end(), static_cast<std::int32_t>(rowBegin + start),
        [](const TCaretStop& s, std::int32_t o) { return s.Offset < o; });
    // An offset beyond the last stop takes the last stop's x.
    const std::int32_t x = at == stops.end() ? stops.back().X : at->X;
    canvas.TextOut(left + x, y, text.substr(start, tab - start));
    if (tab == text.size()) break;
    start = tab + 1;
  }
}

// FShownScratch is rebuilt by CMTextEditing as the caret's paragraph with the composition
// inserted. The returned view lasts only until the next edit or update.
std::string_view TMemo::ShownLine(std::int32_t line) const {
  if (FComposition.empty() || line != FText.Caret().Line) return FText.Line(line);
  return FShownScratch;
}

// The whole text is taken under TDetachedChange, and the rest is redone in full: the lines are
// refilled and TextReplaced resets the view.
void TMemo::SetText(const std::string& text) {
  {
    TDetachedChange detached(FText);
    FText.SetText(text);
  }
  FLines->FFollowing = true;
  // A single empty paragraph is shown as an empty list, the same rule CopyEditToLines keeps, so an
  // empty memo has a Lines count of 0.
  FLines->SetItems(FText.LineCount() == 1 && FText.Line(0).empty() ? std::vector<std::string>{}
                                                                   : FText.Lines());
  FLines->FFollowing = false;
  TextReplaced();
}

// This runs only for list changes made outside the memo, since TMemoLines::Changed skips the ones
// the memo makes itself.
void TMemo::LinesChanged() {
  {
    TDetachedChange detached(FText);
    FText.SetLines(FLines->Items());
  }
  TextReplaced();
}

// The composition is dropped and the view returns to the top with every paragraph laid out again.
// OnChange is held back while the component loads, unlike in TextEdited.
void TMemo::TextReplaced() {
  FComposition.clear();
  FCompositionCursor = 0;
  FTopLine = FTopSub = FLeft = 0;
  FColumnX = -1;
  FLayout.Reset(FText.LineCount());
  UpdateScrollBars();
  Invalidate();
  CaretMoved();
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

// A rowsBefore of -1 always repaints down to the bottom. Example: the paragraph starts at row 10,
// the top row is 8, h is 16 and area.Top is 2, so top = 34. If the row count stayed the same and
// the paragraph has 3 rows, bottom = 82.
void TMemo::InvalidateRows(std::int32_t line, std::int32_t rowsBefore) {
  if (!HandleAllocated()) return;
  // Only the rows from the paragraph down change; when the number of rows stayed, only the
  // paragraph's own.
  const TRect area = TextArea();
  const std::int32_t h = RowHeight();
  const std::int32_t firstRow = FLayout.FirstRow(line);
  const std::int64_t top = area.Top + (std::int64_t{firstRow} - TopRow()) * h;
  std::int64_t bottom = area.Bottom;
  if (FLayout.RowCount() == rowsBefore)
    bottom = top + std::int64_t{FLayout.FirstRow(line + 1) - firstRow} * h;
  InvalidateBand(top, bottom);
}

// The band is clamped to the text area but widened by the margins, so a caret or selection at
// either edge is repainted too.
void TMemo::InvalidateBand(std::int64_t top, std::int64_t bottom) {
  const TRect area = TextArea();
  top = std::max<std::int64_t>(top, area.Top);
  bottom = std::min<std::int64_t>(bottom, area.Bottom);
  if (!HandleAllocated() || bottom <= top) return;
  InvalidateRect({area.Left - kMargin, static_cast<std::int32_t>(top), area.Right + kMargin,
                  static_cast<std::int32_t>(bottom)});
}

// The change replaces RemovedLines paragraphs from change.Line with InsertedLines new ones.
// Example: Enter inside paragraph 3 removes 1 and inserts 2, giving SetStrings(3) then Insert(4).
// If the counts disagree or more than 64 lines change, the list is refilled whole.
void TMemo::CopyEditToLines(const TTextChange& change) {
  TMemoLines& lines = *FLines;
  lines.FFollowing = true;
  const std::vector<std::string>& text = FText.Lines();
  if (text.size() == 1 && text[0].empty()) {
    if (lines.Count() != 0) lines.Clear();
  } else if (lines.Count() + change.InsertedLines - change.RemovedLines !=
                 static_cast<int>(text.size()) ||
             change.RemovedLines + change.InsertedLines > 64) {
    lines.SetItems(text);
  } else {
    const std::int32_t common = std::min(change.RemovedLines, change.InsertedLines);
    for (std::int32_t i = 0; i < common; ++i)
      lines.SetStrings(change.Line + i, text[static_cast<std::size_t>(change.Line + i)]);
    // Each Delete shifts the next line up, so the same index is deleted again.
    for (std::int32_t i = common; i < change.RemovedLines; ++i) lines.Delete(change.Line + common);
    for (std::int32_t i = common; i < change.InsertedLines; ++i)
      lines.Insert(change.Line + i, text[static_cast<std::size_t>(change.Line + i)]);
  }
  lines.FFollowing = false;
}

// The row count is taken before Apply so InvalidateRows can tell whether rows were added or lost.
void TMemo::TextEdited(const TTextChange& change) {
  const std::int32_t rowsBefore = FLayout.RowCount();
  FLayout.Apply(change);
  CopyEditToLines(change);
  // Only a one-for-one paragraph change can be confined to that paragraph's rows; otherwise every
  // row below may have moved.
  const bool oneParagraph = change.RemovedLines == 1 && change.InsertedLines == 1;
  InvalidateRows(change.Line, oneParagraph ? rowsBefore : -1);
  if (OnChange) OnChange(this);
}

void TMemo::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  // Wrapped text has no horizontal scroll, and ScrollTo keeps FLeft at 0 while wrapping.
  FLeft = 0;
  // Setting the same bounds again re-places the scroll bars and passes the new wrap width to the
  // layout.
  SetBounds(Left(), Top(), Width(), Height());
  FLayout.Reset(FText.LineCount());
  UpdateScrollBars();
  Invalidate();
}

void TMemo::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  // The bars change the text area, so they are re-placed and every paragraph is laid out again.
  SetBounds(Left(), Top(), Width(), Height());
  FLayout.Reset(FText.LineCount());
  UpdateScrollBars();
  Invalidate();
}

void TMemo::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  if (Focused()) CaretMoved();
}

void TMemo::SetMaxLength(std::int32_t v) {
  // A negative length is stored as 0, and FText enforces the limit.
  FMaxLength = std::max(v, 0);
  FText.SetMaxLength(FMaxLength);
}

void TMemo::SetAlignment(TAlignment v) {
  if (v == FAlignment) return;
  FAlignment = v;
  Invalidate();
}

void TMemo::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  TCustomControl::SetBounds(left, top, width, height);
  const bool vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  // The inner rectangle lies inside the frame and never inverts on a tiny control.
  const TRect inner{kFrame, kFrame, std::max(Width() - kFrame, kFrame),
                    std::max(Height() - kFrame, kFrame)};
  const std::int32_t b = TScrollBarPart::kBreadth;
  // Each bar is shortened when both are shown, leaving the corner square that Paint fills. A bar
  // that is off gets an empty rectangle, which TextArea and the mouse code read as absent.
  FVScroll.SetBounds(vertical ? TRect{std::max(inner.Right - b, inner.Left), inner.Top, inner.Right,
                                      horizontal ? std::max(inner.Bottom - b, inner.Top) : inner.Bottom}
                              : TRect{});
  FHScroll.SetBounds(horizontal ? TRect{inner.Left, std::max(inner.Bottom - b, inner.Top),
                                        vertical ? std::max(inner.Right - b, inner.Left) : inner.Right,
                                        inner.Bottom}
                                : TRect{});
  // A width of 0 means no wrapping, and a wrapped width is kept at least 1.
  FLayout.SetWrapWidth(FWordWrap ? std::max(TextArea().Width(), 1) : 0);
  UpdateScrollBars();
}

// The text area lies inside the frame and the side margins, and visible bars cut it at right and
// bottom. The area is never negative in size.
TRect TMemo::TextArea() const {
  TRect r{kFrame + kMargin, kFrame, Width() - kFrame - kMargin, Height() - kFrame};
  if (!FVScroll.Bounds().IsEmpty()) r.Right = FVScroll.Bounds().Left - kMargin;
  if (!FHScroll.Bounds().IsEmpty()) r.Bottom = FHScroll.Bounds().Top;
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

std::int32_t TMemo::RowHeight() const {
  // The height is measured from "Ag" and cached until FontChanged.
  if (FRowHeight == 0) FRowHeight = std::max(Canvas()->TextHeight("Ag"), 1);
  return FRowHeight;
}

// At least 1, so paging and scroll clamping always move.
std::int32_t TMemo::VisibleRows() const { return std::max(TextArea().Height() / RowHeight(), 1); }

std::int32_t TMemo::TopRow() const {
  // The paragraph index is clamped in case the text shrank. Because the top is kept as a paragraph
  // plus FTopSub, relayout of earlier paragraphs keeps the same paragraph in view.
  return FLayout.FirstRow(std::min(FTopLine, FText.LineCount() - 1)) + FTopSub;
}

void TMemo::FontChanged() {
  Canvas()->SetFont(Font());
  FRowHeight = 0;
  FTabWidth = 0;
  FLayout.Reset(FText.LineCount());
  UpdateScrollBars();
  TCustomControl::FontChanged();
}

void TMemo::EnabledChanged() {
  // A disabled memo ends any mouse drag selection.
  if (!Enabled()) FSelecting = false;
  TCustomControl::EnabledChanged();
}

void TMemo::UpdateScrollBars() {
  const std::int32_t rows = FLayout.RowCount();
  // The vertical bar works in rows with a page of the visible rows. The horizontal bar works in
  // pixels with a page of the text width, and its arrow step is one row height in pixels.
  FVScroll.SetRange(0, rows - 1, VisibleRows());
  FVScroll.SetPosition(TopRow());
  const std::int32_t width = TextArea().Width();
  FHScroll.SetRange(0, std::max(FLayout.WidestRow(), 1), std::max(width, 1));
  FHScroll.SetPosition(FLeft);
  FVScroll.SetLineStep(1);
  FHScroll.SetLineStep(std::max(RowHeight(), 1));
}

// Example: 50 rows with 20 visible gives a maxTop of 30, so ScrollTo(45) stops at row 30. That row
// is then stored as its paragraph plus a sub-row.
void TMemo::ScrollTo(std::int32_t topRow, std::int32_t left) {
  const std::int32_t maxTop = std::max(FLayout.RowCount() - VisibleRows(), 0);
  topRow = std::clamp(topRow, 0, maxTop);
  const TMemoRow row = FLayout.Row(topRow);
  const std::int32_t sub = topRow - FLayout.FirstRow(row.Line);
  left = FWordWrap ? 0 : std::max(left, 0);
  // Returning early when nothing moved avoids a full repaint.
  if (row.Line == FTopLine && sub == FTopSub && left == FLeft) return;
  FTopLine = row.Line;
  FTopSub = sub;
  FLeft = left;
  UpdateScrollBars();
  Invalidate();
  CaretMoved();
}

// Rows narrower than the area move by the free space: with a width of 200 and a row 150 wide,
// right alignment adds 50 and centring adds 25. Wider rows stay at the left.
std::int32_t TMemo::RowLeft(const TMemoRow& row) const {
  const TRect area = TextArea();
  std::int32_t left = area.Left - FLeft;
  if (FAlignment != taLeftJustify) {
    const std::vector<TCaretStop>& stops = FLayout.RowStops(row);
    const std::int32_t free = area.Width() - stops.back().X;
    if (free > 0) left += FAlignment == taRightJustify ? free : free / 2;
  }
  return left;
}

TTextPos TMemo::PosAtPoint(std::int32_t x, std::int32_t y) {
  const TRect area = TextArea();
  // A point above the area picks the row before the top, so a drag above the text scrolls up.
  const std::int64_t rowIndex =
      TopRow() + (y < area.Top ? -1 : (std::int64_t{y} - area.Top) / RowHeight());
  const std::int32_t index = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(rowIndex, 0, FLayout.RowCount() - 1));
  const TMemoRow row = FLayout.Row(index);
  const TTextPos shown = FLayout.PosAt(index, x - RowLeft(row));
  return ShownToText(shown, FText.Caret(), static_cast<std::int32_t>(FComposition.size()));
}

// While composing, the caret sits at the composition cursor, which is a byte count past the caret
// in the shown paragraph.
TRect TMemo::CaretRect() const {
  TTextPos caret = FText.Caret();
  caret.Offset += FCompositionCursor;
  const std::int32_t rowIndex = FLayout.RowOf(caret);
  const TMemoRow row = FLayout.Row(rowIndex);
  const std::int32_t x = RowLeft(row) + FLayout.XOf(caret);
  const std::int32_t y = TextArea().Top + (rowIndex - TopRow()) * RowHeight();
  return {x, y, x + 1, y + RowHeight()};
}

// The view scrolls vertically only as far as needed. Horizontally it jumps a quarter of the width
// past the edge. Example: a width of 400 gives a jump of 100, so a caret at x 450 with left 0 sets
// left to 150.
void TMemo::ScrollCaretIntoView() {
  TTextPos caret = FText.Caret();
  caret.Offset += FCompositionCursor;
  const std::int32_t row = FLayout.RowOf(caret);
  std::int32_t top = TopRow();
  const std::int32_t visible = VisibleRows();
  if (row < top) top = row;
  if (row >= top + visible) top = row - visible + 1;
  std::int32_t left = FLeft;
  if (!FWordWrap) {
    const std::int32_t x = FLayout.XOf(caret);
    const std::int32_t width = TextArea().Width();
    const std::int32_t jump = std::max(width / 4, 1);
    if (x < left) left = std::max(x - jump, 0);
    if (x >= left + width) left = x - width + jump;
  }
  ScrollTo(top, left);
}

// The caret is shown solid and the timer restarted, so it stays visible while keys move it.
void TMemo::RestartBlink() {
  if (!Application || !Focused()) return;
  FCaretOn = true;
  Application->SetTimer(this, kBlinkTimer, kCaretBlinkMs);
}

// Unless keepColumn is set, the column remembered for Up and Down is forgotten. The old rectangle
// is taken before scrolling so both caret places are repainted.
void TMemo::CaretChanged(bool keepColumn) {
  if (!keepColumn) FColumnX = -1;
  const TRect before = CaretRect();
  ScrollCaretIntoView();
  if (HandleAllocated()) {
    InvalidateRect(before);
    InvalidateRect(CaretRect());
  }
  RestartBlink();
  CaretMoved();
}

void TMemo::MoveCaret(TTextPos p, bool extend, bool keepColumn) {
  const bool hadSelection = FText.HasSelection();
  const TTextPos oldBegin = FText.SelBegin(), oldEnd = FText.SelEnd();
  FText.SetCaret(p, extend);
  // The typing run is ended so later typing is not joined to what came before the move.
  FText.BreakTyping();
  if (hadSelection || FText.HasSelection()) {
    // Repaint the rows that the old and the new selection cover.
    const std::int32_t h = RowHeight();
    const std::int64_t top = TextArea().Top;
    // The rows covered by either the old or the new selection are repainted.
    const TTextPos from = std::min(oldBegin, FText.SelBegin());
    const TTextPos to = std::max(oldEnd, FText.SelEnd());
    InvalidateBand(top + (std::int64_t{FLayout.RowOf(from)} - TopRow()) * h,
                   top + (std::int64_t{FLayout.RowOf(to)} - TopRow() + 1) * h);
  }
  CaretChanged(keepColumn);
}

void TMemo::MoveRows(std::int32_t rows, bool extend) {
  const TTextPos caret = FText.Caret();
  const std::int32_t row = FLayout.RowOf(caret);
  // FColumnX keeps the x where vertical moves began, so passing a short row and going on returns
  // to the original column.
  if (FColumnX < 0) FColumnX = FLayout.XOf(caret);
  const std::int32_t target = std::clamp(row + rows, 0, FLayout.RowCount() - 1);
  if (target == row) {
    // Up on the first row goes to the start, Down on the last to the end, as editors do.
    MoveCaret(rows < 0 ? TTextPos{0, 0} : FText.End(), extend);
    return;
  }
  MoveCaret(FLayout.PosAt(target, FColumnX), extend, true);
}

// The count is in characters as NextCharBoundary steps them, with each paragraph break counted as
// one. Example: paragraphs "héllo" and "ab" with the selection at {1,1} give 5 + 1 + 1 = 7.
std::int64_t TMemo::SelStart() const {
  const TTextPos begin = FText.SelBegin();
  std::int64_t count = 0;
  for (std::int32_t line = 0; line < begin.Line; ++line) {
    const std::string& text = FText.Line(line);
    for (std::size_t i = 0; i < text.size(); i = NextCharBoundary(text, i)) ++count;
    ++count;
  }
  const std::string& text = FText.Line(begin.Line);
  for (std::size_t i = 0; i < static_cast<std::size_t>(begin.Offset); i = NextCharBoundary(text, i))
    ++count;
  return count;
}

std::int64_t TMemo::SelLength() const {
  const std::string selected = FText.SelectedText();
  std::int64_t count = 0;
  for (std::size_t i = 0; i < selected.size(); i = NextCharBoundary(selected, i)) ++count;
  return count;
}

void TMemo::SelectAll() {
  // The whole control is repainted because the selection may now cover every row.
  FText.SelectAll();
  Invalidate();
  CaretChanged();
}

void TMemo::CopyToClipboard() {
  if (FText.HasSelection()) CurrentBackend().SetClipboardText(FText.SelectedText());
}

void TMemo::CutToClipboard() {
  // Nothing is cut from a read-only memo or with no selection; the text is copied before it is
  // deleted.
  if (FReadOnly || !FText.HasSelection()) return;
  CopyToClipboard();
  FText.DeleteSelection();
  CaretChanged();
}

void TMemo::PasteFromClipboard() {
  if (FReadOnly) return;
  const std::string text = CurrentBackend().ClipboardText();
  if (text.empty()) return;
  // Pasted text is inserted as TEditKind::Other, unlike the Typing kind used for keys.
  FText.Insert(text, TEditKind::Other);
  CaretChanged();
}

bool TMemo::Undo() {
  if (FReadOnly || !FText.Undo()) return false;
  CaretChanged();
  return true;
}

bool TMemo::Redo() {
  if (FReadOnly || !FText.Redo()) return false;
  CaretChanged();
  return true;
}

void TMemo::InsertTyped(std::string_view text) {
  if (FReadOnly) return;
  FText.Insert(text, TEditKind::Typing);
  CaretChanged();
}

// Arrows and characters are always kept. Tab is kept only with WantTabs, and with WantReturns
// every key is kept.
std::intptr_t TMemo::DialogCode() const {
  std::intptr_t code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (FWantTabs) code |= DLGC_WANTTAB;
  if (FWantReturns) code |= DLGC_WANTALLKEYS;
  return code;
}

// A handled key is set to 0. Keys neither handled here nor by RunEditCommandKey are returned
// unchanged.
void TMemo::KeyDown(std::uint16_t& key, TShiftState shift) {
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = IsControlKey(shift);
  const TTextPos caret = FText.Caret();
  // While the input method composes, the keys are its own.
  if (!FComposition.empty()) return;
  switch (key) {
    case vk::Left:
      // With a selection, plain Left or Right collapses it to its start or end instead of moving.
      if (FText.HasSelection() && !extend && !ctrl)
        MoveCaret(FText.SelBegin(), false);
      else
        MoveCaret(ctrl ? FText.PrevWord(caret) : FText.PrevChar(caret), extend);
      break;
    case vk::Right:
      if (FText.HasSelection() && !extend && !ctrl)
        MoveCaret(FText.SelEnd(), false);
      else
        MoveCaret(ctrl ? FText.NextWord(caret) : FText.NextChar(caret), extend);
      break;
    case vk::Up:
      MoveRows(-1, extend);
      break;
    case vk::Down:
      MoveRows(1, extend);
      break;
    case vk::Prior:
      MoveRows(-VisibleRows(), extend);
      break;
    case vk::Next:
      MoveRows(VisibleRows(), extend);
      break;
    case vk::Home:
      // Home and End go to the ends of the caret's row, not its paragraph; the largest x asks
      // PosAt for the row's end.
      MoveCaret(ctrl ? TTextPos{0, 0}
                     : TTextPos{caret.Line, FLayout.Row(FLayout.RowOf(caret)).Begin},
                extend);
      break;
    case vk::End:
      MoveCaret(ctrl ? FText.End()
                     : FLayout.PosAt(FLayout.RowOf(caret), std::numeric_limits<std::int32_t>::max()),
                extend);
      break;
    case vk::Delete:
      if (!extend) {
        if (!FReadOnly && FText.DeleteForward()) CaretChanged();
        break;
      }
      [[fallthrough]];  // Shift+Delete cuts
    default:
      if (!RunEditCommandKey(*this, key, shift)) return;
  }
  key = 0;
}

// Enter inserts a paragraph break, as \r or as \n. Tab is consumed even without WantTabs.
void TMemo::KeyPress(char32_t& key) {
  if (!FComposition.empty()) return;
  switch (key) {
    case U'\b':
      if (!FReadOnly && FText.DeleteBackward()) CaretChanged();
      break;
    case U'\r':
    case U'\n':
      InsertTyped("\n");
      break;
    case U'\t':
      if (FWantTabs) InsertTyped("\t");
      break;
    default:
      // Other control characters, DEL, surrogates and values past the Unicode range are not
      // inserted.
      if (key < 0x20 || key == 0x7F || key > 0x10FFFF || (key >= 0xD800 && key <= 0xDFFF)) return;
      std::string text;
      AppendUtf8(text, key);
      InsertTyped(text);
  }
  key = 0;
}

void TMemo::CMTextInput(TCMTextInput& m) {
  // The composition is cleared and its paragraph laid out again before the insert, so the
  // committed text lands at the caret without the old composition shown. An empty commit only ends
  // the composition.
  m.Message.Result = 1;
  // The commit replaces the composition; a commit that also starts the next syllable brings
  // its composition in a separate event after this one, so the order on screen is kept.
  if (!FComposition.empty()) {
    const std::int32_t rowsBefore = FLayout.RowCount();
    FComposition.clear();
    FCompositionCursor = 0;
    FLayout.Invalidate(FText.Caret().Line);
    InvalidateRows(FText.Caret().Line, rowsBefore);
  }
  if (!FReadOnly && !m.Input.Text.empty()) FText.Insert(m.Input.Text, TEditKind::Typing);
  CaretChanged();
}

void TMemo::CMTextEditing(TCMTextInput& m) {
  m.Message.Result = 1;
  // Nothing is composed into a read-only memo.
  if (FReadOnly) return;
  const std::string& text = m.Input.Text;
  // An empty update with nothing composed is ignored, while an empty update during composition
  // clears it.
  if (text.empty() && FComposition.empty()) return;
  // The selection is deleted when composing starts, so the commit takes its place.
  if (!text.empty() && FText.HasSelection()) FText.DeleteSelection();
  FComposition = text;
  // The input method counts its cursor in characters; the layout wants bytes.
  std::size_t cursor = 0;
  // Example: in a composition of two 3-byte characters, cursor 1 becomes byte 3. A length of at
  // least 1 keeps the loop moving on invalid bytes.
  for (int i = 0; i < m.Input.Cursor && cursor < text.size(); ++i)
    cursor += std::max<std::uint32_t>(DecodeUtf8Char(std::string_view(text).substr(cursor)).Length, 1);
  // A cursor at the start of the composition is what input methods send when they keep no
  // cursor of their own; the caret then follows the composition, as it will after the commit.
  FCompositionCursor = static_cast<std::int32_t>(m.Input.Cursor <= 0 ? text.size() : cursor);
  const TTextPos caret = FText.Caret();
  FShownScratch = FText.Line(caret.Line);
  FShownScratch.insert(static_cast<std::size_t>(caret.Offset), FComposition);
  const std::int32_t rowsBefore = FLayout.RowCount();
  FLayout.Invalidate(caret.Line);
  InvalidateRows(caret.Line, rowsBefore);
  UpdateScrollBars();
  CaretChanged();
}

// Scroll bars get the press first, and a part that auto-repeats starts the scroll timer after its
// initial delay.
void TMemo::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft) return;
  bool repeat = false;
  for (TScrollBarPart* bar : {&FVScroll, &FHScroll}) {
    if (bar->Bounds().IsEmpty() || !bar->MouseDown({x, y}, repeat)) continue;
    FScrollTracking = bar;
    if (repeat && Application) Application->SetTimer(this, kScrollTimer, TScrollBarPart::kRepeatDelayMs);
    Invalidate();
    return;
  }
  // Presses on the frame are ignored, and text presses are ignored while composing.
  if (!TRect{kFrame, kFrame, Width() - kFrame, Height() - kFrame}.Contains({x, y}))
    return;
  if (!FComposition.empty()) return;
  const TTextPos p = PosAtPoint(x, y);
  // A double click selects a word without starting a drag. Otherwise Shift extends the selection,
  // and FSelecting starts the drag that MouseMove follows.
  if (shift.Contains(ssDouble)) {
    FText.SelectWordAt(p);
    FSelecting = false;
    Invalidate();
    CaretChanged();
    return;
  }
  MoveCaret(p, shift.Contains(ssShift));
  FSelecting = true;
}

void TMemo::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  // While a scroll bar is held, moves go to it alone.
  if (FScrollTracking) {
    FScrollTracking->MouseMove({x, y});
    Invalidate();
    return;
  }
  // The drag continues only while the left button is still down.
  if (FSelecting && shift.Contains(ssLeft)) MoveCaret(PosAtPoint(x, y), true);
}

void TMemo::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft) return;
  if (FScrollTracking) {
    FScrollTracking->MouseUp();
    FScrollTracking = nullptr;
    if (Application) Application->KillTimer(this, kScrollTimer);
    Invalidate();
  }
  FSelecting = false;
}

bool TMemo::DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) {
  // A delta of 120 per notch is standard, and smaller deltas from fine wheels count as one notch.
  // A positive delta scrolls up.
  const std::int32_t notches = wheelDelta / 120 != 0 ? wheelDelta / 120 : (wheelDelta > 0 ? 1 : -1);
  ScrollTo(TopRow() - notches * kWheelRows, FLeft);
  return true;
}

void TMemo::WMTimer(TWMTimer& m) {
  // Each tick flips the caret, and only its rectangle is repainted.
  if (m.TimerID == kBlinkTimer) {
    FCaretOn = !FCaretOn;
    if (HandleAllocated()) InvalidateRect(CaretRect());
    return;
  }
  if (m.TimerID == kScrollTimer && FScrollTracking) {
    // After the first delay the timer is re-set to the repeat interval, and it stops once the part
    // no longer repeats.
    if (Application) Application->SetTimer(this, kScrollTimer, TScrollBarPart::kRepeatIntervalMs);
    if (!FScrollTracking->Repeat() && Application) Application->KillTimer(this, kScrollTimer);
    Invalidate();
  }
}

void TMemo::DoEnter() {
  RestartBlink();
  if (HandleAllocated()) InvalidateRect(CaretRect());
  TCustomControl::DoEnter();
}

void TMemo::DoExit() {
  // On losing focus the caret is hidden, the typing run ends and blinking stops.
  FCaretOn = false;
  FText.BreakTyping();
  if (Application) Application->KillTimer(this, kBlinkTimer);
  if (HandleAllocated()) InvalidateRect(CaretRect());
  TCustomControl::DoExit();
}

void TMemo::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  const TRect field = DrawFrame(canvas, {0, 0, Width(), Height()}, fkSunkenOuter);
  FillSolid(canvas, field, Enabled() ? Color() : clBtnFace);
  const TRect area = TextArea();
  {
    TCanvasStateSaver state(canvas);
    // Drawing is clipped to the text area plus its margins, so rows cannot spill over the frame or
    // bars.
    canvas.SetClipRect(IntersectRect(canvas.ClipRect(),
                                     {area.Left - kMargin, area.Top, area.Right + kMargin, area.Bottom}));
    const std::int32_t h = RowHeight();
    // The count is asked again for every row: laying a paragraph out tells how many rows it
    // really has.
    std::int32_t index = TopRow();
    for (std::int32_t y = area.Top; y < area.Bottom && index < FLayout.RowCount(); y += h, ++index)
      PaintRow(canvas, FLayout.Row(index), y);
    PaintCaret(canvas);
  }
  // The rows just laid out may have widened the text or told the true number of rows.
  UpdateScrollBars();
  FVScroll.Paint(canvas);
  FHScroll.Paint(canvas);
  // When both bars show, the corner square between them is filled.
  if (!FVScroll.Bounds().IsEmpty() && !FHScroll.Bounds().IsEmpty())
    FillSolid(canvas, {FVScroll.Bounds().Left, FHScroll.Bounds().Top, FVScroll.Bounds().Right,
                       FHScroll.Bounds().Bottom},
              clBtnFace);
}

void TMemo::PaintRow(TCanvas& canvas, const TMemoRow& row, std::int32_t y) {
  const TRect clip = canvas.ClipRect();
  const std::int32_t h = RowHeight();
  // Rows wholly outside the clip are skipped.
  if (y >= clip.Bottom || y + h <= clip.Top) return;
  const std::string_view line = ShownLine(row.Line);
  const std::string_view shown = line.substr(static_cast<std::size_t>(row.Begin),
                                             static_cast<std::size_t>(row.End - row.Begin));
  const std::int32_t left = RowLeft(row);
  const std::vector<TCaretStop>& stops = FLayout.RowStops(row);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
  DrawShown(canvas, left, y, shown, stops, row.Begin);

  const auto xOf = [&](std::int32_t offset) {
    const auto it = std::lower_bound(stops.begin(), stops.end(), offset,
                                     [](const TCaretStop& s, std::int32_t o) { return s.Offset < o; });
    return left + (it == stops.end() ? stops.back().X : it->X);
  };
  // The selection: highlighted cells with the text in the highlight's colour; a selected line
  // break shows as a narrow cell after the paragraph's last row.
  if (FText.HasSelection() && FComposition.empty()) {
    const TTextPos b = FText.SelBegin(), e = FText.SelEnd();
    if (row.Line >= b.Line && row.Line <= e.Line) {
      const std::int32_t from = row.Line == b.Line ? std::max(b.Offset, row.Begin) : row.Begin;
      const bool lastRow = row.End == static_cast<std::int32_t>(line.size());
      const std::int32_t to = row.Line == e.Line ? std::min(e.Offset, row.End) : row.End;
      std::int32_t x0 = xOf(from), x1 = xOf(to);
      // A selected break is shown as a cell a third of a row high, at least 2 pixels: with h = 16
      // it is 5 pixels.
      if (lastRow && row.Line < e.Line) x1 += std::max(h / 3, 2);
      // The selected text is drawn a second time, clipped to the highlight cell and in its
      // colours, over the plain drawing.
      if (from <= to && x1 > x0) {
        const TRect cell{x0, y, x1, y + h};
        FillSolid(canvas, cell, Focused() ? clHighlight : clBtnFace);
        TCanvasStateSaver state(canvas);
        canvas.SetClipRect(IntersectRect(canvas.ClipRect(), cell));
        canvas.Brush()->SetStyle(bsClear);
        canvas.Font()->SetColor(Focused() ? clHighlightText : clWindowText);
        DrawShown(canvas, left, y, shown, stops, row.Begin);
      }
    }
  }
  // The composition, underlined as the input method shows it.
  if (!FComposition.empty() && row.Line == FText.Caret().Line) {
    const std::int32_t from = std::max(FText.Caret().Offset, row.Begin);
    const std::int32_t to =
        std::min(FText.Caret().Offset + static_cast<std::int32_t>(FComposition.size()), row.End);
    // A one-pixel line is drawn near the bottom of the row under the composed bytes.
    if (from < to) FillSolid(canvas, {xOf(from), y + h - 2, xOf(to), y + h - 1}, Font()->Color());
  }
}

void TMemo::PaintCaret(TCanvas& canvas) {
  // The caret is drawn only while the blink is on and the memo has focus.
  if (!FCaretOn || !Focused()) return;
  const TRect caret = CaretRect();
  FillSolid(canvas, caret, Font()->Color());
}
