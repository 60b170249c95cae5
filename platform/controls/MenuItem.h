#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ShortCut.h"
#include "core/Component.h"
#include "core/Event.h"

class TMainMenu;

// One entry of a menu: a command with a caption ("&Save", the ampersand marking the access
// key), a shortcut that runs it from anywhere on the form, and an OnClick; or, with sub-items,
// a menu of its own; or, captioned "-", a separator line. A disabled item shows grey and cannot
// be run; a checked one shows a check mark.
//
// Items are components like any other, owned by their owner (the form a form file builds) and
// nested in their parent item or the menu, which is how form files store them. An item that is
// destroyed leaves its parent; its sub-items stay with their owner, out of any menu.
class TMenuItem : public TComponent {
  DECLARE_CLASS(TMenuItem)
 public:
  static constexpr bool kDefaultEnabled = true;
  static constexpr bool kDefaultChecked = false;
  static constexpr bool kDefaultVisible = true;

  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut v);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  bool IsLine() const { return FCaption == "-"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  int IndexOf(const TMenuItem* item) const;
  // Puts item last (or at index) among the sub-items, taking it from where it was.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return FParent; }
  // The menu the item is in, through its parents, or nullptr.
  TMainMenu* Menu() const;

  // Runs OnClick, if the item is enabled.
  virtual void Click();
  TNotifyEvent OnClick;

  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 private:
  friend class TMainMenu;
  // Tells the menu that something it shows changed.
  void Changed();

  std::string FCaption;
  TShortCut FShortCut = scNone;
  bool FEnabled = kDefaultEnabled;
  bool FChecked = kDefaultChecked;
  bool FVisible = kDefaultVisible;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMainMenu* FRootOf = nullptr;  // set on the hidden item that holds a menu's top items
};
