#pragma once

#include "ui/WinControl.h"

class TPageControl;

// One page of a page control: a container whose Caption is its tab's. It is shown while it is
// the page control's active page; its place is the page control's to set.
class TTabSheet : public TWinControl {
  DECLARE_CLASS(TTabSheet)
 public:
  static constexpr TColor kDefaultColor = clBtnFace;

  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  // The page control it is a page of (its parent), or nullptr.
  TPageControl* PageControl() const;
  void SetParent(TWinControl* parent) override;
  // Its place among the page control's pages, or -1.
  int PageIndex() const;
  // A page tab, selected while its page is the one shown.
  void DescribeAccessible(TAccessibleDescription& d) const override;

 protected:
  void TextChanged() override;
};
