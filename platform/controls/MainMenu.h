#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "MenuItem.h"
#include "ui/FormMenu.h"

class TForm;
class TMenuBox;

// A form's menu bar (the form's Menu): the top items side by side, each opening its sub-items
// as a menu in a pop-up window below it, sub-items with sub-items of their own opening beside.
//
// The mouse opens a top item with a press and runs a row with a click; with a menu open, the
// pointer moving onto another top item opens that one. The keyboard: Alt pressed and let go,
// or F10, puts the keyboard on the bar; Alt+letter opens the item whose access key it is;
// Left and Right go along the bar (and out of a sub-menu), Up and Down through a menu, Enter
// or the access key runs a row or opens its sub-menu, Escape closes one level and then leaves
// the bar. The shortcuts of enabled items run them whenever the form has the keyboard, before
// the focused control sees the key.
class TMainMenu : public TFormMenu {
  DECLARE_CLASS(TMainMenu)
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  // The hidden item that holds the top items.
  TMenuItem* Items() const { return FItems.get(); }
  // The enabled item with this shortcut whose parents are all visible and enabled, or nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut) const;

  // What is open: the top item the bar shows raised or sunken (-1 for none), and the boxes
  // of the open menus, the bar's first.
  std::int32_t BarSelected() const { return FBarSelected; }
  int OpenCount() const { return static_cast<int>(FLevels.size()); }
  TMenuBox* OpenBox(int level) const;
  TForm* OpenForm(int level) const;
  // Where a top item sits on the bar, in the form's window coordinates; an empty rectangle
  // for an item not shown.
  TRect BarItemRect(int index) const;
  // Opens a top item's menu as the mouse does, or closes everything.
  void OpenBarItem(int index, bool selectFirst);

  std::int32_t BarHeight() const override;
  void PaintBar(TCanvas& canvas, const TRect& r) override;
  void BarMouseDown(TPoint p) override;
  void BarMouseMove(TPoint p) override;
  bool FormKeyDown(std::uint16_t key, TShiftState shift) override;
  bool FormKeyUp(std::uint16_t key, TShiftState shift) override;
  bool Tracking() const override { return FBarSelected >= 0; }
  void CancelMenu() override;

 private:
  friend class TMenuItem;
  struct TLevel {
    TMenuItem* Parent;
    std::unique_ptr<TForm> Form;
    TMenuBox* Box;
  };
  // The visible top items in bar order.
  std::vector<TMenuItem*> BarItems() const;
  int BarItemAt(TPoint p) const;
  void SelectBarItem(int index);
  // Opens the sub-items of parent beside (or, for a top item, below) at, a screen point.
  void OpenLevel(TMenuItem* parent, TPoint at, bool selectFirst);
  void CloseLevels(std::size_t keep);
  // A row of the innermost box picked by Enter, its access key or the mouse.
  void PickRow(std::size_t level, std::int32_t row, bool byKey);
  void Run(TMenuItem* item);
  bool TrackKey(std::uint16_t key, TShiftState shift);
  void InvalidateBar();
  void ItemChanged(TMenuItem* item);
  void ItemGoing(TMenuItem* item);

  std::unique_ptr<TMenuItem> FItems;
  std::int32_t FBarSelected = -1;
  std::vector<TLevel> FLevels;
  bool FAltPending = false;  // Alt is down with no other key since
};
