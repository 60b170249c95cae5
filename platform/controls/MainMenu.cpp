/*
 * TMainMenu draws its root item's visible children as a bar in its form. It opens each submenu as
 * a popup form holding a TMenuBox, one entry in FLevels per level, with the deepest last.
 * FBarSelected and FLevels together hold the menu's state: with no levels, a selected bar item
 * means the keyboard is on the bar; with levels, the menu is open. Bar mouse events and form key
 * events lead to OpenBarItem, PickRow, CloseLevels and CancelMenu. An item without visible
 * children is run through Run, which closes everything before its Click.
 */
#include "MainMenu.h"

#include <algorithm>

#include "MenuBox.h"
#include "backend/Backend.h"
#include "graphics/Canvas.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/StyleCaption.h"
#include "ui/StyleMenu.h"

PUBLISH_CLASS(TMainMenu, TFormMenu)

namespace {

bool IsLetterOrDigit(std::uint16_t key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// Pressing one of these keeps a pending Alt armed and is never taken as a shortcut on its own.
bool IsModifier(std::uint16_t key) {
  return key == vk::Shift || key == vk::Control || key == vk::Menu;
}

// Whether the item's menu has something to open.
bool HasVisibleItems(const TMenuItem& item) {
  for (int i = 0; i < item.Count(); ++i)
    if (item.Items(i)->Visible()) return true;
  return false;
}

}  // namespace

TMainMenu::TMainMenu(TComponent* owner)
    : TFormMenu(owner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  // The bar's items hang under an ownerless root; FRootOf ties that root back to this menu.
  FItems->FRootOf = this;
}

TMainMenu::~TMainMenu() {
  if (Form()) Form()->SetMenu(nullptr);
  // Any open popups are closed before the menu goes.
  CloseLevels(0);
  // The items go on their own (their owner destroys them); the hidden root no longer leads
  // them to this menu.
  FItems->FRootOf = nullptr;
}

TMenuItem* TMainMenu::FindShortCut(TShortCut shortCut) const {
  // scNone never matches an item.
  if (shortCut == scNone) return nullptr;
  // Depth first, so the first of two items with one shortcut wins, as they stand in the menu.
  std::vector<const TMenuItem*> stack{FItems.get()};
  while (!stack.empty()) {
    const TMenuItem* at = stack.back();
    stack.pop_back();
    // Children are pushed last first so that they come off the stack in menu order. Hidden or
    // disabled items are skipped, together with everything under them.
    for (int i = at->Count() - 1; i >= 0; --i) {
      TMenuItem* item = at->Items(i);
      if (item->Visible() && item->Enabled()) stack.push_back(item);
    }
    // Only items without children match, and never the root.
    if (at != FItems.get() && at->ShortCut() == shortCut && at->Count() == 0)
      return const_cast<TMenuItem*>(at);
  }
  return nullptr;
}

TMenuBox* TMainMenu::OpenBox(int level) const {
  // at throws std::out_of_range for a level that is not open.
  return FLevels.at(static_cast<std::size_t>(level)).Box;
}
TForm* TMainMenu::OpenForm(int level) const {
  return FLevels.at(static_cast<std::size_t>(level)).Form.get();
}

std::vector<TMenuItem*> TMainMenu::BarItems() const {
  std::vector<TMenuItem*> items;
  for (int i = 0; i < FItems->Count(); ++i)
    if (FItems->Items(i)->Visible()) items.push_back(FItems->Items(i));
  return items;
}

std::int32_t TMainMenu::BarHeight() const { return kMenuBarHeight; }

TRect TMainMenu::BarItemRect(int index) const {
  if (!Form()) return {};
  const std::vector<TMenuItem*> items = BarItems();
  if (index < 0 || index >= static_cast<int>(items.size())) return {};
  // A scratch canvas in the form's font measures the widths. With widths 40 and 52, item 1 starts
  // at x 40 and is 52 wide.
  TCanvas canvas;
  canvas.Font()->Assign(Form()->Font());
  std::int32_t left = 0;
  for (int i = 0; i < index; ++i) left += MenuBarItemWidth(canvas, items[i]->Caption());
  return Bounds(left, 0, MenuBarItemWidth(canvas, items[index]->Caption()), kMenuBarHeight);
}

int TMainMenu::BarItemAt(TPoint p) const {
  // Each test measures the bar again from the left.
  const int count = static_cast<int>(BarItems().size());
  for (int i = 0; i < count; ++i)
    if (BarItemRect(i).Contains(p)) return i;
  return -1;
}

void TMainMenu::PaintBar(TCanvas& canvas, const TRect& r) {
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, clMenu);
  const std::vector<TMenuItem*> items = BarItems();
  std::int32_t left = r.Left;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const std::int32_t w = MenuBarItemWidth(canvas, items[i]->Caption());
    // The selected item looks hot while the keyboard is on the bar and open while its menu shows.
    const TMenuBarItemLook look = i != FBarSelected ? mbNormal : FLevels.empty() ? mbHot : mbOpen;
    DrawMenuBarItem(canvas, Bounds(left, r.Top, w, r.Height()), items[i]->Caption(), look,
                    items[i]->Enabled());
    left += w;
  }
}

void TMainMenu::InvalidateBar() {
  // Without a form there is no bar to repaint.
  if (Form()) BarChanged();
}

void TMainMenu::SelectBarItem(int index) {
  if (index == FBarSelected) return;
  FBarSelected = index;
  InvalidateBar();
}

void TMainMenu::OpenBarItem(int index, bool selectFirst) {
  const std::vector<TMenuItem*> items = BarItems();
  // A bad index or a hidden form ends the menu entirely.
  if (index < 0 || index >= static_cast<int>(items.size()) || !Form() || !Form()->Showing()) {
    CancelMenu();
    return;
  }
  CloseLevels(0);
  FBarSelected = index;
  TMenuItem* item = items[static_cast<std::size_t>(index)];
  // A disabled or empty item is still selected on the bar, but no popup opens.
  if (item->Enabled() && HasVisibleItems(*item)) {
    const TRect r = BarItemRect(index);
    // The form's position plus its frame offset puts the bar in screen coordinates; the popup
    // opens under the item.
    const TPoint origin{Form()->Left() + Form()->Frame().Left, Form()->Top() + Form()->Frame().Top};
    OpenLevel(item, {origin.X + r.Left, origin.Y + r.Bottom}, selectFirst);
  }
  InvalidateBar();
}

void TMainMenu::OpenLevel(TMenuItem* parent, TPoint at, bool selectFirst) {
  // The level owns the popup form, and the form owns the box.
  TLevel level{parent, std::make_unique<TForm>(nullptr), nullptr};
  TForm& form = *level.Form;
  form.SetPopup(true);
  form.SetFont(Form()->Font());
  auto* box = new TMenuBox(&form, *parent);
  box->SetParent(&form);
  const TSize size = box->Measure();
  // Kept on the screen: moved left and up from the edges it would cross.
  const TRect screen = CurrentBackend().ScreenRect();
  // At a screen right of 1920 and a box 200 wide, an x of 1800 becomes 1720.
  at.X = std::max(screen.Left, std::min(at.X, screen.Right - size.cx));
  at.Y = std::max(screen.Top, std::min(at.Y, screen.Bottom - size.cy));
  form.SetBounds(at.X, at.Y, size.cx, size.cy);
  box->SetBounds(0, 0, size.cx, size.cy);
  const std::size_t index = FLevels.size();
  // index is this level's place in FLevels. Hovering closes every deeper level and opens a submenu
  // only for an enabled row that has one; hovering never runs an item.
  box->OnHover = [this, index](std::int32_t row) {
    CloseLevels(index + 1);
    TMenuItem* item = FLevels[index].Box->RowItem(row);
    if (item && item->Enabled() && HasVisibleItems(*item)) PickRow(index, row, false);
  };
  box->OnPick = [this, index](std::int32_t row) { PickRow(index, row, false); };
  if (selectFirst) box->MoveSelection(1);
  level.Box = box;
  FLevels.push_back(std::move(level));
  form.Show();
}

void TMainMenu::CloseLevels(std::size_t keep) {
  while (FLevels.size() > keep) {
    // The box whose click closes the menu is still in its handler: its window is hidden now
    // and destroyed once the message has been handled.
    TForm* form = FLevels.back().Form.release();
    FLevels.pop_back();
    form->Hide();
    // Release defers destruction while an Application exists; otherwise the form is deleted at
    // once.
    if (Application)
      form->Release();
    else
      delete form;
  }
}

void TMainMenu::PickRow(std::size_t level, std::int32_t row, bool byKey) {
  if (level >= FLevels.size()) return;
  TMenuBox* box = FLevels[level].Box;
  TMenuItem* item = box->RowItem(row);
  // Separator lines and rows without an item are ignored.
  if (!item || item->IsLine()) return;
  // The row is highlighted even when its item is disabled.
  box->SetSelected(row);
  if (HasVisibleItems(*item)) {
    if (!item->Enabled()) return;
    CloseLevels(level + 1);
    const TRect r = box->RowRect(row);
    // The child opens at the box's right edge, raised by the frame so that its first row lines up
    // with this row.
    const TPoint at = box->ClientToScreen({box->Width() - kMenuBoxFrame, r.Top - kMenuBoxFrame});
    OpenLevel(item, at, byKey);
    return;
  }
  if (item->Enabled()) Run(item);
}

void TMainMenu::Run(TMenuItem* item) {
  CancelMenu();
  // The handler may destroy the menu or its form: nothing of either is touched after it.
  item->Click();
}

void TMainMenu::CancelMenu() {
  FAltPending = false;
  const bool was = Tracking();
  CloseLevels(0);
  FBarSelected = -1;
  // The bar is repainted only if something was shown.
  if (was) InvalidateBar();
}

void TMainMenu::BarMouseDown(TPoint p) {
  const int index = BarItemAt(p);
  // A press off the items, or on the item whose menu is open, closes the menu.
  if (index < 0 || (index == FBarSelected && !FLevels.empty())) {
    CancelMenu();
    return;
  }
  TMenuItem* item = BarItems()[static_cast<std::size_t>(index)];
  if (!HasVisibleItems(*item)) {
    if (item->Enabled()) Run(item);
    return;
  }
  OpenBarItem(index, false);
}

void TMainMenu::BarMouseMove(TPoint p) {
  // Only while a menu is open does sliding along the bar switch menus.
  if (FLevels.empty()) return;
  const int index = BarItemAt(p);
  if (index >= 0 && index != FBarSelected) OpenBarItem(index, false);
}

bool TMainMenu::FormKeyDown(std::uint16_t key, TShiftState shift) {
  if (key == vk::Menu) {
    if (Tracking()) {
      CancelMenu();
      return true;
    }
    // Alt alone only arms the bar; its release in FormKeyUp selects it.
    FAltPending = true;
    return false;
  }
  // Any other key in between disarms it, so Alt+letter does not leave the bar selected.
  if (!IsModifier(key)) FAltPending = false;
  if (Tracking()) return TrackKey(key, shift);
  // Plain means no Shift, Ctrl or Alt.
  const bool plain = (shift * TShiftState{ssShift, ssCtrl, ssAlt}).Empty();
  if (key == vk::F10 && plain && !BarItems().empty()) {
    SelectBarItem(0);
    return true;
  }
  if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl) && IsLetterOrDigit(key)) {
    const std::vector<TMenuItem*> items = BarItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (items[i]->Enabled() && IsAccessKey(items[i]->Caption(), key)) {
        OpenBarItem(i, true);
        return true;
      }
  }
  if (IsModifier(key)) return false;
  if (TMenuItem* item = FindShortCut(::ShortCut(key, shift))) {
    item->Click();
    return true;
  }
  // false leaves the key to the form.
  return false;
}

bool TMainMenu::FormKeyUp(std::uint16_t key, TShiftState) {
  if (key == vk::Menu && FAltPending) {
    FAltPending = false;
    if (!Tracking() && !BarItems().empty()) {
      SelectBarItem(0);
      return true;
    }
  }
  // While the menu tracks, key-ups are consumed.
  return Tracking();
}

bool TMainMenu::TrackKey(std::uint16_t key, TShiftState) {
  const auto count = static_cast<int>(BarItems().size());
  if (count == 0) {
    CancelMenu();
    return true;
  }
  // Wrapping: with 4 items and 3 selected, next is 0 and previous is 2.
  const int next = (FBarSelected + 1) % count, previous = (FBarSelected + count - 1) % count;
  if (key == vk::F10) {
    CancelMenu();
    return true;
  }
  if (FLevels.empty()) {
    // The keyboard is on the bar, no menu open.
    TMenuItem* item = BarItems()[static_cast<std::size_t>(FBarSelected)];
    if (key == vk::Left || key == vk::Right) {
      SelectBarItem(key == vk::Left ? previous : next);
    } else if (key == vk::Down || key == vk::Up || key == vk::Return) {
      if (HasVisibleItems(*item))
        OpenBarItem(FBarSelected, true);
      else if (key == vk::Return && item->Enabled())
        Run(item);
    } else if (key == vk::Escape) {
      CancelMenu();
    } else if (IsLetterOrDigit(key)) {
      const std::vector<TMenuItem*> items = BarItems();
      for (int i = 0; i < count; ++i)
        if (items[i]->Enabled() && IsAccessKey(items[i]->Caption(), key)) {
          OpenBarItem(i, true);
          break;
        }
    }
    return true;
  }
  const std::size_t last = FLevels.size() - 1;
  TMenuBox* box = FLevels[last].Box;
  TMenuItem* selected = box->RowItem(box->Selected());
  switch (key) {
    case vk::Up:
    case vk::Down:
      box->MoveSelection(key == vk::Up ? -1 : 1);
      break;
    case vk::Right:
      if (selected && selected->Enabled() && HasVisibleItems(*selected))
        PickRow(last, box->Selected(), true);
      else
        OpenBarItem(next, true);
      break;
    case vk::Left:
      if (last > 0)
        CloseLevels(last);
      else
        OpenBarItem(previous, true);
      break;
    case vk::Return:
      if (selected) PickRow(last, box->Selected(), true);
      break;
    case vk::Escape:
      // On the top level this closes the popup but keeps the bar item selected, handing the
      // keyboard back to the bar.
      CloseLevels(last);
      InvalidateBar();
      break;
    default:
      if (IsLetterOrDigit(key)) {
        const std::vector<TMenuItem*> rows = box->Rows();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
          if (!rows[i]->IsLine() && IsAccessKey(rows[i]->Caption(), key)) {
            PickRow(last, i, true);
            break;
          }
      }
      break;
  }
  return true;
}

void TMainMenu::ItemChanged(TMenuItem* item) {
  // Any change repaints every open box; the bar is repainted only for its own items or the root.
  for (const TLevel& level : FLevels) level.Box->Invalidate();
  if (item == FItems.get() || item->Parent() == FItems.get()) InvalidateBar();
}

void TMainMenu::ItemGoing(TMenuItem*) {
  // A menu that loses an item while it is open would show what is gone.
  if (!FLevels.empty()) CancelMenu();
}
