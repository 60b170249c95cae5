#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/CustomControl.h"

class TEdit;
class TFont;
class TObjectInspector;

// The object inspector as the main window shows it: a row a property, its name on the left and
// its value on the right. A click on a value edits it with the editor its type needs: a line
// typed in place (Return sets it, Escape leaves it), a list of choices for a drop-down property or
// an element of a set, opening or closing a nested object, a file for a picture, a
// dialog for a string list, a colour or (through the "..." at a font's row) a font. The rows
// scroll with the wheel and follow the selected row, which the keys move.
class TInspectorGrid : public TCustomControl {
 public:
  static constexpr int kRowHeight = 18;

  TInspectorGrid(TComponent* owner, TObjectInspector& inspector);

  // Reads the rows again (after a selection or a change).
  void RowsChanged();
  // Whether the in-place line has the focus, and what Return and Escape do to it.
  bool Editing() const;
  void CommitEdit();
  void CancelEdit();
  int NameWidth() const { return Width() * 2 / 5; }
  // The keys of the grid while no line is edited: Up, Down, Page Up, Page Down, Home and End
  // select a row; Return opens the selected row's editor (a list, a nested object or the line).
  // While a list is open, Up and Down move in it, Return takes the value and Escape closes it.
  // True for a key that was used.
  bool HandleKey(std::uint16_t key);
  // The first row shown.
  int TopRow() const { return FTop; }

  // A list of the rows, each named by its property and value ("Caption: Form1").
  void DescribeAccessible(TAccessibleDescription& d) const override;
  int AccessibleItemCount() const override;
  bool AccessibleItem(int index, TAccessibleItem& item) const override;

  // Asks for a file (a picture's), with a caption; empty when cancelled.
  std::function<std::string(const std::string& caption)> OnAskFile;
  // Picks a colour starting from the value shown; the value as text, empty when cancelled.
  std::function<std::string(const std::string& value)> OnPickColor;
  // Picks a font starting from the one shown, into chosen; false when cancelled.
  std::function<bool(const TFont& font, TFont& chosen)> OnPickFont;
  // Edits a string list's lines; false when cancelled.
  std::function<bool(const std::string& caption, std::vector<std::string>& lines)> OnEditStrings;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  bool DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) override;
  void Resize() override;

 private:
  void BeginEdit(int row);
  // Opens a row's drop-down list with its choices, the row's value marked; false without any.
  bool DropDown(int row);
  // Where a row is drawn, and the row at a height of the grid.
  int RowY(int row) const { return (row - FTop) * kRowHeight; }
  int RowAt(int y) const { return y / kRowHeight + FTop; }
  int VisibleRows() const { return std::max(1, Height() / kRowHeight); }
  // The first row shown, kept within the rows; and scrolling so that a row shows whole.
  void SetTopRow(int top);
  void ShowRow(int row);
  void Select(int row);
  // Where the open drop-down list of a row shows its choices.
  TRect DropRect(int row) const;

  TObjectInspector& FInspector;
  TEdit* FEditor = nullptr;
  int FEditRow = -1;
  int FSelected = -1;
  int FDropRow = -1;  // the row whose drop-down list is open
  int FDropIndex = -1;  // the choice marked in it
  int FTop = 0;
  std::vector<std::string> FChoices;
};
