#pragma once

#include <cstdint>
#include <memory>

#include "controls/CustomEdit.h"
#include "core/Strings.h"

class TComboBox;
class TForm;
class TListBox;

enum TComboBoxStyle { csDropDown, csDropDownList };
PUBLISH_ENUM(TComboBoxStyle, {"csDropDown", csDropDown}, {"csDropDownList", csDropDownList})

// A combo box's Items: a change made through them shows at once.
class TComboBoxItems final : public TStrings {
 public:
  explicit TComboBoxItems(TComboBox& combo) : FCombo(combo) {}

 protected:
  void Changed() override;

 private:
  TComboBox& FCombo;
};

// A field with a button that drops down a list of Items. csDropDown edits its text as an edit
// does, and picks from the list too; csDropDownList only picks, and its field shows the picked
// item, selected while it has the focus. Up and Down step through the items, Alt+Down or F4 or
// a click on the button drops the list down; while it is down, the keys move in it, Enter or a
// click on an item takes the item, and Escape closes it and puts back the item there was. The
// list is a pop-up window below the field (above it when the screen ends first).
// A change of the text runs OnChange; a pick of an item by the user runs OnClick too.
class TComboBox : public TCustomEdit {
  DECLARE_CLASS(TComboBox)
 public:
  static constexpr TComboBoxStyle kDefaultStyle = csDropDown;
  static constexpr std::int32_t kDefaultDropDownCount = 8;
  static constexpr std::int32_t kButtonWidth = 16;

  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;

  TStrings* Items() const { return FItems.get(); }
  // The item the text is, or -1; a value out of range raises EInvalidOperation.
  std::int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(std::int32_t v);
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle v);
  // The most rows the dropped list shows before it scrolls.
  std::int32_t DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(std::int32_t v) { FDropDownCount = v < 1 ? 1 : v; }

  bool DroppedDown() const { return FDropForm != nullptr && FDroppedDown; }
  void SetDroppedDown(bool v);
  // The pop-up form and its list while the list has been dropped down once, else nullptr.
  TForm* DropDownForm() const { return FDropForm.get(); }
  TListBox* DropDownList() const { return FList; }
  // The button's rectangle in client coordinates.
  TRect ButtonRect() const;

  TRect TextArea() const override;
  bool WantsTextInput() const override;
  // A combo box named by its text (the picked item), expanded while its list is down.
  void DescribeAccessible(TAccessibleDescription& d) const override;

 protected:
  void Changed() override;
  void Paint() override;
  std::intptr_t DialogCode() const override;
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void CMTextInput(TCMTextInput& m) override;
  void CMTextEditing(TCMTextInput& m) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void DoEnter() override;
  void DoExit() override;
  // The window lost the keyboard to another program's: the list closes as Escape closes it.
  void WMCancelMode(TMessage& m) override;

 private:
  friend class TComboBoxItems;

  void ItemsChanged();
  // Makes an item the text, as the user picks it (OnClick) or as code sets it.
  void SelectItem(std::int32_t index, bool byUser);
  void DropDown();
  void CloseUp(bool keep);
  void PlaceDropDown();

  std::unique_ptr<TComboBoxItems> FItems;
  std::int32_t FItemIndex = -1;
  TComboBoxStyle FStyle = kDefaultStyle;
  std::int32_t FDropDownCount = kDefaultDropDownCount;
  std::unique_ptr<TForm> FDropForm;
  TListBox* FList = nullptr;
  bool FDroppedDown = false;
  bool FSelecting = false;  // the text is being set from an item
  std::int32_t FIndexBeforeDrop = -1;
};
