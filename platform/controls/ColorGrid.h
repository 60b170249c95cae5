#pragma once

#include <cstdint>

#include "ui/CustomControl.h"

// The 48 basic colours in 8 columns of 6 rows, one selected: a click or the arrows select a
// swatch, which wears a black ring inside the focus cue. OnChange follows each selection.
class TColorGrid : public TCustomControl {
  DECLARE_CLASS(TColorGrid)
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 6;
  static constexpr int kCount = kColumns * kRows;
  static constexpr std::int32_t kCellWidth = 22;
  static constexpr std::int32_t kCellHeight = 18;

  explicit TColorGrid(TComponent* owner);

  static TColor Swatch(int index);
  // The swatch of a colour, or -1 when it is none of them.
  static int IndexOf(TColor color);
  // The selected swatch, or -1.
  int Selected() const { return FSelected; }
  void SetSelected(int index);
  TRect CellRect(int index) const;

  // A list of the swatches, each named by its colour as #RRGGBB.
  void DescribeAccessible(TAccessibleDescription& d) const override;
  int AccessibleItemCount() const override { return kCount; }
  bool AccessibleItem(int index, TAccessibleItem& item) const override;
  bool AccessibleSelectsChildren() const override { return true; }
  bool SelectAccessibleChild(int index) override;

  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_WANTARROWS; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void SelectByUser(int index);

  int FSelected = -1;
};
