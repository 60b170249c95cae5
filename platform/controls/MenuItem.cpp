/*
 * Keeps a tree of menu items, publishes their properties for form files, and tells the owning menu
 * about every visible change. Each item links to its parent and sub-items, and the menu is found
 * by walking up to the hidden root item, whose FRootOf points at it. Setters call Changed only
 * when the value really differs.
 */
#include "MenuItem.h"

#include <algorithm>

#include "MainMenu.h"
#include "core/Exceptions.h"

PUBLISH_CLASS(TMenuItem, TComponent,
              PROPERTIES(Prop<&Self::Caption, &Self::SetCaption>("Caption"),
                         Prop<&Self::Checked, &Self::SetChecked>("Checked", kDefaultChecked),
                         Prop<&Self::Enabled, &Self::SetEnabled>("Enabled", kDefaultEnabled),
                         Prop<&Self::ShortCut, &Self::SetShortCut>("ShortCut", scNone),
                         Prop<&Self::Visible, &Self::SetVisible>("Visible", kDefaultVisible),
                         EventProp<&Self::OnClick>("OnClick")))

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // This runs while FParent is still set, so Menu() can still reach the menu through the parents.
  if (TMainMenu* menu = Menu()) menu->ItemGoing(this);
  if (FParent) FParent->Remove(this);
  // The sub-items are not destroyed, only unlinked, so that none of them reaches this item again
  // through Parent, Menu or Remove.
  for (TMenuItem* item : FItems) item->FParent = nullptr;
}

void TMenuItem::SetCaption(const std::string& v) {
  if (v == FCaption) return;
  FCaption = v;
  Changed();
}
void TMenuItem::SetShortCut(TShortCut v) {
  if (v == FShortCut) return;
  FShortCut = v;
  Changed();
}
void TMenuItem::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  Changed();
}
void TMenuItem::SetChecked(bool v) {
  if (v == FChecked) return;
  FChecked = v;
  Changed();
}
void TMenuItem::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // The walk goes up from this item, so adding the item itself or any of its ancestors throws
  // instead of making a loop.
  for (const TMenuItem* p = this; p; p = p->FParent)
    if (p == item) throw EInvalidOperation("A menu item cannot be put into itself");
  if (item->FParent) item->FParent->Remove(item);
  // The clamp comes after the removal because removal can shrink this list: with 3 items and the
  // item at 0, Insert(3) clamps to 2 and appends it.
  index = std::clamp(index, 0, Count());
  FItems.insert(FItems.begin() + index, item);
  item->FParent = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  // The menu hears of the item while it is still linked, before it is erased.
  if (TMainMenu* menu = Menu()) menu->ItemGoing(item);
  FItems.erase(FItems.begin() + index);
  item->FParent = nullptr;
  Changed();
}

TMainMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  return root->FRootOf;
}

void TMenuItem::Click() {
  if (FEnabled && OnClick) OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  // A top item's parent is the hidden root item, so the menu is reported in its place, which nests
  // it under the menu.
  if (FParent && FParent->FRootOf) return FParent->FRootOf;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  } else if (auto* menu = dynamic_cast<TMainMenu*>(parent)) {
    menu->Items()->Add(this);
  } else if (parent) {
    throw EInvalidOperation("A menu item can only be in a menu or another menu item");
  }
}

void TMenuItem::Changed() {
  if (TMainMenu* menu = Menu()) menu->ItemChanged(this);
}
