#include "PaletteBar.h"

#include "DesignerPalette.h"
#include "core/TypeInfo.h"
#include "graphics/Bitmap.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"
#include "graphics/Pen.h"

TPaletteBar::TPaletteBar(TComponent* owner, const TDesignerPalette& palette)
    : TCustomControl(owner), FPalette(palette) {}

void TPaletteBar::SetActivePage(int page) {
  if (page == FPage) return;
  FPage = page;
  Invalidate();
}

void TPaletteBar::SetPicked(const TClassInfo* cls) {
  if (cls == FPicked) return;
  FPicked = cls;
  Invalidate();
  if (OnPick) OnPick(cls);
}

TRect TPaletteBar::TabRect(int page) {
  int x = 2;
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
    c.Rectangle({r.Left, r.Top + (i == FPage ? 0 : 2), r.Right, r.Bottom});
    c.TextOut(r.Left + 8, r.Top + 3, pages[static_cast<std::size_t>(i)].Name);
  }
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
  if (FPicked) c.TextOut(x + 8, kTabHeight + 10, FPicked->Name());
}

void TPaletteBar::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                            std::int32_t y) {
  if (button != mbLeft) return;
  const auto& pages = FPalette.Pages();
  if (y < kTabHeight) {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
      if (TabRect(i).Contains({x, y})) SetActivePage(i);
    return;
  }
  if (FPage >= static_cast<int>(pages.size())) return;
  const auto& items = pages[static_cast<std::size_t>(FPage)].Items;
  const int index = (x - 4) / (kCell + 2);
  if (x < 4 || index >= static_cast<int>(items.size())) return;
  const TClassInfo* cls = items[static_cast<std::size_t>(index)].Class;
  SetPicked(cls == FPicked ? nullptr : cls);
}
