/*
 * Draws the rows of one open menu and turns pointer positions into row numbers. Row numbers index
 * the parent item's visible sub-items, which are re-read on every call, and FSelected is such a
 * number, or -1 for none. RowRect stacks rows from the top frame edge, with separators at their
 * own height, and RowAt, Measure and Paint all rely on that stacking. The mouse handlers move the
 * selection and report rows through OnHover and OnPick, which act on them.
 */
#include "MenuBox.h"

#include <algorithm>

#include "MenuItem.h"
#include "graphics/Canvas.h"
#include "ui/StyleCaption.h"
#include "ui/StyleMenu.h"

TMenuBox::TMenuBox(TComponent* owner, TMenuItem& parent) : TCustomControl(owner), FParent(parent) {
  SetTabStop(false);
  FControlStyle = {csOpaque};
  Canvas()->SetFont(Font());
}

// Because hidden items are skipped here, a row number counts visible items only, and hiding an
// item shifts every row below it up by one.
std::vector<TMenuItem*> TMenuBox::Rows() const {
  std::vector<TMenuItem*> rows;
  for (int i = 0; i < FParent.Count(); ++i)
    if (FParent.Items(i)->Visible()) rows.push_back(FParent.Items(i));
  return rows;
}

TMenuItem* TMenuBox::RowItem(std::int32_t row) const {
  const std::vector<TMenuItem*> rows = Rows();
  return row >= 0 && row < static_cast<std::int32_t>(rows.size()) ? rows[row] : nullptr;
}

// A row that is out of range or a separator becomes -1, and the box repaints only when the value
// really changes.
void TMenuBox::SetSelected(std::int32_t row) {
  if (!RowItem(row) || RowItem(row)->IsLine()) row = -1;
  if (row == FSelected) return;
  FSelected = row;
  Invalidate();
}

bool TMenuBox::MoveSelection(std::int32_t delta) {
  const std::vector<TMenuItem*> rows = Rows();
  const auto count = static_cast<std::int32_t>(rows.size());
  if (count == 0) return false;
  // With no selection, the first step lands on an end: with 4 rows, delta +1 starts at -1 and
  // gives row 0, while delta -1 starts at 4 and gives row 3.
  std::int32_t row = FSelected < 0 ? (delta > 0 ? -1 : count) : FSelected;
  for (std::int32_t step = 0; step < count; ++step) {
    // C++ % keeps the sign, so count is added back: row 0 with delta -1 gives ((-1 % 4) + 4) % 4 =
    // 3.
    row = ((row + delta) % count + count) % count;
    if (!rows[row]->IsLine()) {
      SetSelected(row);
      return true;
    }
  }
  return false;
}

// For an item, a separator and an item, the third row's top is kMenuBoxFrame + kMenuRowHeight +
// kMenuSeparatorHeight; a row not in the list gets an empty rect.
TRect TMenuBox::RowRect(std::int32_t row) const {
  const std::vector<TMenuItem*> rows = Rows();
  std::int32_t top = kMenuBoxFrame;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows.size()); ++i) {
    const std::int32_t h = rows[i]->IsLine() ? kMenuSeparatorHeight : kMenuRowHeight;
    if (i == row) return {kMenuBoxFrame, top, Width() - kMenuBoxFrame, top + h};
    top += h;
  }
  return {};
}

std::int32_t TMenuBox::RowAt(TPoint p) const {
  const auto count = static_cast<std::int32_t>(Rows().size());
  for (std::int32_t i = 0; i < count; ++i)
    if (RowRect(i).Contains(p)) return i;
  return -1;
}

TSize TMenuBox::Measure() {
  std::int32_t captions = 0, shortCuts = 0, height = 0;
  for (TMenuItem* item : Rows()) {
    if (item->IsLine()) {
      height += kMenuSeparatorHeight;
      continue;
    }
    height += kMenuRowHeight;
    captions = std::max(captions, CaptionExtent(*Canvas(), item->Caption()).cx);
    shortCuts = std::max(shortCuts, Canvas()->TextWidth(ShortCutToText(item->ShortCut())));
  }
  // The width fits the widest caption and the widest shortcut text, even when they come from
  // different items; separators add only height.
  return {MenuRowWidth(captions, shortCuts) + 2 * kMenuBoxFrame, height + 2 * kMenuBoxFrame};
}

void TMenuBox::Paint() {
  TCanvas& canvas = *Canvas();
  DrawMenuBox(canvas, {0, 0, Width(), Height()});
  const std::vector<TMenuItem*> rows = Rows();
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows.size()); ++i) {
    const TMenuItem& item = *rows[i];
    const TRect r = RowRect(i);
    if (item.IsLine()) {
      DrawMenuSeparator(canvas, r);
      continue;
    }
    const std::string shortCut = ShortCutToText(item.ShortCut());
    TMenuRowLook look;
    look.Caption = item.Caption();
    look.ShortCut = shortCut;
    look.Checked = item.Checked();
    look.Enabled = item.Enabled();
    look.Selected = i == FSelected;
    look.SubMenu = item.Count() > 0;
    DrawMenuRow(canvas, r, look);
  }
}

void TMenuBox::MouseDown(TMouseButton, TShiftState, std::int32_t, std::int32_t) {
  FPointerIn = true;
}

void TMenuBox::MouseMove(TShiftState, std::int32_t x, std::int32_t y) {
  FPointerIn = true;
  const std::int32_t row = RowAt({x, y});
  if (row == FSelected) return;
  SetSelected(row);
  // Over a separator, SetSelected stores -1, so OnHover receives -1 rather than the separator's
  // row.
  if (OnHover) OnHover(FSelected);
}

void TMenuBox::MouseUp(TMouseButton button, TShiftState, std::int32_t x, std::int32_t y) {
  if (button != mbLeft || !FPointerIn) return;
  const std::int32_t row = RowAt({x, y});
  // The row < 0 test must come first, because RowItem returns nullptr for -1.
  if (row < 0 || RowItem(row)->IsLine()) return;
  SetSelected(row);
  if (OnPick) OnPick(row);
}
