/*
 * Draws the palette's pages as tabs along the top and the open page's classes as icon cells below
 * them. FPage, the open page, and FPicked, the picked class, are changed alike by mouse clicks,
 * accessibility selection and SetPicked, and only SetPicked reports a pick through OnPick.
 * Accessible items are numbered with the page tabs first and then the open page's icons.
 */
#include "PaletteBar.h"

#include "DesignerPalette.h"
#include "core/TypeInfo.h"
#include "graphics/Bitmap.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"
#include "graphics/Pen.h"
#include "ui/AccessibleListener.h"

TPaletteBar::TPaletteBar(TComponent* owner, const TDesignerPalette& palette)
    : TCustomControl(owner), FPalette(palette) {}

void TPaletteBar::SetActivePage(int page) {
  // The page is not clamped. A page past the end shows the tabs with no icons, and Paint,
  // MouseDown and AccessibleItemCount guard against it.
  if (page == FPage) return;
  FPage = page;
  Invalidate();
  // Another page's icons, and another tab selected.
  NotifyAccessible(*this, TAccessibleEventKind::ItemsChanged);
  NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
}

void TPaletteBar::PaletteChanged() {
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::ItemsChanged);
}

int TPaletteBar::PageCount() const { return static_cast<int>(FPalette.Pages().size()); }

void TPaletteBar::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::ToolBar;
  d.Name = "Component palette";
}

int TPaletteBar::AccessibleItemCount() const {
  // With 3 pages and 5 icons on the open page this gives 8 items, and index 4 is icon 1.
  const int icons =
      FPage < PageCount()
          ? static_cast<int>(FPalette.Pages()[static_cast<std::size_t>(FPage)].Items.size())
          : 0;
  return PageCount() + icons;
}

bool TPaletteBar::AccessibleItem(int index, TAccessibleItem& item) const {
  if (index < 0 || index >= AccessibleItemCount()) return false;
  item.States = asVisible | StateIf(Showing(), asShowing) | StateIf(Enabled(), asEnabled);
  TRect r;
  if (index < PageCount()) {
    item.Role = TAccessibleRole::PageTab;
    item.Name = FPalette.Pages()[static_cast<std::size_t>(index)].Name;
    item.States |= asSelectable | StateIf(index == FPage, asSelected);
    r = TabRect(index);
  } else {
    const int icon = index - PageCount();
    const TClassInfo* cls = FPalette.Pages()[static_cast<std::size_t>(FPage)]
                                .Items[static_cast<std::size_t>(icon)]
                                .Class;
    item.Role = TAccessibleRole::ToggleButton;
    item.Name = cls->Name();
    item.States |= asCheckable | StateIf(cls == FPicked, asChecked);
    // Cells step kCell + 2 from x=4, so icon 1 spans 36 to 66, the same layout Paint and MouseDown
    // use.
    r = Bounds(4 + icon * (kCell + 2), kTabHeight + 2, kCell, kCell);
  }
  const TPoint at = ClientToScreen({r.Left, r.Top});
  item.ScreenBounds = Bounds(at.X, at.Y, r.Width(), r.Height());
  return true;
}

bool TPaletteBar::SelectAccessibleChild(int index) {
  if (index < 0 || index >= AccessibleItemCount()) return false;
  if (index < PageCount()) {
    SetActivePage(index);
    return true;
  }
  const TClassInfo* cls = FPalette.Pages()[static_cast<std::size_t>(FPage)]
                              .Items[static_cast<std::size_t>(index - PageCount())]
                              .Class;
  // Selecting the picked icon again clears the pick, just as a second click does.
  SetPicked(cls == FPicked ? nullptr : cls);
  return true;
}

void TPaletteBar::SetPicked(const TClassInfo* cls) {
  // Returning early on the same class means OnPick fires only on a change; nullptr clears the
  // pick.
  if (cls == FPicked) return;
  FPicked = cls;
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
  if (OnPick) OnPick(cls);
}

TRect TPaletteBar::TabRect(int page) const {
  int x = 2;
  // Each tab is its name's text width plus 16, placed edge to edge from x=2. Names 40 and 50 wide
  // give tabs at 2..58 and 58..124.
  for (int i = 0; i < page; ++i)
    x += Canvas()->TextWidth(FPalette.Pages()[static_cast<std::size_t>(i)].Name) + 16;
  const int w = Canvas()->TextWidth(FPalette.Pages()[static_cast<std::size_t>(page)].Name) + 16;
  return {x, 0, x + w, kTabHeight};
}

void TPaletteBar::Paint() {
  TCanvas& c = *Canvas();
  c.SetFont(Font());
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(ClientRect());
  const auto& pages = FPalette.Pages();
  c.Pen()->SetColor(clBtnShadow);
  c.MoveTo(0, kTabHeight - 1);
  c.LineTo(Width(), kTabHeight - 1);
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const TRect r = TabRect(i);
    c.Brush()->SetColor(i == FPage ? clWindow : clBtnFace);
    // The open tab is drawn full height in window colour; the others start 2 pixels lower in
    // button colour.
    c.Rectangle({r.Left, r.Top + (i == FPage ? 0 : 2), r.Right, r.Bottom});
    c.TextOut(r.Left + 8, r.Top + 3, pages[static_cast<std::size_t>(i)].Name);
  }
  // Nothing below the tabs is drawn for a page past the end.
  if (FPage >= static_cast<int>(pages.size())) return;
  int x = 4;
  for (const auto& item : pages[static_cast<std::size_t>(FPage)].Items) {
    const TRect cell{x, kTabHeight + 2, x + kCell, kTabHeight + 2 + kCell};
    if (item.Class == FPicked) {
      c.Brush()->SetColor(clHighlight);
      c.FillRect(cell);
    }
    c.Draw(cell.Left + 3, cell.Top + 3, const_cast<TBitmap&>(*item.Icon));
    x += kCell + 2;
  }
  // The picked class by name, since an icon alone does not say which it is.
  c.Brush()->SetColor(clBtnFace);
  // x is now past the last cell, so the name follows the icons. The name shows even when the
  // picked class is on another page.
  if (FPicked) c.TextOut(x + 8, kTabHeight + 10, FPicked->Name());
}

void TPaletteBar::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                            std::int32_t y) {
  if (button != mbLeft) return;
  const auto& pages = FPalette.Pages();
  // Every tab is tested, so one press in the tab strip can open at most the tab under it.
  if (y < kTabHeight) {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
      if (TabRect(i).Contains({x, y})) SetActivePage(i);
    return;
  }
  if (FPage >= static_cast<int>(pages.size())) return;
  const auto& items = pages[static_cast<std::size_t>(FPage)].Items;
  const int index = (x - 4) / (kCell + 2);
  // Integer division truncates toward zero, so x from 1 to 3 would give index 0 without the x < 4
  // test. The 2-pixel gap after a cell counts as that cell: x=35 gives 31/32 = 0.
  if (x < 4 || index >= static_cast<int>(items.size())) return;
  const TClassInfo* cls = items[static_cast<std::size_t>(index)].Class;
  SetPicked(cls == FPicked ? nullptr : cls);
}
