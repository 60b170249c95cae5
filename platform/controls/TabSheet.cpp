/*
 * A tab sheet joins and leaves its page control's list on its own: SetParent moves it between page
 * controls and the destructor removes it. A change of caption clears the page control's measured
 * tab edges.
 */
#include "TabSheet.h"

#include "controls/PageControl.h"
#include "ui/InheritedProps.h"

PUBLISH_CLASS(TTabSheet, TWinControl,
              PROPERTIES(InheritedProps<Self, ipCaption, ipEnabled, ipFont, ipParentFont>()))

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetColor(kDefaultColor);
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
  // Hidden until its page control shows it.
  FVisible = false;
}

TTabSheet::~TTabSheet() {
  if (TPageControl* pages = PageControl()) pages->RemovePage(*this);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  // The old page control drops the sheet before the parent changes, and the new one adds it
  // afterwards, when PageControl() already finds the new parent.
  if (TPageControl* old = PageControl()) old->RemovePage(*this);
  TWinControl::SetParent(parent);
  if (TPageControl* pages = PageControl()) pages->InsertPage(*this);
}

int TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  return pages ? pages->IndexOfPage(this) : -1;
}

void TTabSheet::DescribeAccessible(TAccessibleDescription& d) const {
  TWinControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::PageTab;
  if (!PageControl()) return;
  d.States |= asSelectable;
  if (PageControl()->ActivePage() == this) d.States |= asSelected;
}

void TTabSheet::TextChanged() {
  if (TPageControl* pages = PageControl()) pages->TabsChanged();
}
