#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/MemoText.h"
#include "graphics/text/TextEngine.h"
#include "ui/CustomControl.h"

// A single-line text field: a caret that blinks, selection by mouse and Shift with the keys,
// the clipboard, undo and redo, text from input methods (the composition shows underlined at
// the caret until it is committed), and a view that scrolls sideways to keep the caret in
// sight. The text is the memo's text model held to one paragraph: a line break that arrives by
// code, a paste or an input method becomes a space, so nothing the user meant to keep is lost.
// With a PasswordChar every character shows as that one, and the clipboard gets nothing.
// TEdit publishes it; a combo box is one with a list.
class TCustomEdit : public TCustomControl {
  DECLARE_CLASS(TCustomEdit)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TColor kDefaultColor = clWindow;
  static constexpr bool kDefaultReadOnly = false;
  static constexpr std::int32_t kDefaultMaxLength = 0;
  static constexpr bool kDefaultAutoSelect = true;
  static constexpr int kCaretBlinkMs = 530;
  // The sunken frame, and the gap between it and the text.
  static constexpr std::int32_t kFrame = 2;
  static constexpr std::int32_t kMargin = 2;

  explicit TCustomEdit(TComponent* owner);
  ~TCustomEdit() override;

  std::string Text() const { return FText.Line(0); }
  void SetText(const std::string& text);
  void Clear() { SetText({}); }

  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  // The most characters the user can bring in (0: no limit); text set by code is not cut.
  std::int32_t MaxLength() const { return FMaxLength; }
  void SetMaxLength(std::int32_t v);
  // The character shown in place of each one of the text, or empty for the text itself. Only
  // the first character of the value counts.
  const std::string& PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(const std::string& v);
  // Whether the whole text is selected when the focus comes in (a click then places the caret).
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool v) { FAutoSelect = v; }

  // The selection in characters from the start of the text.
  std::int64_t SelStart() const;
  std::int64_t SelLength() const;
  std::string SelText() const { return FText.SelectedText(); }
  void SelectAll();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool Undo();
  bool Redo();
  bool Modified() const { return FModified; }
  void SetModified(bool v) { FModified = v; }

  // The text model (one paragraph), for code that works with positions, and tests.
  const TMemoText& Model() const { return FText; }
  TMemoText& Model() { return FText; }
  const std::string& Composition() const { return FComposition; }
  // The horizontal scroll in pixels: how far the text's start lies left of the text area.
  std::int32_t ScrollX() const { return FLeft; }
  // The rectangle, in client coordinates, that the text is drawn and clipped in.
  virtual TRect TextArea() const;

  TNotifyEvent OnChange;

  bool WantsTextInput() const override { return !FReadOnly; }
  void DescribeAccessible(TAccessibleDescription& d) const override;
  // The text, a password's as its masks; caret and selection in characters.
  bool AccessibleText(TAccessibleText& t) const override;
  TRect CaretRect() const override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;

 protected:
  // Called after every change of the text, by the user or by code, before OnChange.
  virtual void Changed() {}
  // A field that shows no caret (a combo box that only picks from its list).
  void SetCaretShown(bool v);
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void CMTextInput(TCMTextInput& m) override;
  void CMTextEditing(TCMTextInput& m) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void WMTimer(TWMTimer& m) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;
  void EnabledChanged() override;

 private:
  // The shown line: the text with the composition at the caret, each character masked with a
  // PasswordChar, and its caret stops with offsets into the text with the composition.
  void Layout() const;
  std::int32_t XOf(std::int32_t shownOffset) const;
  std::int32_t ShownOffsetAt(std::int32_t x) const;
  std::int32_t TextOffsetAt(std::int32_t clientX) const;
  std::int32_t TextLeft() const;
  std::int32_t TextTop() const;
  std::int32_t RowHeight() const;
  void Edited();
  void CaretChanged();
  void MoveCaret(std::int32_t offset, bool extend);
  void Insert(std::string_view text, TEditKind kind);
  void ScrollCaretIntoView();
  void RestartBlink();

  TMemoText FText;
  bool FReadOnly = kDefaultReadOnly;
  std::int32_t FMaxLength = kDefaultMaxLength;
  std::string FPasswordChar;
  bool FAutoSelect = kDefaultAutoSelect;
  bool FModified = false;
  bool FCaretShown = true;

  std::int32_t FLeft = 0;
  bool FCaretOn = false;
  bool FSelecting = false;
  std::string FComposition;
  std::int32_t FCompositionCursor = 0;  // bytes into FComposition

  mutable bool FLaidOut = false;
  mutable std::string FShown;      // what is drawn
  mutable std::string FSpliced;    // the text with the composition in it
  mutable std::vector<TCaretStop> FStops;  // offsets into FSpliced
  mutable std::int32_t FRowHeight = 0;
};
