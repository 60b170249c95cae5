#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CustomControl.h"

class TMenuItem;

// The rows of an open menu, the only control of the pop-up window the menu opens in: the
// visible sub-items of one item, in the raised box of the classic menu. It paints and reports
// the pointer; the menu that opened it decides what a row does.
class TMenuBox : public TCustomControl {
 public:
  TMenuBox(TComponent* owner, TMenuItem& parent);

  TMenuItem& ParentItem() const { return FParent; }
  // The visible sub-items, one per row.
  std::vector<TMenuItem*> Rows() const;
  TMenuItem* RowItem(std::int32_t row) const;
  std::int32_t Selected() const { return FSelected; }
  void SetSelected(std::int32_t row);
  // Moves the selection by delta rows, over separators and round the ends; false when no row
  // can be selected.
  bool MoveSelection(std::int32_t delta);
  TRect RowRect(std::int32_t row) const;
  std::int32_t RowAt(TPoint p) const;
  // The box's size for its rows in its font.
  TSize Measure();

  // The pointer went onto a row (-1 for none), and a row was clicked.
  std::function<void(std::int32_t row)> OnHover;
  std::function<void(std::int32_t row)> OnPick;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;

 private:
  TMenuItem& FParent;
  std::int32_t FSelected = -1;
  // The pointer has been pressed or moved in the box: the release of the press that opened
  // the menu on the bar, arriving here unmoved, runs no row.
  bool FPointerIn = false;
};
