#pragma once

#include <cstdint>
#include <memory>

#include "core/Strings.h"
#include "ui/CustomControl.h"
#include "ui/ScrollBarPart.h"

class TListBox;

// A list box's Items: a change made through them (by code or a form file) shows at once.
class TListBoxItems final : public TStrings {
 public:
  explicit TListBoxItems(TListBox& list) : FList(list) {}

 protected:
  void Changed() override;

 private:
  TListBox& FList;
};

// A list of strings, one a row, with one selected: the mouse selects the row it presses or
// drags over, the arrows, Page Up and Down, Home and End move the selection, and a letter goes
// to the next item that starts with it. A vertical scroll bar shows when the rows do not fit.
// A change of the selection by the user runs OnClick, as a click does.
class TListBox : public TCustomControl {
  DECLARE_CLASS(TListBox)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TColor kDefaultColor = clWindow;
  static constexpr std::int32_t kFrame = 2;
  static constexpr std::int32_t kWheelRows = 3;

  explicit TListBox(TComponent* owner);
  ~TListBox() override;

  TStrings* Items() const { return FItems.get(); }
  // The selected row, or -1 for none; a value out of range raises EInvalidOperation.
  std::int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(std::int32_t v);
  // The first row shown.
  std::int32_t TopIndex() const { return FTop; }
  void SetTopIndex(std::int32_t v);
  std::int32_t ItemHeight() const;
  // The rows that fit whole, at least one.
  std::int32_t VisibleRows() const;
  // The row at a client point (by its y alone): -1 below the last row, and above the rows the
  // one before the first shown, where a drag upwards goes next.
  std::int32_t ItemAtPos(TPoint p) const;
  // A row's rectangle in client coordinates.
  TRect ItemRect(std::int32_t index) const;
  bool ScrollBarShown() const { return !FScroll.Bounds().IsEmpty(); }
  // The keys a list moves its selection by, for a control that drives it from outside (a
  // combo box's drop-down): true when the key was one of them.
  bool MoveByKey(std::uint16_t key);
  // Selects a row as the user does: scrolls it into view and runs OnClick when it changed.
  void SelectByUser(std::int32_t index);

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;

  // A list whose rows are its items; a row selected by a reader is selected as by the user.
  void DescribeAccessible(TAccessibleDescription& d) const override;
  int AccessibleItemCount() const override { return FItems->Count(); }
  bool AccessibleItem(int index, TAccessibleItem& item) const override;
  bool AccessibleSelectsChildren() const override { return true; }
  bool SelectAccessibleChild(int index) override;

  // Run after the user picked a row with the mouse, the one the press or drag ended on.
  TNotifyEvent OnPick;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  bool DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) override;
  void WMTimer(TWMTimer& m) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;

 private:
  friend class TListBoxItems;

  void ItemsChanged();
  void UpdateScrollBar();
  void ScrollIntoView(std::int32_t index);
  TRect RowsArea() const;

  std::unique_ptr<TListBoxItems> FItems;
  std::int32_t FItemIndex = -1;
  std::int32_t FTop = 0;
  TScrollBarPart FScroll{sbVertical};
  bool FScrollTracking = false;
  bool FSelecting = false;
  mutable std::int32_t FItemHeight = 0;
};
