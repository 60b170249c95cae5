#include "CustomEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "backend/Backend.h"
#include "controls/EditCommandKeys.h"
#include "core/TextBoundaries.h"
#include "core/Utf8.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/Application.h"
#include "ui/StyleFrames.h"
#include "ui/StyleTools.h"

PUBLISH_CLASS(TCustomEdit, TCustomControl)

namespace {

constexpr std::uint32_t kEditBlinkTimer = 1;

// One line: every line break (CR LF, CR or LF) becomes one space.
std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
      continue;
    }
    out += ' ';
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

std::int64_t CountChars(std::string_view text) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < text.size(); i = NextCharBoundary(text, i)) ++n;
  return n;
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(kDefaultColor);
  FControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  Canvas()->SetFont(Font());
  FText.OnChange = [this](const TTextChange&) { Edited(); };
  SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() {
  if (Application) Application->KillTimer(this, kEditBlinkTimer);
}

void TCustomEdit::SetText(const std::string& text) {
  FComposition.clear();
  FCompositionCursor = 0;
  {
    // The whole replacement reports one change, below.
    auto saved = std::move(FText.OnChange);
    FText.OnChange = nullptr;
    FText.SetText(OneLine(text));
    FText.OnChange = std::move(saved);
  }
  FText.SetCaret(FText.End());
  FLeft = 0;
  FModified = false;
  FLaidOut = false;
  Invalidate();
  // The text's change comes to the reader before the caret's move to its end.
  NotifyAccessible(*this, TAccessibleEventKind::TextChanged);
  CaretChanged();
  Changed();
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TCustomEdit::Edited() {
  FLaidOut = false;
  FModified = true;
  Invalidate();
  Changed();
  NotifyAccessible(*this, TAccessibleEventKind::TextChanged);
  if (OnChange) OnChange(this);
}

void TCustomEdit::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  if (Focused()) CaretMoved();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
}

void TCustomEdit::SetMaxLength(std::int32_t v) {
  FMaxLength = std::max(v, 0);
  FText.SetMaxLength(FMaxLength);
}

void TCustomEdit::SetPasswordChar(const std::string& v) {
  const std::string mask = v.substr(0, NextCharBoundary(v, 0));
  if (mask == FPasswordChar) return;
  FPasswordChar = mask;
  FLaidOut = false;
  Invalidate();
  CaretChanged();
  // The reader's copy of the text is now the masks, or the text again.
  NotifyAccessible(*this, TAccessibleEventKind::TextChanged);
}

void TCustomEdit::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  TCustomControl::SetBounds(left, top, width, height);
  if (Canvas()) ScrollCaretIntoView();
}

TRect TCustomEdit::TextArea() const {
  TRect r{kFrame + kMargin, kFrame, Width() - kFrame - kMargin, Height() - kFrame};
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

std::int32_t TCustomEdit::RowHeight() const {
  if (FRowHeight == 0) FRowHeight = std::max(Canvas()->TextHeight("Ag"), 1);
  return FRowHeight;
}

// The text sits in the middle of the field, as it does in a field made taller than its font.
std::int32_t TCustomEdit::TextTop() const {
  const TRect area = TextArea();
  return area.Top + std::max((area.Height() - RowHeight()) / 2, 0);
}

std::int32_t TCustomEdit::TextLeft() const { return TextArea().Left - FLeft; }

void TCustomEdit::Layout() const {
  if (FLaidOut) return;
  FLaidOut = true;
  const std::string& text = FText.Line(0);
  FSpliced = text;
  FSpliced.insert(static_cast<std::size_t>(FText.Caret().Offset), FComposition);
  if (FPasswordChar.empty()) {
    FShown = FSpliced;
    Canvas()->CaretStops(FShown, FStops);
    return;
  }
  // Each character of the text is one mask: stop i of the masks is boundary i of the text.
  std::vector<std::int32_t> bounds{0};
  for (std::size_t i = 0; i < FSpliced.size();) {
    i = NextCharBoundary(FSpliced, i);
    bounds.push_back(static_cast<std::int32_t>(i));
  }
  FShown.clear();
  for (std::size_t i = 1; i < bounds.size(); ++i) FShown += FPasswordChar;
  Canvas()->CaretStops(FShown, FStops);
  if (FStops.size() != bounds.size()) {
    // A mask the font joins with its neighbours: spread the masks evenly.
    const std::int32_t width = Canvas()->TextWidth(FShown);
    FStops.resize(bounds.size());
    for (std::size_t i = 0; i < bounds.size(); ++i)
      FStops[i].X = static_cast<std::int32_t>(
          std::int64_t{width} * static_cast<std::int64_t>(i) /
          static_cast<std::int64_t>(std::max<std::size_t>(bounds.size() - 1, 1)));
  }
  for (std::size_t i = 0; i < bounds.size(); ++i) FStops[i].Offset = bounds[i];
}

std::int32_t TCustomEdit::XOf(std::int32_t shownOffset) const {
  Layout();
  const auto it = std::lower_bound(FStops.begin(), FStops.end(), shownOffset,
                                   [](const TCaretStop& s, std::int32_t o) { return s.Offset < o; });
  return it == FStops.end() ? FStops.back().X : it->X;
}

std::int32_t TCustomEdit::ShownOffsetAt(std::int32_t x) const {
  Layout();
  // The nearest stop: a click on a character's right half goes after it.
  std::int32_t best = FStops.front().Offset;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (const TCaretStop& s : FStops) {
    const std::int64_t d = std::abs(std::int64_t{s.X} - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = s.Offset;
    }
  }
  return best;
}

std::int32_t TCustomEdit::TextOffsetAt(std::int32_t clientX) const {
  const std::int32_t shown = ShownOffsetAt(clientX - TextLeft());
  const std::int32_t caret = FText.Caret().Offset;
  const auto composed = static_cast<std::int32_t>(FComposition.size());
  if (composed == 0 || shown <= caret) return shown;
  return std::max(caret, shown - composed);
}

TRect TCustomEdit::CaretRect() const {
  const std::int32_t x = TextLeft() + XOf(FText.Caret().Offset + FCompositionCursor);
  const std::int32_t y = TextTop();
  return {x, y, x + 1, y + RowHeight()};
}

void TCustomEdit::ScrollCaretIntoView() {
  Layout();
  const std::int32_t width = TextArea().Width();
  const std::int32_t x = XOf(FText.Caret().Offset + FCompositionCursor);
  const std::int32_t total = FStops.back().X;
  // A jump of a third of the field, so that typing on at the edge does not scroll every key.
  const std::int32_t jump = std::max(width / 3, 1);
  std::int32_t left = FLeft;
  if (x < left) left = std::max(x - jump, 0);
  if (x >= left + width) left = x - width + jump;
  // No empty field beyond the end while the text could fill it.
  left = std::clamp(left, 0, std::max(total + 1 - width, 0));
  if (x >= left + width) left = x - width + 1;
  if (left == FLeft) return;
  FLeft = left;
  Invalidate();
}

void TCustomEdit::SetCaretShown(bool v) {
  if (v == FCaretShown) return;
  FCaretShown = v;
  if (!v) FCaretOn = false;
  Invalidate();
}

void TCustomEdit::RestartBlink() {
  if (!Application || !Focused() || !FCaretShown) return;
  FCaretOn = true;
  Application->SetTimer(this, kEditBlinkTimer, kCaretBlinkMs);
}

void TCustomEdit::CaretChanged() {
  ScrollCaretIntoView();
  // The line is short: painting it again whole costs less than working out what changed.
  Invalidate();
  RestartBlink();
  CaretMoved();
  NotifyAccessible(*this, TAccessibleEventKind::CaretMoved);
}

void TCustomEdit::MoveCaret(std::int32_t offset, bool extend) {
  FText.SetCaret({0, offset}, extend);
  FText.BreakTyping();
  CaretChanged();
}

void TCustomEdit::Insert(std::string_view text, TEditKind kind) {
  if (FReadOnly) return;
  FText.Insert(OneLine(text), kind);
  CaretChanged();
}

std::int64_t TCustomEdit::SelStart() const {
  return CountChars(std::string_view(FText.Line(0)).substr(0, FText.SelBegin().Offset));
}

std::int64_t TCustomEdit::SelLength() const { return CountChars(FText.SelectedText()); }

void TCustomEdit::SelectAll() {
  FText.SelectAll();
  CaretChanged();
}

void TCustomEdit::CopyToClipboard() {
  // A password stays in the field.
  if (FText.HasSelection() && FPasswordChar.empty())
    CurrentBackend().SetClipboardText(FText.SelectedText());
}

void TCustomEdit::CutToClipboard() {
  if (FReadOnly || !FText.HasSelection() || !FPasswordChar.empty()) return;
  CopyToClipboard();
  FText.DeleteSelection();
  CaretChanged();
}

void TCustomEdit::PasteFromClipboard() {
  const std::string text = CurrentBackend().ClipboardText();
  if (!text.empty()) Insert(text, TEditKind::Other);
}

bool TCustomEdit::Undo() {
  if (FReadOnly || !FText.Undo()) return false;
  CaretChanged();
  return true;
}

bool TCustomEdit::Redo() {
  if (FReadOnly || !FText.Redo()) return false;
  CaretChanged();
  return true;
}

void TCustomEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (!FComposition.empty()) return;  // the input method's keys while it composes
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  const TTextPos caret = FText.Caret();
  // Word motion would tell where a password's words are: it goes to the ends instead.
  const bool words = ctrl && FPasswordChar.empty();
  switch (key) {
    case vk::Left:
      if (FText.HasSelection() && !extend && !ctrl)
        MoveCaret(FText.SelBegin().Offset, false);
      else if (ctrl && !words)
        MoveCaret(0, extend);
      else
        MoveCaret((words ? FText.PrevWord(caret) : FText.PrevChar(caret)).Offset, extend);
      break;
    case vk::Right:
      if (FText.HasSelection() && !extend && !ctrl)
        MoveCaret(FText.SelEnd().Offset, false);
      else if (ctrl && !words)
        MoveCaret(FText.End().Offset, extend);
      else
        MoveCaret((words ? FText.NextWord(caret) : FText.NextChar(caret)).Offset, extend);
      break;
    case vk::Home:
      MoveCaret(0, extend);
      break;
    case vk::End:
      MoveCaret(FText.End().Offset, extend);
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

void TCustomEdit::KeyPress(char32_t& key) {
  if (!FComposition.empty()) return;
  if (key == U'\b') {
    if (!FReadOnly && FText.DeleteBackward()) CaretChanged();
    key = 0;
    return;
  }
  // Return, Tab and Escape belong to the form; other control characters type nothing.
  if (key < 0x20 || key == 0x7F || key > 0x10FFFF || (key >= 0xD800 && key <= 0xDFFF)) return;
  std::string text;
  AppendUtf8(text, key);
  Insert(text, TEditKind::Typing);
  key = 0;
}

void TCustomEdit::CMTextInput(TCMTextInput& m) {
  m.Message.Result = 1;
  // The commit replaces the composition; the input method sends the next one after it.
  FComposition.clear();
  FCompositionCursor = 0;
  FLaidOut = false;
  if (!m.Input.Text.empty()) Insert(m.Input.Text, TEditKind::Typing);
  CaretChanged();
}

void TCustomEdit::CMTextEditing(TCMTextInput& m) {
  m.Message.Result = 1;
  if (FReadOnly) return;
  const std::string text = OneLine(m.Input.Text);
  if (text.empty() && FComposition.empty()) return;
  if (!text.empty() && FText.HasSelection()) FText.DeleteSelection();
  FComposition = text;
  // The input method counts its cursor in characters; the stops want bytes. A cursor at the
  // start is what input methods send when they keep none: the caret follows the composition.
  std::size_t cursor = 0;
  for (int i = 0; i < m.Input.Cursor && cursor < text.size(); ++i)
    cursor = NextCharBoundary(text, cursor);
  FCompositionCursor = static_cast<std::int32_t>(m.Input.Cursor <= 0 ? text.size() : cursor);
  FLaidOut = false;
  CaretChanged();
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft || !FComposition.empty()) return;
  const std::int32_t at = TextOffsetAt(x);
  if (shift.Contains(ssDouble)) {
    if (FPasswordChar.empty())
      FText.SelectWordAt({0, at});
    else
      FText.SelectAll();
    FSelecting = false;
    CaretChanged();
    return;
  }
  MoveCaret(at, shift.Contains(ssShift));
  FSelecting = true;
}

void TCustomEdit::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  // A drag past either end scrolls the text along with the caret.
  if (FSelecting && shift.Contains(ssLeft)) MoveCaret(TextOffsetAt(x), true);
}

void TCustomEdit::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) FSelecting = false;
}

void TCustomEdit::WMTimer(TWMTimer& m) {
  if (m.TimerID != kEditBlinkTimer) return;
  FCaretOn = !FCaretOn;
  if (HandleAllocated()) InvalidateRect(CaretRect());
}

void TCustomEdit::DoEnter() {
  if (FAutoSelect) FText.SelectAll();
  CaretChanged();
  TCustomControl::DoEnter();
}

void TCustomEdit::DoExit() {
  FCaretOn = false;
  FSelecting = false;
  FText.BreakTyping();
  if (Application) Application->KillTimer(this, kEditBlinkTimer);
  Invalidate();
  TCustomControl::DoExit();
}

void TCustomEdit::FontChanged() {
  Canvas()->SetFont(Font());
  FRowHeight = 0;
  FLaidOut = false;
  ScrollCaretIntoView();
  TCustomControl::FontChanged();
}

void TCustomEdit::EnabledChanged() {
  if (!Enabled()) FSelecting = false;
  TCustomControl::EnabledChanged();
}

void TCustomEdit::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = FPasswordChar.empty() ? TAccessibleRole::Text : TAccessibleRole::PasswordText;
  d.States |= asSingleLine | (FReadOnly ? asReadOnly : asEditable);
}

bool TCustomEdit::AccessibleText(TAccessibleText& t) const {
  const std::string_view text = FText.Line(0);
  const auto chars = [&](std::int32_t offset) { return CountChars(text.substr(0, offset)); };
  t.Caret = chars(FText.Caret().Offset);
  t.SelectionStart = chars(FText.SelBegin().Offset);
  t.SelectionEnd = chars(FText.SelEnd().Offset);
  if (FPasswordChar.empty()) {
    t.Content = text;
    return true;
  }
  // A reader gets what the field shows: one mask a character, never the password.
  t.Content.clear();
  for (std::int64_t i = CountChars(text); i > 0; --i) t.Content += FPasswordChar;
  return true;
}

void TCustomEdit::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  const TRect field = DrawFrame(canvas, {0, 0, Width(), Height()}, fkSunkenOuter);
  FillSolid(canvas, field, Enabled() ? Color() : clBtnFace);
  Layout();
  const TRect area = TextArea();
  TCanvasStateSaver state(canvas);
  canvas.SetClipRect(IntersectRect(canvas.ClipRect(),
                                   {area.Left - kMargin, area.Top, area.Right + kMargin, area.Bottom}));
  const std::int32_t left = TextLeft();
  const std::int32_t top = TextTop();
  const std::int32_t h = RowHeight();
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
  canvas.TextOut(left, top, FShown);
  // The selection shows while the field has the focus: highlighted cells with the text again
  // in the highlight's colour.
  if (Focused() && FText.HasSelection() && FComposition.empty()) {
    const TRect cell{left + XOf(FText.SelBegin().Offset), top, left + XOf(FText.SelEnd().Offset),
                     top + h};
    FillSolid(canvas, cell, clHighlight);
    TCanvasStateSaver inner(canvas);
    canvas.SetClipRect(IntersectRect(canvas.ClipRect(), cell));
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(clHighlightText);
    canvas.TextOut(left, top, FShown);
  }
  if (!FComposition.empty()) {
    const std::int32_t from = FText.Caret().Offset;
    const std::int32_t to = from + static_cast<std::int32_t>(FComposition.size());
    FillSolid(canvas, {left + XOf(from), top + h - 2, left + XOf(to), top + h - 1},
              Font()->Color());
  }
  if (FCaretOn && FCaretShown && Focused()) FillSolid(canvas, CaretRect(), Font()->Color());
}
