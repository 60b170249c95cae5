/*
 * Tests TListBox for keyboard and mouse selection, scrolling, drawing of the selected row and the
 * focus cue, and storing items in form files. MakeList builds a fresh form holding a focused list
 * sized to show a given number of rows, and counts OnClick, which the cases use to see whether the
 * selection changed. RunSteps and ClickAt drive the headless backend. Keyboard cases make and
 * delete one form each, so no state carries from one case to the next.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/ListBox.h"
#include "core/Exceptions.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

class ListBoxTest : public UiTest {
 protected:
  // A focused list at (2, 2) of a white form, rows rows high, holding items, counting OnClick.
  TListBox* MakeList(std::int32_t rows, const std::vector<std::string>& items) {
    Form = MakeForm(124, 200);
    auto* list = new TListBox(Form);
    list->SetParent(Form);
    // Holds exactly rows items plus the frame on both sides. With 4 rows of kTen's 10 items, the
    // largest top index is 6.
    list->SetBounds(2, 2, 120, rows * list->ItemHeight() + 2 * TListBox::kFrame);
    list->Items()->SetItems(items);
    list->OnClick = TNotifyEvent([this](TObject*) { ++Clicks; });
    Form->Show();
    list->SetFocus();
    Application->ProcessMessages();
    return list;
  }
  TPoint RowPoint(const TListBox* list, std::int32_t row) {
    const TRect r = list->ItemRect(row);
    // Aims 10 pixels into the row at its vertical middle, converted to form coordinates for the
    // backend.
    return list->ClientToForm({r.Left + 10, r.Top + r.Height() / 2});
  }

  TForm* Form = nullptr;
  int Clicks = 0;
};

const std::vector<std::string> kTen = {"alpha", "bravo", "charlie", "delta", "echo",
                                       "foxtrot", "golf", "hotel", "india", "juliet"};

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInView) {
  struct Case {
    const char* Name;
    std::int32_t Start;
    std::vector<TStep> Steps;
    std::int32_t Want, WantTop, WantClicks;
  };
  // With 4 rows shown, Down from 3 selects 4 and scrolls the top to 1, End selects 9 with the top
  // at 6 (10 - 4), and Page Down from 0 moves 3. A key that leaves the selection where it was
  // fires no OnClick.
  const Case cases[] = {
      {"Down from none selects the first", -1, {Key(vk::Down)}, 0, 0, 1},
      {"Down past the rows shown scrolls", 3, {Key(vk::Down)}, 4, 1, 1},
      {"Up at the first stays", 0, {Key(vk::Up)}, 0, 0, 0},
      {"End goes to the last", 0, {Key(vk::End)}, 9, 6, 1},
      {"Home comes back", 9, {Key(vk::Home)}, 0, 0, 1},
      {"Page Down moves by the rows shown less one", 0, {Key(vk::Next)}, 3, 0, 1},
      {"Page Up stops at the first", 2, {Key(vk::Prior)}, 0, 0, 1},
      {"a letter finds the next item with it", 0, {Commit("d")}, 3, 0, 1},
      {"and wraps round to the start", 8, {Commit("B")}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Clicks = 0;
    TListBox* list = MakeList(4, kTen);
    if (c.Start >= 0) list->SetItemIndex(c.Start);
    RunSteps(*Backend, c.Steps);
    EXPECT_EQ(list->ItemIndex(), c.Want);
    EXPECT_EQ(list->TopIndex(), c.WantTop);
    EXPECT_EQ(Clicks, c.WantClicks);
    delete Form;
  }
}

TEST_F(ListBoxTest, TheMouseSelectsAndTheScrollBarScrolls) {
  TListBox* list = MakeList(4, kTen);
  ASSERT_TRUE(list->ScrollBarShown());
  ClickAt(*Backend, RowPoint(list, 2));
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(Clicks, 1);
  ClickAt(*Backend, RowPoint(list, 2));
  EXPECT_EQ(Clicks, 1) << "a click on the selected row changes nothing";
  // The down arrow at the bottom of the bar scrolls a row and leaves the selection.
  ClickAt(*Backend, list->ClientToForm({list->Width() - 6, list->Height() - 6}));
  EXPECT_EQ(list->TopIndex(), 1);
  EXPECT_EQ(list->ItemIndex(), 2);
  TBackendEvent wheel;
  wheel.Kind = TBackendEventKind::MouseWheel;
  wheel.Pos = RowPoint(list, 1);
  wheel.WheelDelta = -1;
  Backend->Inject(wheel);
  Application->ProcessMessages();
  // One notch down scrolls 3 rows here, moving the top from 1 to 4.
  EXPECT_EQ(list->TopIndex(), 4);
  // A short list has no bar.
  list->Items()->SetItems({"one", "two"});
  EXPECT_FALSE(list->ScrollBarShown());
  EXPECT_EQ(list->TopIndex(), 0);
  EXPECT_EQ(list->ItemIndex(), -1) << "the selected row went";
  // With two items, index 2 is out of range and must throw.
  EXPECT_THROW(list->SetItemIndex(2), EInvalidOperation);
}

TEST_F(ListBoxTest, PixelsShowTheSelectedRowAndTheFocusCue) {
  TListBox* list = MakeList(3, {"one", "둘", "three"});
  list->SetItemIndex(1);
  Application->ProcessMessages();
  const TRect row = list->ItemRect(1);
  const auto at = [&](std::int32_t x, std::int32_t y) { return Pixel(Form, list->Left() + x, list->Top() + y); };
  // Two pixels in from the row's right and top lands on the highlight fill, clear of the text and
  // of the focus cue on the row's edge.
  EXPECT_EQ(at(row.Right - 3, row.Top + 2), Px(clHighlight));
  EXPECT_EQ(at(row.Left, row.Top), Px(clBtnText)) << "the focus cue's first dot";
  EXPECT_EQ(at(row.Right - 3, list->ItemRect(0).Top + 2), Px(clWindow));
  int light = 0;  // the Korean item in the highlight's (white) text colour over the navy
  for (std::int32_t x = row.Left; x < row.Left + 30; ++x)
    for (std::int32_t y = row.Top; y < row.Bottom; ++y)
      if ((at(x, y) >> 16 & 0xFF) > 0x80) ++light;
  EXPECT_GT(light, 3);
  // Without the focus the selection is grey and the cue goes.
  Form->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(at(row.Right - 3, row.Top + 2), Px(clBtnFace));
  EXPECT_EQ(at(row.Left, row.Top), Px(clBtnFace));
}

TEST_F(ListBoxTest, FormFilesStoreTheItems) {
  TForm form(nullptr);
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  list->SetName("List1");
  list->Items()->SetItems({"하나", "two"});
  const std::string text = WriteComponent(form);
  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TListBox*>(again.FindComponent("List1"));
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(back->Items()->Items(), (std::vector<std::string>{"하나", "two"}));
}

}  // namespace
