/*
 * Tests TMainMenu on a form: keyboard routes to items, the bar's place above the client area,
 * opening and drawing drop-down boxes with the mouse, form-file round trips, clean-up when an item
 * or the menu is destroyed, and shortcut text conversion. Item builds each menu item with the form
 * as its owner and a parent component that sets its place in the tree. Each item's OnClick records
 * the item's name in Ran, so tests compare which items ran. MakeMenuForm builds File and Edit
 * menus with a separator, a disabled Redo and a nested Order sub-menu, and focuses an edit holding
 * "abc" that no menu key may change.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/Edit.h"
#include "controls/MainMenu.h"
#include "controls/MenuBox.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "ui/StyleMenu.h"

namespace {

class MainMenuTest : public UiTest {
 protected:
  TMenuItem* Item(TComponent* parent, const char* name, const char* caption,
                  TShortCut shortCut = scNone) {
    // The form creates every item, whatever its parent, which is how FindComponent on the form
    // reaches items at any depth.
    auto* item = new TMenuItem(Form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    // A menu as parent makes a bar item; an item as parent makes a row in that item's drop-down.
    item->SetParentComponent(parent);
    item->OnClick = TNotifyEvent([this](TObject* sender) {
      Ran.push_back(static_cast<TMenuItem*>(sender)->Name());
    });
    return item;
  }

  // A 200 x 120 client area below a bar of File and Edit, with a focused edit box in it.
  void MakeMenuForm() {
    Form = MakeForm(200, 120);
    Menu = new TMainMenu(Form);
    Menu->SetName("MainMenu1");
    TMenuItem* file = Item(Menu, "File1", "&File");
    Item(file, "New1", "&New", scCtrl | 'N');
    Item(file, "Open1", "&Open...");
    // A caption of "-" makes a separator row, which the arrow keys skip.
    Item(file, "N1", "-");
    Item(file, "Save1", "&Save", scCtrl | 'S');
    Item(file, "SaveAs1", "Save &As...", scCtrl | scShift | 'S');
    TMenuItem* edit = Item(Menu, "Edit1", "&Edit");
    Item(edit, "Undo1", "&Undo", scCtrl | 'Z');
    // Redo is disabled so the tests can check that its Ctrl+Y and its row both do nothing.
    Item(edit, "Redo1", "&Redo", scCtrl | 'Y')->SetEnabled(false);
    Item(edit, "Delete1", "&Delete", vk::Delete);
    TMenuItem* order = Item(edit, "Order1", "&Order");
    Item(order, "Front1", "Bring to &Front");
    Item(order, "Back1", "Send to &Back");
    Form->SetMenu(Menu);
    Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Edit->SetBounds(4, 4, 120, 21);
    Edit->SetText("abc");
    Form->Show();
    Edit->SetFocus();
    Application->ProcessMessages();
  }

  TForm* Form = nullptr;
  TMainMenu* Menu = nullptr;
  TEdit* Edit = nullptr;
  std::vector<std::string> Ran;
};

TEST_F(MainMenuTest, KeysRunItemsThroughShortcutsAccessKeysAndTheArrows) {
  struct Case {
    const char* Name;
    std::vector<TStep> Steps;
    std::vector<std::string> WantRan;
    int WantOpen;       // menus still open
    bool WantTracking;  // the keyboard still on the bar
  };
  // File's rows are New, Open, separator, Save and Save As, so two Downs from New reach Save.
  // Edit's rows are Undo, disabled Redo, Delete and Order. Down from Undo lands on Redo, where
  // Enter leaves the menu open. The bar has two items, so Right twice from File wraps back to
  // File.
  const Case cases[] = {
      {"a shortcut runs its item before the edit sees it", {Key('S', kCtrl)}, {"Save1"}, 0, false},
      {"modifiers tell shortcuts apart", {Key('S', kCtrl | kShift)}, {"SaveAs1"}, 0, false},
      {"Delete is the menu's, not the edit's", {Key(vk::Delete)}, {"Delete1"}, 0, false},
      {"a disabled item's shortcut does nothing", {Key('Y', kCtrl)}, {}, 0, false},
      {"Alt+F opens File on its first row; Down skips the separator",
       {Key('F', kAlt), Key(vk::Down), Key(vk::Down), Key(vk::Return)}, {"Save1"}, 0, false},
      {"Alt alone puts the keyboard on the bar", {Key(vk::Menu)}, {}, 0, true},
      {"and Right, Down, Enter run Edit's first row",
       {Key(vk::Menu), Key(vk::Right), Key(vk::Down), Key(vk::Return)}, {"Undo1"}, 0, false},
      {"F10 and Enter open File, Enter runs New",
       {Key(vk::F10), Key(vk::Return), Key(vk::Return)}, {"New1"}, 0, false},
      {"a row's access key runs it", {Key('E', kAlt), Key('D')}, {"Delete1"}, 0, false},
      {"Up wraps to the last row; Right opens its sub-menu",
       {Key('E', kAlt), Key(vk::Up), Key(vk::Right), Key(vk::Down), Key(vk::Return)}, {"Back1"},
       0, false},
      {"Left closes the sub-menu only", {Key('E', kAlt), Key('O'), Key(vk::Left)}, {}, 1, true},
      {"a disabled row cannot run", {Key('E', kAlt), Key(vk::Down), Key(vk::Return)}, {}, 1, true},
      {"Escape closes the menu and leaves the bar hot", {Key('F', kAlt), Key(vk::Escape)}, {}, 0,
       true},
      {"a second Escape leaves the bar", {Key('F', kAlt), Key(vk::Escape), Key(vk::Escape)}, {}, 0,
       false},
      {"Right goes along the bar and Left wraps round it",
       {Key('F', kAlt), Key(vk::Right), Key(vk::Right), Key(vk::Left), Key(vk::Left),
        Key(vk::Return)},
       {"New1"}, 0, false},
      {"letters typed while the bar has the keyboard reach no control",
       {Key(vk::Menu), Commit("x"), Key(vk::Escape)}, {}, 0, false},
      {"going to another window closes every open menu and leaves the bar",
       {Key('E', kAlt), Key('O'), LeaveWindow()}, {}, 0, false},
      {"and takes the keyboard off the bar", {Key(vk::Menu), LeaveWindow()}, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Ran.clear();
    MakeMenuForm();
    RunSteps(*Backend, c.Steps);
    EXPECT_EQ(Ran, c.WantRan);
    EXPECT_EQ(Menu->OpenCount(), c.WantOpen);
    EXPECT_EQ(Menu->Tracking(), c.WantTracking);
    // Every case also checks that the edit kept its text and its focus, so no letter, Delete or
    // Enter reached it.
    EXPECT_EQ(Edit->Text(), "abc") << "no key reached the edit box";
    EXPECT_TRUE(Edit->Focused());
    delete Form;
  }
}

TEST_F(MainMenuTest, TheBarSitsAboveTheClientAreaWhichKeepsItsSize) {
  MakeMenuForm();
  EXPECT_EQ(Form->MenuBarHeight(), kMenuBarHeight);
  EXPECT_EQ(Form->ClientHeight(), 120) << "a client size given as such stays";
  // Because the fixture gave a client size, the window grows by the bar: a 120-row client area
  // makes a window 120 + kMenuBarHeight tall.
  EXPECT_EQ(Form->WindowSize().cy, 120 + kMenuBarHeight);
  // The edit at client (4, 4) shows its frame below the bar; the bar is clMenu where no
  // caption is.
  EXPECT_EQ(Pixel(Form, 4, kMenuBarHeight + 4), Px(clBtnShadow));
  EXPECT_EQ(Pixel(Form, 190, 3), Px(clMenu));
  EXPECT_EQ(Edit->ClientToForm({0, 0}).Y, kMenuBarHeight + 4);
  // Without a given client size the bar takes its room from the client area.
  TForm plain(nullptr);
  // Given only outer bounds, the form keeps its 200 height when a menu is set, and the bar's rows
  // come out of the client area. Removing the menu gives them back.
  plain.SetBounds(0, 0, 300, 200);
  const std::int32_t before = plain.ClientHeight();
  TMainMenu menu(nullptr);
  plain.SetMenu(&menu);
  EXPECT_EQ(plain.Height(), 200);
  EXPECT_EQ(plain.ClientHeight(), before - kMenuBarHeight);
  plain.SetMenu(nullptr);
  EXPECT_EQ(plain.ClientHeight(), before);
}

TEST_F(MainMenuTest, AClickOpensAMenuBelowItsItemAndAClickOnARowRunsIt) {
  MakeMenuForm();
  const TRect file = Menu->BarItemRect(0);
  // The release of the press arrives at the pop-up, where it runs nothing.
  ClickAt(*Backend, {file.Left + 5, file.Top + 5});
  ASSERT_EQ(Menu->OpenCount(), 1);
  EXPECT_TRUE(Ran.empty());
  EXPECT_EQ(Menu->BarSelected(), 0);
  // The open item shows sunken: its top-left edge in the shadow.
  EXPECT_EQ(Pixel(Form, file.Left, file.Top), Px(clBtnShadow));
  EXPECT_EQ(Pixel(Form, file.Right - 1, file.Bottom - 1), Px(clBtnHighlight));
  TForm* drop = Menu->OpenForm(0);
  EXPECT_TRUE(drop->Popup());
  const TBackendWindowId dropId = drop->WindowId();
  const TRect screen = Backend->Window(drop->WindowId())->ScreenBounds;
  // The drop-down's screen position is the form's origin plus its frame plus the bar item's
  // rectangle, so it opens flush under the item's left edge and bottom.
  EXPECT_EQ(screen.Left, Form->Left() + Form->Frame().Left + file.Left);
  EXPECT_EQ(screen.Top, Form->Top() + Form->Frame().Top + file.Bottom);
  // The box: raised frame, rows of the classic height, the separator's sunken line.
  TMenuBox* box = Menu->OpenBox(0);
  EXPECT_EQ(Pixel(drop, 0, 0), Px(clBtnHighlight));
  EXPECT_EQ(Pixel(drop, screen.Width() - 1, screen.Height() - 1), Px(cl3DDkShadow));
  // Row 2 is the separator: the row just above its middle has the shadow line, and the middle row
  // has the highlight line.
  const TRect line = box->RowRect(2);
  EXPECT_EQ(line.Height(), kMenuSeparatorHeight);
  EXPECT_EQ(Pixel(drop, line.Left + 4, line.Top + line.Height() / 2 - 1), Px(clBtnShadow));
  EXPECT_EQ(Pixel(drop, line.Left + 4, line.Top + line.Height() / 2), Px(clBtnHighlight));
  // The pointer over a row selects it in the highlight; a click on it runs it and closes.
  const TRect save = box->RowRect(3);
  TBackendEvent move;
  move.Kind = TBackendEventKind::MouseMove;
  move.Pos = {save.Left + 3, save.Top + 3};
  Backend->Inject(move);
  Application->ProcessMessages();
  EXPECT_EQ(box->Selected(), 3);
  EXPECT_EQ(Pixel(drop, save.Left + 2, save.Top + 2), Px(clHighlight));
  ClickAt(*Backend, {save.Left + 3, save.Top + 3});
  EXPECT_EQ(Ran, std::vector<std::string>{"Save1"});
  EXPECT_EQ(Menu->OpenCount(), 0);
  EXPECT_FALSE(Menu->Tracking());
  // The pop-up is released once the click has been handled.
  const auto* window = Backend->Window(dropId);
  // The window may be gone or only hidden; either counts as released.
  EXPECT_TRUE(!window || !window->Visible);
  EXPECT_EQ(Pixel(Form, file.Left, file.Top), Px(clMenu)) << "the bar is flat again";
}

TEST_F(MainMenuTest, ACheckedRowShowsItsMarkAndASubMenuItsArrow) {
  MakeMenuForm();
  auto* undo = dynamic_cast<TMenuItem*>(Form->FindComponent("Undo1"));
  undo->SetChecked(true);
  RunSteps(*Backend, {Key('E', kAlt)});
  TMenuBox* box = Menu->OpenBox(0);
  TForm* drop = Menu->OpenForm(0);
  // Undo is selected: its mark is in clHighlightText on the highlight, where Delete's gutter
  // is plain clMenu.
  const TRect r = box->RowRect(0);
  const std::int32_t mid = r.Top + r.Height() / 2;
  // Column 6 of the gutter, one pixel above the middle, is on the check mark; two pixels below the
  // middle it shows only the highlight fill.
  EXPECT_EQ(Pixel(drop, r.Left + 6, mid - 1), Px(clHighlightText));
  EXPECT_EQ(Pixel(drop, r.Left + 6, mid + 2), Px(clHighlight));
  const TRect del = box->RowRect(2);
  EXPECT_EQ(Pixel(drop, del.Left + 6, del.Top + del.Height() / 2 - 1), Px(clMenu));
  const TRect order = box->RowRect(3);
  // Twelve pixels in from Order's right edge, the middle row hits the sub-menu arrow, while the
  // row's top there is plain menu colour.
  EXPECT_EQ(Pixel(drop, order.Right - 12, order.Top + order.Height() / 2), Px(clMenuText));
  EXPECT_EQ(Pixel(drop, order.Right - 12, order.Top + 1), Px(clMenu));
}

TEST_F(MainMenuTest, FormFilesStoreTheMenuItsItemsAndTheFormsReference) {
  MakeMenuForm();
  const std::string text = WriteComponent(*Form);
  EXPECT_NE(text.find("Menu = MainMenu1"), std::string::npos) << text;
  // Shortcuts are stored as numbers; this is the value written for Save's Ctrl+S.
  EXPECT_NE(text.find("ShortCut = 16467"), std::string::npos) << "Ctrl+S\n" << text;
  TForm again(nullptr);
  ReadComponent(text, again);
  auto* menu = dynamic_cast<TMainMenu*>(again.FindComponent("MainMenu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(again.Menu(), menu);
  ASSERT_EQ(menu->Items()->Count(), 2);
  TMenuItem* edit = menu->Items()->Items(1);
  EXPECT_EQ(edit->Caption(), "&Edit");
  ASSERT_EQ(edit->Count(), 4);
  EXPECT_FALSE(edit->Items(1)->Enabled());
  EXPECT_EQ(edit->Items(3)->Items(1)->Name(), "Back1");
  // Writing the read form again must give identical text, so a round trip neither loses nor adds
  // anything.
  EXPECT_EQ(WriteComponent(again), text);
}

TEST_F(MainMenuTest, ADestroyedMenuOrItemLeavesNothingBehind) {
  MakeMenuForm();
  RunSteps(*Backend, {Key('F', kAlt)});
  ASSERT_EQ(Menu->OpenCount(), 1);
  // An item going while its menu is open closes the menu.
  delete Form->FindComponent("Open1");
  EXPECT_EQ(Menu->OpenCount(), 0);
  EXPECT_EQ(Menu->Items()->Items(0)->Count(), 4);
  delete Menu;
  EXPECT_EQ(Form->Menu(), nullptr);
  EXPECT_EQ(Form->MenuBarHeight(), 0);
  // With the menu gone, the bar's rows leave the window and the client height stays at 120.
  EXPECT_EQ(Form->ClientHeight(), 120);
  // Ctrl+S no longer runs Save1, because the destroyed menu's shortcuts go with it.
  RunSteps(*Backend, {Key('S', kCtrl)});
  EXPECT_TRUE(Ran.empty());
}

// Each shortcut must convert to its text and back again. Reading ignores letter case, and a
// modifier with no key or an unknown modifier reads as scNone.
TEST(ShortCutText, NamesAndReadsShortcuts) {
  struct Case {
    TShortCut ShortCut;
    const char* Text;
  };
  const Case cases[] = {{scCtrl | 'S', "Ctrl+S"},
                        {scCtrl | scShift | 'S', "Ctrl+Shift+S"},
                        {vk::Delete, "Del"},
                        {vk::F10, "F10"},
                        {scAlt | vk::F4, "Alt+F4"},
                        {scNone, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ShortCutToText(c.ShortCut), c.Text);
    EXPECT_EQ(TextToShortCut(c.Text), c.ShortCut);
  }
  EXPECT_EQ(TextToShortCut("ctrl+shift+s"), scCtrl | scShift | 'S');
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Hyper+S"), scNone);
}

}  // namespace
