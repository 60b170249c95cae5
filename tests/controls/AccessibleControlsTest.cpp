/*
 * Tests what a screen reader is given for each standard control. DescribeForReader supplies a
 * role, a name and state flags, TextForReader supplies the text, selection and caret, and a
 * TAccessibleRecorder counts the events a control raises when RunSteps input or a setter changes
 * it. The fixture makes one 400 by 300 form in SetUp, and each test adds its controls with Add or
 * a Make helper before showing the form. Each recorder is created just before the steps whose
 * events the test counts. The colour dialog is inspected from the backend's idle hook, because
 * Execute blocks in its modal loop.
 */
#include <string>
#include <vector>

#include "AccessibleRecorder.h"
#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/CheckBox.h"
#include "controls/ColorDialog.h"
#include "controls/ColorGrid.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/PageControl.h"
#include "controls/Panel.h"

namespace {

// The standard controls on one shown form, as a reader finds them.
class AccessibleControlsTest : public UiTest {
 protected:
  // Runs the base fixture's setup first, then gives each test a fresh form that every helper
  // parents to by default.
  void SetUp() override {
    UiTest::SetUp();
    Form = MakeForm(400, 300);
  }

  // Creates a T owned by Form and parents it to the given container, or to Form when none is
  // passed. It then moves the control to (left, top) and keeps the width and height it was
  // constructed with.
  template <class T>
  T* Add(std::int32_t left, std::int32_t top, TWinControl* parent = nullptr) {
    auto* c = new T(Form);
    c->SetParent(parent ? parent : Form);
    c->SetBounds(left, top, c->Width(), c->Height());
    return c;
  }

  // Shows the form, focuses c, then processes pending messages so the focus change has taken
  // effect before a test injects keys.
  void ShowAndFocus(TWinControl* c) {
    Form->Show();
    c->SetFocus();
    Application->ProcessMessages();
  }

  TEdit* MakeEdit(const std::string& text) {
    auto* edit = Add<TEdit>(4, 4);
    edit->SetText(text);
    return edit;
  }

  // Six items, one of them Korean, in a list box whose height shows exactly rowsShown rows.
  TListBox* MakeList(std::int32_t rowsShown) {
    auto* list = Add<TListBox>(4, 40);
    list->Items()->SetItems({"One", "Two", "셋", "Four", "Five", "Six"});
    // The height is rowsShown item heights plus the frame above and below. With rowsShown 3, rows
    // 0 to 2 fit and rows 3 to 5 are scrolled out of sight.
    list->SetBounds(4, 40, 100, rowsShown * list->ItemHeight() + 2 * TListBox::kFrame);
    return list;
  }

  // Three tab sheets, two of them with access-key ampersands. The rows below expect a tab's name
  // without the ampersand, so "&General" reads as "General".
  TPageControl* MakePages() {
    auto* pages = Add<TPageControl>(4, 100);
    for (const char* caption : {"&General", "&Layout", "한글"}) {
      auto* sheet = new TTabSheet(Form);
      sheet->SetParent(pages);
      sheet->SetCaption(caption);
    }
    return pages;
  }

  // The form every helper adds to, made in SetUp.
  TForm* Form = nullptr;
};

// Each control's role, its name and the states that set it apart from its neighbours.
TEST_F(AccessibleControlsTest, EachControlDescribesItself) {
  TEdit* edit = MakeEdit("An edit");
  TEdit* password = MakeEdit("secret");
  password->SetPasswordChar("*");
  TEdit* readOnly = MakeEdit("Read only");
  readOnly->SetReadOnly(true);
  auto* unchecked = Add<TCheckBox>(4, 30);
  unchecked->SetCaption("&Unchecked");
  auto* checked = Add<TCheckBox>(4, 50);
  checked->SetChecked(true);
  auto* grayed = Add<TCheckBox>(4, 70);
  grayed->SetAllowGrayed(true);
  grayed->SetState(cbGrayed);
  grayed->SetEnabled(false);
  auto* panel = Add<TPanel>(200, 4);
  panel->SetCaption("A panel, 패널");
  auto* bare = Add<TPanel>(200, 60);
  auto* combo = Add<TComboBox>(200, 120);
  combo->Items()->SetItems({"Red", "Green"});
  combo->SetItemIndex(1);
  auto* pick = Add<TComboBox>(200, 150);
  pick->SetStyle(csDropDownList);
  pick->Items()->SetItems({"초록"});
  pick->SetItemIndex(0);
  auto* labelled = Add<TComboBox>(200, 180);
  auto* label = Add<TLabel>(200, 210);
  label->SetCaption("&Colour:");
  label->SetFocusControl(labelled);
  TListBox* list = MakeList(3);
  TPageControl* pages = MakePages();
  // The form is shown only once every control exists, so states such as showing are read from a
  // visible form.
  Form->Show();
  // Every state in Has must be set and every state in HasNot must be clear. A HasNot of 0 requires
  // nothing to be absent.
  struct Row {
    const TControl* Control;
    TAccessibleRole Role;
    std::string Name;
    TAccessibleStates Has;
    TAccessibleStates HasNot;
  };
  // The edits and the captionless boxes have no name. labelled takes "Colour:" from the label
  // whose FocusControl it is, without the ampersand. Each combo box is named by its picked item,
  // and only the first tab, the active page, is selected and showing.
  const Row rows[] = {
      {edit, TAccessibleRole::Text, "", asSingleLine | asEditable | asFocusable,
       asMultiLine | asReadOnly},
      {password, TAccessibleRole::PasswordText, "", asSingleLine | asEditable, asReadOnly},
      {readOnly, TAccessibleRole::Text, "", asSingleLine | asReadOnly, asEditable},
      {unchecked, TAccessibleRole::CheckBox, "Unchecked", asCheckable | asFocusable | asEnabled,
       asChecked | asIndeterminate},
      {checked, TAccessibleRole::CheckBox, "", asCheckable | asChecked, asIndeterminate},
      {grayed, TAccessibleRole::CheckBox, "", asCheckable | asIndeterminate, asChecked | asEnabled},
      {panel, TAccessibleRole::Panel, "A panel, 패널", asShowing, asFocusable},
      {bare, TAccessibleRole::Panel, "", asShowing, 0},
      {combo, TAccessibleRole::ComboBox, "Green", asExpandable | asEditable, asExpanded},
      {pick, TAccessibleRole::ComboBox, "초록", asExpandable, asEditable | asReadOnly},
      {labelled, TAccessibleRole::ComboBox, "Colour:", asExpandable, 0},
      {list, TAccessibleRole::List, "", asFocusable | asVertical, 0},
      {pages, TAccessibleRole::PageTabList, "", asFocusable, 0},
      {pages->Pages(0), TAccessibleRole::PageTab, "General", asSelectable | asSelected | asShowing,
       0},
      {pages->Pages(2), TAccessibleRole::PageTab, "한글", asSelectable, asSelected | asShowing},
      {Form, TAccessibleRole::Frame, "", asShowing, 0},
  };
  for (const Row& r : rows) {
    // Tags each failure with the control's class and expected name, since one loop checks every
    // row.
    SCOPED_TRACE(r.Control->ClassName() + " " + r.Name);
    const TAccessibleDescription d = DescribeForReader(*r.Control);
    EXPECT_EQ(d.Role, r.Role);
    EXPECT_EQ(d.Name, r.Name);
    // Masking with Has must give Has back, so each required state is present. Masking with HasNot
    // must give zero.
    EXPECT_EQ(d.States & r.Has, r.Has);
    EXPECT_EQ(d.States & r.HasNot, 0u);
  }
  // A combo box's text is its pick, for the editable style and the drop-down-list style alike.
  EXPECT_EQ(TextForReader(*combo).Content, "Green");
  EXPECT_EQ(TextForReader(*pick).Content, "초록");
}

// An edit's text in characters: the caret and the selection over Korean, a password as its
// masks (never the password), and an edit and a caret move announced where they happen.
TEST_F(AccessibleControlsTest, AnEditsTextCaretAndSelectionInCharacters) {
  // SelFromByte and SelToByte are byte offsets into the UTF-8 text handed to Select. SelStart and
  // SelEnd are the character offsets the reader must report.
  struct Row {
    const char* Name;
    std::string Text;
    std::string Mask;
    std::int32_t SelFromByte, SelToByte;
    std::string Content;
    std::int64_t SelStart, SelEnd;
  };
  // In UTF-8 each Korean syllable is three bytes, so bytes 0 to 6 of "한글 abc" are characters 0 to
  // 2. In "pässwörd" bytes 1 to 3 hold the two-byte "ä", which is character 1 to 2, and the
  // content is eight masks, one per character.
  const Row rows[] = {
      {"plain", "abc def", "", 4, 7, "abc def", 4, 7},
      {"Korean counts characters", "한글 abc", "", 0, 6, "한글 abc", 0, 2},
      {"a password shows its masks", "pässwörd", "*", 1, 3, "********", 1, 2},
      {"a Korean mask", "ab", "●", 0, 2, "●●", 0, 2},
      {"empty", "", "*", 0, 0, "", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TEdit* edit = MakeEdit(r.Text);
    edit->SetPasswordChar(r.Mask);
    edit->Model().Select({0, r.SelFromByte}, {0, r.SelToByte});
    const TAccessibleText t = TextForReader(*edit);
    EXPECT_EQ(t.Content, r.Content);
    EXPECT_EQ(t.SelectionStart, r.SelStart);
    EXPECT_EQ(t.SelectionEnd, r.SelEnd);
    // In every row the caret is expected at the selection's end.
    EXPECT_EQ(t.Caret, r.SelEnd);
    // Each row's edit is deleted before the next one is made in the same place.
    delete edit;
  }

  TEdit* edit = MakeEdit("한글");
  // With AutoSelect off, focusing leaves the text unselected, so the committed "가" is appended to
  // the text rather than replacing it.
  edit->SetAutoSelect(false);
  ShowAndFocus(edit);
  TAccessibleRecorder rec;
  // The commit changes the text once and moves the caret to the end. Home then moves the caret to
  // 0, which makes at least two caret moves.
  RunSteps(*Backend, {Commit("가"), Key(vk::Home)});
  EXPECT_EQ(rec.Count(edit, TAccessibleEventKind::TextChanged), 1);
  EXPECT_GE(rec.Count(edit, TAccessibleEventKind::CaretMoved), 2);
  EXPECT_EQ(TextForReader(*edit).Content, "한글가");
  EXPECT_EQ(TextForReader(*edit).Caret, 0);
  // Cleared so the checks that follow see only SetText's events, with its first event at the
  // front.
  rec.Entries.clear();
  edit->SetText("new");
  EXPECT_EQ(rec.Count(edit, TAccessibleEventKind::TextChanged), 1);
  // The text reaches the reader before the caret that moved to its end.
  ASSERT_FALSE(rec.Entries.empty());
  EXPECT_EQ(rec.Entries.front().Kind, TAccessibleEventKind::TextChanged);
  // Turning read-only on is a state change and is announced once.
  edit->SetReadOnly(true);
  EXPECT_EQ(rec.Count(edit, TAccessibleEventKind::StateChanged), 1);
}

// A change of a check box's state by a key, a click or code is announced once; setting the
// state it has announces nothing.
TEST_F(AccessibleControlsTest, ACheckBoxAnnouncesItsStateOnce) {
  auto* box = Add<TCheckBox>(4, 4);
  box->SetCaption("&Grid");
  box->SetAllowGrayed(true);
  ShowAndFocus(box);
  TAccessibleRecorder rec;
  RunSteps(*Backend, {Key(vk::Space)});
  EXPECT_EQ(rec.Count(box, TAccessibleEventKind::StateChanged), 1);
  EXPECT_TRUE(DescribeForReader(*box).States & asChecked);
  // The first call is a change from checked. The second sets the state the box already has, so the
  // count goes from 1 to only 2.
  box->SetState(cbGrayed);
  box->SetState(cbGrayed);
  EXPECT_EQ(rec.Count(box, TAccessibleEventKind::StateChanged), 2);
  const TAccessibleStates s = DescribeForReader(*box).States;
  EXPECT_EQ(s & (asChecked | asIndeterminate), asIndeterminate);
}

// A list's rows are its items: named by their strings, the selected one selected, the rows
// scrolled out of sight not showing; a row selected from outside is a user's pick.
TEST_F(AccessibleControlsTest, AListsRowsAndItsSelection) {
  TListBox* list = MakeList(3);
  int clicks = 0;
  // Counts OnClick, so the test can see that a selection from outside runs the same handler a
  // user's pick does.
  list->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  list->SetItemIndex(1);
  ShowAndFocus(list);
  ASSERT_EQ(list->AccessibleItemCount(), 6);
  struct Row {
    int Index;
    std::string Name;
    TAccessibleStates Has, HasNot;
  };
  // With three rows shown and row 1 selected, rows 0 to 2 are showing and row 3 is out of sight.
  // Only row 1 is selected and focused.
  const Row rows[] = {
      {0, "One", asShowing | asSelectable | asEnabled, asSelected},
      {1, "Two", asShowing | asSelected | asFocused, 0},
      {2, "셋", asShowing, asSelected},
      {3, "Four", asSelectable, asShowing | asSelected},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TAccessibleItem item;
    ASSERT_TRUE(list->AccessibleItem(r.Index, item));
    EXPECT_EQ(item.Role, TAccessibleRole::ListItem);
    EXPECT_EQ(item.Name, r.Name);
    EXPECT_EQ(item.States & r.Has, r.Has);
    EXPECT_EQ(item.States & r.HasNot, 0u);
    const TRect row = list->ItemRect(r.Index);
    const TPoint at = list->ClientToScreen({row.Left, row.Top});
    // An item's screen bounds are its ItemRect moved to screen coordinates by ClientToScreen.
    EXPECT_EQ(item.ScreenBounds, Bounds(at.X, at.Y, row.Width(), row.Height()));
  }
  TAccessibleItem none;
  EXPECT_FALSE(list->AccessibleItem(6, none));
  EXPECT_FALSE(list->AccessibleItem(-1, none));

  TAccessibleRecorder rec;
  EXPECT_TRUE(list->SelectAccessibleChild(4));
  EXPECT_EQ(list->ItemIndex(), 4);
  EXPECT_EQ(clicks, 1);
  // Row 4 becomes the bottom of three visible rows, so the top row is 4 - 3 + 1 = 2.
  EXPECT_EQ(list->TopIndex(), 2);  // scrolled to the row, as a user's pick is
  EXPECT_FALSE(list->SelectAccessibleChild(6));
  EXPECT_TRUE(list->SelectAccessibleChild(4));  // the selected one: nothing changes
  EXPECT_EQ(rec.Count(list, TAccessibleEventKind::SelectionChanged), 1);
  // Down moves the selection from 4 to 5, a second selection change.
  RunSteps(*Backend, {Key(vk::Down)});
  EXPECT_EQ(rec.Count(list, TAccessibleEventKind::SelectionChanged), 2);
  list->Items()->Add("Seven");
  EXPECT_EQ(rec.Count(list, TAccessibleEventKind::ItemsChanged), 1);
  EXPECT_EQ(list->AccessibleItemCount(), 7);
  list->SetEnabled(false);
  // A disabled list refuses a selection from outside and keeps row 5.
  EXPECT_FALSE(list->SelectAccessibleChild(0));
  EXPECT_EQ(list->ItemIndex(), 5);
}

// A combo box is named by its pick, which a pick announces; its list drops down as a pop-up
// window holding a list, and the combo box says it is expanded while the list is down.
TEST_F(AccessibleControlsTest, AComboBoxNamedByItsPickWithItsPopUpList) {
  auto* combo = Add<TComboBox>(4, 4);
  combo->Items()->SetItems({"Red", "Green", "Blue"});
  ShowAndFocus(combo);
  TAccessibleRecorder rec;
  // With no pick yet, Down picks the first item. That renames the combo box and changes its text
  // once.
  RunSteps(*Backend, {Key(vk::Down)});
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(DescribeForReader(*combo).Name, "Red");
  EXPECT_GE(rec.Count(combo, TAccessibleEventKind::NameChanged), 1);
  EXPECT_EQ(rec.Count(combo, TAccessibleEventKind::TextChanged), 1);
  rec.Entries.clear();
  RunSteps(*Backend, {Key(vk::F4)});
  ASSERT_TRUE(combo->DroppedDown());
  EXPECT_EQ(rec.Count(combo, TAccessibleEventKind::StateChanged), 1);
  EXPECT_TRUE(DescribeForReader(*combo).States & asExpanded);
  // The drop-down is a separate form, described as a window, and it holds a list box.
  EXPECT_EQ(DescribeForReader(*combo->DropDownForm()).Role, TAccessibleRole::Window);
  TListBox* list = combo->DropDownList();
  EXPECT_EQ(DescribeForReader(*list).Role, TAccessibleRole::List);
  TAccessibleItem item;
  ASSERT_TRUE(list->AccessibleItem(0, item));
  EXPECT_EQ(item.Name, "Red");
  EXPECT_TRUE(item.States & asSelected);
  const int before = rec.Count(list, TAccessibleEventKind::SelectionChanged);
  RunSteps(*Backend, {Key(vk::Down)});
  EXPECT_EQ(rec.Count(list, TAccessibleEventKind::SelectionChanged), before + 1);
  EXPECT_EQ(DescribeForReader(*combo).Name, "Green");
  // Return takes "Green" and closes the list, which is the second expanded-state change.
  RunSteps(*Backend, {Key(vk::Return)});
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(rec.Count(combo, TAccessibleEventKind::StateChanged), 2);
  EXPECT_FALSE(DescribeForReader(*combo).States & asExpanded);
}

// The page control is a page tab list whose pages are its tabs; a tab selected from outside
// is a user's choice of the page, announced once by the page control.
TEST_F(AccessibleControlsTest, PageTabsAndTheActivePage) {
  TPageControl* pages = MakePages();
  int changes = 0;
  pages->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  ShowAndFocus(pages);
  EXPECT_TRUE(pages->AccessibleSelectsChildren());
  TAccessibleRecorder rec;
  // Selecting tab 1 from outside runs OnChange once, as a user's choice of the page would.
  EXPECT_TRUE(pages->SelectAccessibleChild(1));
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(rec.Count(pages, TAccessibleEventKind::SelectionChanged), 1);
  EXPECT_TRUE(DescribeForReader(*pages->Pages(1)).States & asSelected);
  EXPECT_FALSE(DescribeForReader(*pages->Pages(0)).States & asSelected);
  RunSteps(*Backend, {Key(vk::Right)});
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(rec.Count(pages, TAccessibleEventKind::SelectionChanged), 2);
  // There are only three pages, so index 3 is refused.
  EXPECT_FALSE(pages->SelectAccessibleChild(3));
  pages->SetEnabled(false);
  // A disabled page control refuses the selection. The active page stays 2, and changes counts
  // only the selection from outside and the Right key.
  EXPECT_FALSE(pages->SelectAccessibleChild(0));
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes, 2);
}

// The colour dialog is a dialog while it runs; its swatches are a list's items named by their
// colours, and a swatch selected from outside is the one OK takes.
TEST_F(AccessibleControlsTest, TheColourDialogIsADialogOfNamedSwatches) {
  TColorDialog dialog(nullptr);
  dialog.SetColor(clRed);
  TAccessibleDescription box, grid;
  std::vector<std::string> names;
  bool done = false;
  // Runs on each idle pass while Execute's modal loop is active. done makes the body run only
  // once.
  Backend->OnIdle = [&](THeadlessBackend& backend) {
    if (done) return;
    for (TForm* form : Application->Forms())
      if (form->Modal() && form->ControlCount() > 0) {
        auto* swatches = dynamic_cast<TColorGrid*>(form->Controls(0));
        if (!swatches) continue;
        done = true;
        box = DescribeForReader(*form);
        grid = DescribeForReader(*swatches);
        // Looks at swatches 0, 8 and 47, plus the swatch IndexOf finds for clRed, the dialog's
        // start colour.
        for (int i : {0, 8, 47, TColorGrid::IndexOf(clRed)}) {
          TAccessibleItem item;
          EXPECT_TRUE(swatches->AccessibleItem(i, item));
          names.push_back(item.Name + ((item.States & asSelected) ? " selected" : ""));
        }
        // Selecting swatch 47 from outside makes it the colour that Return, and so OK, takes.
        EXPECT_TRUE(swatches->SelectAccessibleChild(47));
        backend.InjectKey(vk::Return, 0);
      }
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(box.Role, TAccessibleRole::Dialog);
  EXPECT_EQ(box.Name, "Colour");
  EXPECT_EQ(grid.Role, TAccessibleRole::List);
  // Swatches are named by their colour in hex RGB. Swatch 8 and the clRed lookup name the same
  // selected swatch.
  EXPECT_EQ(names, (std::vector<std::string>{"#FF8080", "#FF0000 selected", "#FFFFFF",
                                             "#FF0000 selected"}));
  EXPECT_EQ(ColorToRGB(dialog.Color()), ColorToRGB(clWhite));
}

}  // namespace
