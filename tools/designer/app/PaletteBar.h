#pragma once

#include <functional>

#include "ui/CustomControl.h"

class TDesignerPalette;

// The component palette as the main window shows it: a row of page tabs, and under it the
// icons of the open page. Clicking an icon picks its class for the next press on the form;
// clicking it again, or a press on the form, puts the pick down.
class TPaletteBar : public TCustomControl {
 public:
  static constexpr int kTabHeight = 20;
  static constexpr int kCell = 30;

  TPaletteBar(TComponent* owner, const TDesignerPalette& palette);

  int ActivePage() const { return FPage; }
  void SetActivePage(int page);
  const TClassInfo* Picked() const { return FPicked; }
  void SetPicked(const TClassInfo* cls);
  // The palette has changed (a package was installed).
  void PaletteChanged();

  // A tool bar whose items are the page tabs and then the open page's icons, toggled while
  // picked; a tab or an icon selected by a reader is clicked.
  void DescribeAccessible(TAccessibleDescription& d) const override;
  int AccessibleItemCount() const override;
  bool AccessibleItem(int index, TAccessibleItem& item) const override;
  bool AccessibleSelectsChildren() const override { return true; }
  bool SelectAccessibleChild(int index) override;

  std::function<void(const TClassInfo*)> OnPick;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;

 private:
  TRect TabRect(int page) const;
  int PageCount() const;

  const TDesignerPalette& FPalette;
  int FPage = 0;
  const TClassInfo* FPicked = nullptr;
};
