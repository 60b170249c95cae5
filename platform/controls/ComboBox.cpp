/*
 * Implements the combo box on top of the edit control. The text lives in the edit, and FItemIndex
 * tracks which item it matches. SelectItem is the path by which an item becomes the text, and
 * FSelecting stops Changed from looking the index up again meanwhile. The list is a pop-up form
 * with a list box, created on the first drop and kept; PlaceDropDown places it. CloseUp hides it,
 * either keeping the pick or restoring the index saved when it dropped. Edits to Items reach
 * ItemsChanged through TComboBoxItems::Changed.
 */
#include "ComboBox.h"

#include <algorithm>
#include <string>

#include "backend/Backend.h"
#include "controls/ListBox.h"
#include "core/Exceptions.h"
#include "core/Utf8.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/Form.h"
#include "ui/InheritedProps.h"
#include "ui/StyleScroll.h"

PUBLISH_CLASS(TComboBox, TCustomEdit,
              PROPERTIES(InheritedProps<Self, ipColor, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::DropDownCount, &Self::SetDropDownCount>(
                             "DropDownCount", kDefaultDropDownCount),
                         Prop<&Self::MaxLength, &Self::SetMaxLength>("MaxLength",
                                                                     kDefaultMaxLength),
                         Prop<&Self::Style, &Self::SetStyle>("Style", kDefaultStyle),
                         Prop<&Self::Items>("Items"), Prop<&Self::Text, &Self::SetText>("Text"),
                         EventProp<&Self::OnChange>("OnChange"),
                         EventProp<&Self::OnClick>("OnClick")))

namespace {

// Only a-z are folded, so type-ahead ignores case for ASCII letters alone.
char32_t UpperAscii(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

void TComboBoxItems::Changed() {
  TStrings::Changed();
  FCombo.ItemsChanged();
}

TComboBox::TComboBox(TComponent* owner)
    : TCustomEdit(owner), FItems(std::make_unique<TComboBoxItems>(*this)) {
  SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() = default;

TRect TComboBox::ButtonRect() const {
  // Each edge is kept at least kFrame, so a very narrow or short box gets a shrunken button, not
  // an inverted rectangle.
  return {std::max(Width() - kFrame - kButtonWidth, kFrame), kFrame, std::max(Width() - kFrame, kFrame),
          std::max(Height() - kFrame, kFrame)};
}

TRect TComboBox::TextArea() const {
  TRect r = TCustomEdit::TextArea();
  r.Right = std::max(ButtonRect().Left - kMargin, r.Left);
  return r;
}

bool TComboBox::WantsTextInput() const {
  return FStyle == csDropDown && TCustomEdit::WantsTextInput();
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  SetCaretShown(v == csDropDown);
  // Switching to list-only reapplies the index, so typed text that is no item is cleared.
  if (v == csDropDownList) SelectItem(FItemIndex, false);
  Invalidate();
  if (Focused()) CaretMoved();
}

void TComboBox::ItemsChanged() {
  // An index beyond the new count becomes -1 and is then looked up from the text, so the text
  // stays and the index follows it.
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  if (FItemIndex < 0) FItemIndex = FItems->IndexOf(Text());
  if (DroppedDown()) {
    FList->Items()->SetItems(FItems->Items());
    PlaceDropDown();
  }
}

void TComboBox::SetItemIndex(std::int32_t v) {
  // -1 is accepted and clears the text; any other out-of-range value throws before anything
  // changes.
  if (v < -1 || v >= FItems->Count())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(v) + ")");
  SelectItem(v, false);
}

void TComboBox::SelectItem(std::int32_t index, bool byUser) {
  const std::string text = index >= 0 ? FItems->Strings(index) : std::string();
  if (index != FItemIndex || text != Text()) {
    FItemIndex = index;
    // FSelecting keeps Changed from replacing this index with IndexOf, which would give the first
    // of duplicate texts.
    FSelecting = true;
    SetText(text);
    FSelecting = false;
  }
  // A picked item shows selected, ready to be typed over or picked again.
  if (FStyle == csDropDownList || Focused()) SelectAll();
  if (FList && FList->ItemIndex() != index) FList->SetItemIndex(index);
  // OnClick runs for a user pick even when the same item is picked again.
  if (byUser) Click();
}

void TComboBox::Changed() {
  NotifyAccessible(*this, TAccessibleEventKind::NameChanged);
  if (FSelecting) return;
  // Typed text that is an item makes that item the selected one.
  FItemIndex = FItems->IndexOf(Text());
  if (DroppedDown()) FList->SetItemIndex(FItemIndex);
}

void TComboBox::SetDroppedDown(bool v) {
  if (v == DroppedDown()) return;
  if (v)
    DropDown();
  else
    CloseUp(true);
}

void TComboBox::DropDown() {
  if (!FDropForm) {
    FDropForm = std::make_unique<TForm>(nullptr);
    FDropForm->SetPopup(true);
    FList = new TListBox(FDropForm.get());
    FList->SetParent(FDropForm.get());
    FList->OnPick = TNotifyEvent([this](TObject*) {
      // The index is read before CloseUp, then selected as a user pick so OnClick runs.
      const std::int32_t picked = FList->ItemIndex();
      CloseUp(true);
      SelectItem(picked, true);
    });
  }
  // Saved so that CloseUp(false), from Escape or a cancel mode, can restore it.
  FIndexBeforeDrop = FItemIndex;
  FDropForm->SetFont(Font());
  FList->Items()->SetItems(FItems->Items());
  FList->SetItemIndex(FItemIndex);
  PlaceDropDown();
  FDroppedDown = true;
  FDropForm->Show();
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
}

void TComboBox::PlaceDropDown() {
  // At least one row, so an empty list still shows, and at most DropDownCount; 20 items with the
  // default 8 give 8 rows.
  const std::int32_t rows = std::clamp(FItems->Count(), 1, FDropDownCount);
  const std::int32_t height = rows * FList->ItemHeight() + 2 * TListBox::kFrame;
  TPoint at = ClientToScreen({0, Height()});
  // Above the field when the screen ends below it first.
  const TRect screen = CurrentBackend().ScreenRect();
  const TPoint top = ClientToScreen({0, 0});
  // Moves above only when below overflows the screen and above fits; if neither fits it stays
  // below.
  if (at.Y + height > screen.Bottom && top.Y - height >= screen.Top) at.Y = top.Y - height;
  FDropForm->SetBounds(at.X, at.Y, Width(), height);
  FList->SetBounds(0, 0, Width(), height);
}

void TComboBox::CloseUp(bool keep) {
  if (!DroppedDown()) return;
  FDroppedDown = false;
  FDropForm->Hide();
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
  // Restoring goes through a user pick, so OnClick reports the item put back after key moves.
  if (!keep && FItemIndex != FIndexBeforeDrop) SelectItem(FIndexBeforeDrop, true);
}

std::intptr_t TComboBox::DialogCode() const {
  // While the list is down, Enter and Escape are its own instead of the form's buttons'.
  return TCustomEdit::DialogCode() | (DroppedDown() ? DLGC_WANTALLKEYS : 0);
}

void TComboBox::KeyDown(std::uint16_t& key, TShiftState shift) {
  // Keys are left alone while an input method composition is in progress.
  if (!Composition().empty()) return;
  const bool alt = shift.Contains(ssAlt);
  if (key == vk::F4 || (alt && (key == vk::Down || key == vk::Up))) {
    SetDroppedDown(!DroppedDown());
    key = 0;
    return;
  }
  if (DroppedDown()) {
    if (key == vk::Return || key == vk::Escape) {
      CloseUp(key == vk::Return);
      key = 0;
      return;
    }
    if (FList->MoveByKey(key)) {
      SelectItem(FList->ItemIndex(), true);
      key = 0;
      return;
    }
  } else if (FItems->Count() > 0) {
    // Up and Down step through the items; a list-only box steps with the other keys too.
    const std::int32_t last = FItems->Count() - 1;
    const std::int32_t page = std::max(FDropDownCount - 1, 1);
    const bool list = FStyle == csDropDownList;
    // -2 marks a key that is no step, since -1 is a valid index. From -1, both Up and Down go to
    // 0.
    std::int32_t to = -2;
    if (key == vk::Up || (list && key == vk::Left)) to = std::max(FItemIndex - 1, 0);
    if (key == vk::Down || (list && key == vk::Right)) to = std::min(FItemIndex + 1, last);
    if (list && key == vk::Home) to = 0;
    if (list && key == vk::End) to = last;
    if (list && key == vk::Prior) to = std::max(FItemIndex - page, 0);
    // Example: 20 items, index 3 and the default 8 rows, so Next goes to 3 + 7 = 10.
    if (list && key == vk::Next) to = std::min(std::max(FItemIndex, 0) + page, last);
    if (to != -2) {
      if (to != FItemIndex) SelectItem(to, true);
      key = 0;
      return;
    }
  }
  // A list-only box gives the remaining keys no editing behaviour.
  if (FStyle == csDropDown) TCustomEdit::KeyDown(key, shift);
}

void TComboBox::KeyPress(char32_t& key) {
  if (FStyle == csDropDown) return TCustomEdit::KeyPress(key);
  if (key < 0x20 || FItems->Count() == 0) return;
  // A list-only box goes to the next item that starts with the typed character.
  const std::int32_t count = FItems->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    // The search starts after the current item and wraps: with 5 items at index 3 it tries 4, 0,
    // 1, 2, 3, so the same letter cycles. From -1 it starts at 0.
    const std::int32_t index = (std::max(FItemIndex, -1) + i + count) % count;
    const std::string& item = FItems->Strings(index);
    if (!item.empty() && UpperAscii(DecodeUtf8Char(item).Code) == UpperAscii(key)) {
      SelectItem(index, true);
      break;
    }
  }
  key = 0;
}

void TComboBox::CMTextInput(TCMTextInput& m) {
  if (FStyle == csDropDown) return TCustomEdit::CMTextInput(m);
  // Left unanswered, the form hands the text in as characters, which KeyPress looks up.
}

void TComboBox::CMTextEditing(TCMTextInput& m) {
  if (FStyle == csDropDown) return TCustomEdit::CMTextEditing(m);
  m.Message.Result = 1;  // nothing to compose into
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  // A list-only box drops down from a click anywhere; an editable one only from its button.
  if (button == mbLeft && (FStyle == csDropDownList || ButtonRect().Contains({x, y}))) {
    SetDroppedDown(!DroppedDown());
    return;
  }
  TCustomEdit::MouseDown(button, shift, x, y);
}

void TComboBox::DoEnter() {
  TCustomEdit::DoEnter();
  if (FStyle == csDropDownList) SelectAll();
}

void TComboBox::DoExit() {
  // Leaving the box closes the list and keeps the selected item.
  CloseUp(true);
  TCustomEdit::DoExit();
}

void TComboBox::WMCancelMode(TMessage&) { CloseUp(false); }

void TComboBox::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomEdit::DescribeAccessible(d);
  d.Role = TAccessibleRole::ComboBox;
  if (d.Name.empty()) d.Name = Text();
  d.States |= asExpandable | StateIf(DroppedDown(), asExpanded);
  // A list-only box picks and is typed in nowhere.
  if (FStyle == csDropDownList) d.States &= ~(asEditable | asReadOnly);
}

void TComboBox::Paint() {
  TCustomEdit::Paint();
  // The arrow looks pressed while the list is down.
  const TStyleState state = !Enabled() ? ssDisabled : DroppedDown() ? ssPressed : ssNormal;
  DrawScrollArrow(*Canvas(), ButtonRect(), adDown, state);
}
