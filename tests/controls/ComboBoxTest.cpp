/*
 * Drives a combo box on a headless form with injected keys, clicks and text commits. It then
 * checks the picked item, the dropped-down pop-up list, the drawn pixels and what a form file
 * stores. Each test builds its box through MakeCombo, which shows and focuses it and wires
 * OnChange and OnClick to the fixture's counters. Those counters are reset wherever setup would
 * otherwise be counted. The table-driven test builds and deletes a form for every case, so nothing
 * carries from one case to the next.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "core/Exceptions.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

class ComboBoxTest : public UiTest {
 protected:
  // A focused combo box at (4, 4) of a white form, counting OnChange and OnClick.
  TComboBox* MakeCombo(TComboBoxStyle style) {
    // Form is overwritten on each call, so a caller that calls again deletes the previous form
    // first, as the case loop does.
    Form = MakeForm(160, 120);
    auto* combo = new TComboBox(Form);
    combo->SetParent(Form);
    combo->SetBounds(4, 4, 120, 21);
    combo->SetStyle(style);
    // Five items, so valid indexes run from 0 to 4: the End case expects 4, and SetItemIndex(5)
    // throws further down.
    combo->Items()->SetItems({"Red", "Green", "Blue", "Black", "초록"});
    combo->OnChange = TNotifyEvent([this](TObject*) { ++Changes; });
    combo->OnClick = TNotifyEvent([this](TObject*) { ++Clicks; });
    Form->Show();
    combo->SetFocus();
    // Letting the show and the focus settle here means the first injected step already goes to a
    // focused, visible box.
    Application->ProcessMessages();
    return combo;
  }
  // Keys go to the form's window: the dropped list is a pop-up that never takes them.
  void Keys(const std::vector<TStep>& steps) { RunSteps(*Backend, steps); }

  TForm* Form = nullptr;
  // Bumped by the handlers MakeCombo installs; each test resets them where its setup would
  // otherwise be counted.
  int Changes = 0, Clicks = 0;
};

TEST_F(ComboBoxTest, KeysPickItemsAndTheDroppedListFollowsThem) {
  // Start is applied with SetItemIndex before the steps; a Want of -1 means the typed text matches
  // no item, and then the Text check is skipped.
  struct Case {
    const char* Name;
    TComboBoxStyle Style;
    std::int32_t Start;
    std::vector<TStep> Steps;
    std::int32_t Want;
    bool WantDropped;
    int WantClicks;
  };
  // WantClicks counts every item change made by a key or pick. In the Escape case, the move from
  // item 0 to item 1 counts one, and being put back to 0 counts another, giving 2.
  const Case cases[] = {
      {"Down steps to the next item", csDropDown, 0, {Key(vk::Down)}, 1, false, 1},
      {"Up at the first stays", csDropDown, 0, {Key(vk::Up)}, 0, false, 0},
      {"Alt+Down drops the list", csDropDown, 1, {Key(vk::Down, kAlt)}, 1, true, 0},
      {"F4 drops it and closes it", csDropDown, 1, {Key(vk::F4), Key(vk::F4)}, 1, false, 0},
      {"Down in the dropped list moves and Enter takes it", csDropDown, 0,
       {Key(vk::Down, kAlt), Key(vk::Down), Key(vk::Down), Key(vk::Return)}, 2, false, 2},
      {"Escape puts the item back", csDropDownList, 0,
       {Key(vk::Down, kAlt), Key(vk::Down), Key(vk::Escape)}, 0, false, 2},
      {"going to another window closes the list as Escape does", csDropDown, 0,
       {Key(vk::Down, kAlt), Key(vk::Down), LeaveWindow()}, 0, false, 2},
      {"and leaves a closed box as it is", csDropDown, 1, {LeaveWindow()}, 1, false, 0},
      {"a list-only box steps with End", csDropDownList, 0, {Key(vk::End)}, 4, false, 1},
      {"and goes to a typed letter", csDropDownList, 0, {Commit("b")}, 2, false, 1},
      {"again to the next with it", csDropDownList, 2, {Commit("b")}, 3, false, 1},
      {"an edit box types instead", csDropDown, 0, {Key(vk::End), Commit("b")}, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases that only set Start, such as F4 twice from item 1, expect no clicks, so
    // SetItemIndex itself counts none.
    Changes = Clicks = 0;
    TComboBox* combo = MakeCombo(c.Style);
    combo->SetItemIndex(c.Start);
    Keys(c.Steps);
    EXPECT_EQ(combo->ItemIndex(), c.Want);
    EXPECT_EQ(combo->DroppedDown(), c.WantDropped);
    EXPECT_EQ(Clicks, c.WantClicks);
    if (c.Want >= 0) {
      EXPECT_EQ(combo->Text(), combo->Items()->Strings(c.Want));
    }
    // The pop-up list's own index is compared only while it is down.
    if (combo->DroppedDown()) {
      EXPECT_EQ(combo->DropDownList()->ItemIndex(), c.Want);
    }
    // Deleting the form frees the combo it owns, so the next case starts from a new form and a new
    // box.
    delete Form;
  }
}

TEST_F(ComboBoxTest, TheDropDownIsAPopUpBelowTheFieldAndAClickOnAnItemTakesIt) {
  TComboBox* combo = MakeCombo(csDropDownList);
  combo->SetItemIndex(0);
  // Reset after SetItemIndex so that only the pick by click is counted, whatever setting the index
  // reported.
  Changes = 0;
  // A click on the field of a list-only box drops the list down.
  ClickAt(*Backend, combo->ClientToForm({20, 10}));
  ASSERT_TRUE(combo->DroppedDown());
  TForm* drop = combo->DropDownForm();
  EXPECT_TRUE(drop->Popup());
  EXPECT_TRUE(drop->Showing());
  // The pop-up's screen bounds must start at the box's bottom-left corner, converted to screen
  // coordinates, and be exactly as wide as the box.
  const TRect screen = Backend->Window(drop->WindowId())->ScreenBounds;
  const TPoint below = combo->ClientToScreen({0, combo->Height()});
  EXPECT_EQ(screen.Left, below.X);
  EXPECT_EQ(screen.Top, below.Y);
  EXPECT_EQ(screen.Width(), combo->Width());
  EXPECT_EQ(combo->DropDownList()->Items()->Count(), 5);
  EXPECT_FALSE(combo->DropDownList()->ScrollBarShown()) << "five rows fit in eight";
  // The pop-up's list is its focused control: the selected row shows in the highlight.
  const TRect first = combo->DropDownList()->ItemRect(0);
  // The sample point lies near the right end of row 0 and must carry the highlight colour of the
  // selected row.
  EXPECT_EQ(Pixel(drop, first.Right - 4, first.Top + 3), Px(clHighlight));
  // The pointer's events go to the pop-up: a click on the fourth row takes it and closes.
  TListBox* list = combo->DropDownList();
  const TRect row = list->ItemRect(3);
  ClickAt(*Backend, {row.Left + 5, row.Top + 3});
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_FALSE(drop->Showing());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(combo->Text(), "Black");
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(combo->Focused()) << "the keyboard stayed with the form";
}

TEST_F(ComboBoxTest, TypedTextFindsItsItemAndEnterStillClicksTheDefaultButton) {
  TComboBox* combo = MakeCombo(csDropDown);
  auto* ok = new TButton(Form);
  ok->SetParent(Form);
  ok->SetDefault(true);
  int okClicks = 0;
  ok->OnClick = TNotifyEvent([&](TObject*) { ++okClicks; });
  // The composition "e" is replaced by its commit, so the text becomes Gre + e + n. Matching item
  // 1 sets ItemIndex but fires no OnClick.
  Keys({Commit("Gre"), Compose("e"), Commit("e"), Commit("n")});
  EXPECT_EQ(combo->Text(), "Green");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(Clicks, 0) << "typing is no pick";
  // In a closed box, Enter is passed on to the form's default button.
  Keys({Key(vk::Return)});
  EXPECT_EQ(okClicks, 1);
  // While the list is down, Enter is its own.
  Keys({Key(vk::Down, kAlt), Key(vk::Return)});
  EXPECT_EQ(okClicks, 1);
  EXPECT_FALSE(combo->DroppedDown());
  // Leaving the field closes the list.
  Keys({Key(vk::F4), Key(vk::Tab)});
  EXPECT_FALSE(combo->DroppedDown());
  // Index 5 is one past the last of the five items.
  EXPECT_THROW(combo->SetItemIndex(5), EInvalidOperation);
}

TEST_F(ComboBoxTest, PixelsShowTheButtonAndTheSelectedField) {
  TComboBox* combo = MakeCombo(csDropDownList);
  combo->SetItemIndex(0);
  Application->ProcessMessages();
  const TRect button = combo->ButtonRect();
  const auto at = [&](std::int32_t x, std::int32_t y) {
    return Pixel(Form, combo->Left() + x, combo->Top() + y);
  };
  // The button: raised like a scroll arrow, with the arrow's ink in its middle.
  EXPECT_EQ(at(button.Left, button.Top), Px(clBtnHighlight));
  EXPECT_EQ(at(button.Right - 1, button.Bottom - 1), Px(cl3DDkShadow));
  int arrow = 0;
  for (std::int32_t y = button.Top; y < button.Bottom; ++y)
    if (at(button.Left + button.Width() / 2, y) == Px(clBtnText)) ++arrow;
  EXPECT_GT(arrow, 0);
  // The focused list-only field shows its item selected, and no caret.
  EXPECT_EQ(at(combo->TextArea().Left + 1, combo->CaretRect().Top + 1), Px(clHighlight));
  EXPECT_EQ(combo->SelText(), "Red");
  ClickAt(*Backend, combo->ClientToForm({button.Left + 4, button.Top + 4}));
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(at(button.Left, button.Top), Px(clBtnShadow)) << "pressed while the list is down";
}

TEST_F(ComboBoxTest, FormFilesStoreTheStyleTheItemsAndTheText) {
  TForm form(nullptr);
  auto* plain = new TComboBox(&form);
  plain->SetParent(&form);
  plain->SetName("Plain");
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  combo->SetName("Combo1");
  combo->SetStyle(csDropDownList);
  combo->Items()->SetItems({"하나", "둘"});
  combo->SetItemIndex(1);
  combo->SetDropDownCount(3);
  const std::string text = WriteComponent(form);
  // Plain is written before Combo1, so the text between the two headers is Plain's block alone.
  const std::size_t plainAt = text.find("TComboBox Plain");
  const std::size_t comboAt = text.find("TComboBox Combo1");
  ASSERT_NE(comboAt, std::string::npos) << text;
  const std::string plainText = text.substr(plainAt, comboAt - plainAt);
  // The unchanged box must store none of these properties: only values that differ from the
  // defaults are written.
  for (const char* absent : {"Style", "Items", "Text", "DropDownCount", "MaxLength"})
    EXPECT_EQ(plainText.find(absent), std::string::npos) << absent << " in\n" << plainText;
  TForm again(nullptr);
  // Reading into a fresh form recreates Combo1 by its stored name, which FindComponent then looks
  // up.
  ReadComponent(text, again);
  auto* back = dynamic_cast<TComboBox*>(again.FindComponent("Combo1"));
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(back->Style(), csDropDownList);
  EXPECT_EQ(back->ItemIndex(), 1);
  EXPECT_EQ(back->Text(), "둘");
  EXPECT_EQ(back->DropDownCount(), 3);
}

}  // namespace
