#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/Label.h"
#include "controls/MemoLayout.h"
#include "controls/MemoText.h"
#include "core/Strings.h"
#include "ui/CustomControl.h"
#include "ui/ScrollBarPart.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
PUBLISH_ENUM(TScrollStyle, {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal},
             {"ssVertical", ssVertical}, {"ssBoth", ssBoth})

class TMemo;

// Keeps a text model's change callback off for a scope, for a replacement of the whole text that
// its owner handles as one.
class TDetachedChange {
 public:
  explicit TDetachedChange(TMemoText& text) : FText(text), FSaved(std::move(text.OnChange)) {
    text.OnChange = nullptr;
  }
  ~TDetachedChange() { FText.OnChange = std::move(FSaved); }
  TDetachedChange(const TDetachedChange&) = delete;
  TDetachedChange& operator=(const TDetachedChange&) = delete;

 private:
  TMemoText& FText;
  std::function<void(const TTextChange&)> FSaved;
};

// The memo's Lines: its paragraphs as a string list. The memo keeps it up to date as the user
// edits, and a change made through it (by code or a form file) replaces the memo's text.
class TMemoLines final : public TStrings {
 public:
  explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

 protected:
  void Changed() override;

 private:
  TMemo& FMemo;
  friend class TMemo;

// Keeps a text model's change callback off for a scope, for a replacement of the whole text that
// its owner handles as one.
class TDetachedChange {
 public:
  explicit TDetachedChange(TMemoText& text) : FText(text), FSaved(std::move(text.OnChange)) {
    text.OnChange = nullptr;
  }
  ~TDetachedChange() { FText.OnChange = std::move(FSaved); }
  TDetachedChange(const TDetachedChange&) = delete;
  TDetachedChange& operator=(const TDetachedChange&) = delete;

 private:
  TMemoText& FText;
  std::function<void(const TTextChange&)> FSaved;
};
  bool FFollowing = false;  // the memo is copying its own edit in
};

// A multi-line text editor: a caret that blinks, selection by mouse and keys, the clipboard,
// undo and redo, word wrap at the memo's width, scroll bars, and text from input methods, whose
// composition shows underlined at the caret until it is committed.
class TMemo : public TCustomControl {
  DECLARE_CLASS(TMemo)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TColor kDefaultColor = clWindow;
  static constexpr bool kDefaultWordWrap = true;
  static constexpr TScrollStyle kDefaultScrollBars = ssNone;
  static constexpr bool kDefaultReadOnly = false;
  static constexpr std::int32_t kDefaultMaxLength = 0;
  static constexpr bool kDefaultWantTabs = false;
  static constexpr bool kDefaultWantReturns = true;
  static constexpr TAlignment kDefaultAlignment = taLeftJustify;
  static constexpr int kCaretBlinkMs = 530;
  // The edit frame, and the gap between it and the text.
  static constexpr std::int32_t kFrame = 2;
  static constexpr std::int32_t kMargin = 2;

  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleText(TAccessibleText& t) const override;

  TStrings* Lines() const { return FLines.get(); }
  std::string Text() const { return FText.Text(); }
  void SetText(const std::string& text);
  void Clear() { SetText({}); }

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  std::int32_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(std::int32_t v);
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool v) { FWantTabs = v; }
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool v) { FWantReturns = v; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  // The input method to use, kept for form files; this system's input method is the one the
  // desktop runs, so the name selects nothing.
  const std::string& ImeName() const { return FImeName; }
  void SetImeName(const std::string& v) { FImeName = v; }

  // The selection, in characters from the start of the text (a line break counts as one).
  std::int64_t SelStart() const;
  std::int64_t SelLength() const;
  std::string SelText() const { return FText.SelectedText(); }
  void SelectAll();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool Undo();
  bool Redo();

  // The text model, for code that works with positions (and tests).
  const TMemoText& Model() const { return FText; }
  TMemoText& Model() { return FText; }
  // The composition the input method shows at the caret, not yet part of the text.
  const std::string& Composition() const { return FComposition; }

  TNotifyEvent OnChange;

  bool WantsTextInput() const override { return !FReadOnly; }
  TRect CaretRect() const override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;

  // The rectangle, in client coordinates, where the text rows are drawn.
  TRect TextArea() const;
  // The row at the top of the view, and the rows the text shows as (laid out as they are
  // asked for, so a long text costs only what is looked at).
  std::int32_t TopRow() const;
  std::int32_t RowCount() const { return FLayout.RowCount(); }
  TMemoRow Row(std::int32_t index) const { return FLayout.Row(index); }

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override;
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void CMTextInput(TCMTextInput& m) override;
  void CMTextEditing(TCMTextInput& m) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  bool DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) override;
  void WMTimer(TWMTimer& m) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;
  void EnabledChanged() override;

 private:
  friend class TMemoLines;

  std::string_view ShownLine(std::int32_t line) const;
  // Tabs reach to the next multiple of eight widths of an "x"; the rest lays out as the font
  // does.
  std::int32_t TabWidth() const;
  void TabbedStops(std::string_view text, std::vector<TCaretStop>& stops) const;
  void DrawShown(TCanvas& canvas, std::int32_t left, std::int32_t y, std::string_view text,
                 const std::vector<TCaretStop>& stops, std::int32_t rowBegin) const;
  void LinesChanged();
  // After the whole text was replaced: the view goes back to the start.
  void TextReplaced();
  void TextEdited(const TTextChange& change);
  // Marks the rows of a paragraph to be painted again, and every row below it unless the
  // number of rows is still rowsBefore.
  void InvalidateRows(std::int32_t line, std::int32_t rowsBefore);
  void InvalidateBand(std::int64_t top, std::int64_t bottom);
  void CopyEditToLines(const TTextChange& change);
  // After any edit or caret move: scrolls the caret into view, restarts the blink, tells the
  // input method where the caret is and repaints what changed.
  void CaretChanged(bool keepColumn = false);
  void MoveCaret(TTextPos p, bool extend, bool keepColumn = false);
  void MoveRows(std::int32_t rows, bool extend);
  void InsertTyped(std::string_view text);
  void UpdateScrollBars();
  void ScrollTo(std::int32_t topRow, std::int32_t left);
  void ScrollCaretIntoView();
  std::int32_t RowHeight() const;
  std::int32_t VisibleRows() const;
  std::int32_t RowLeft(const TMemoRow& row) const;
  TTextPos PosAtPoint(std::int32_t x, std::int32_t y);
  void PaintRow(TCanvas& canvas, const TMemoRow& row, std::int32_t y);
  void PaintCaret(TCanvas& canvas);
  void RestartBlink();

  std::unique_ptr<TMemoLines> FLines;
  TMemoText FText;
  mutable TMemoLayout FLayout;
  TScrollBarPart FVScroll{sbVertical};
  TScrollBarPart FHScroll{sbHorizontal};
  TScrollBarPart* FScrollTracking = nullptr;

  bool FWordWrap = kDefaultWordWrap;
  TScrollStyle FScrollBars = kDefaultScrollBars;
  bool FReadOnly = kDefaultReadOnly;
  std::int32_t FMaxLength = kDefaultMaxLength;
  bool FWantTabs = kDefaultWantTabs;
  bool FWantReturns = kDefaultWantReturns;
  TAlignment FAlignment = kDefaultAlignment;
  std::string FImeName;

  // The view: the paragraph and row within it at the top, and the horizontal scroll in pixels.
  std::int32_t FTopLine = 0;
  std::int32_t FTopSub = 0;
  std::int32_t FLeft = 0;
  // Up and Down keep the caret's column in pixels across rows of other lengths.
  std::int32_t FColumnX = -1;
  bool FCaretOn = false;
  bool FSelecting = false;  // the left button is down in the text, extending the selection
  std::string FComposition;
  std::int32_t FCompositionCursor = 0;  // bytes into FComposition
  std::string FShownScratch;            // the caret's paragraph with the composition in it
  mutable std::int32_t FRowHeight = 0;
  mutable std::int32_t FTabWidth = 0;
  mutable std::vector<TCaretStop> FSegmentStops;
};
