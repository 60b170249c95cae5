/*
 * Tests the tabbed page control by building a form with a page control and its tab sheets, either
 * through MakePages or by hand, and driving it with keys and clicks injected into the backend.
 * Each test then checks the active page index, which pages show, the OnChange count, the measured
 * tab rectangles, drawn pixels, or a round trip through a form file. MakePages keeps the form in
 * Form and counts page changes in Changes. A test that builds several controls resets Changes and
 * deletes Form between cases.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/CheckBox.h"
#include "controls/PageControl.h"
#include "core/Exceptions.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

class PageControlTest : public UiTest {
 protected:
  // A focused page control at (2, 2) of a white form with three pages, counting OnChange.
  TPageControl* MakePages() {
    // The form is four pixels wider and taller than the control placed at (2, 2), which leaves a
    // two-pixel margin on each side.
    Form = MakeForm(224, 124);
    auto* pages = new TPageControl(Form);
    pages->SetParent(Form);
    pages->SetBounds(2, 2, 220, 120);
    for (const char* caption : {"&General", "&Layout", "한글"}) {
      auto* sheet = new TTabSheet(Form);
      sheet->SetCaption(caption);
      // Parenting a sheet to the control adds it as a page, so the captions become pages 0, 1 and
      // 2 in order. The first two captions carry access keys.
      sheet->SetParent(pages);
    }
    // The case with no steps expects zero changes, so building and showing the pages must not
    // count as a change.
    pages->OnChange = TNotifyEvent([this](TObject*) { ++Changes; });
    Form->Show();
    pages->SetFocus();
    // Lets the form show and take the focus before any input is injected.
    Application->ProcessMessages();
    return pages;
  }

  TForm* Form = nullptr;
  int Changes = 0;
};

TEST_F(PageControlTest, KeysAndAccessKeysChooseThePage) {
  struct Case {
    const char* Name;
    std::vector<TStep> Steps;
    int Want, WantChanges;
  };
  // Right at the last page stays put, so three presses reach page 2 with only two changes.
  // Ctrl+Shift+Tab from the first page wraps round to the last in a single change.
  const Case cases[] = {
      {"the first page is shown at first", {}, 0, 0},
      {"Right goes to the next", {Key(vk::Right)}, 1, 1},
      {"Left at the first stays", {Key(vk::Left)}, 0, 0},
      {"Right at the last stays", {Key(vk::Right), Key(vk::Right), Key(vk::Right)}, 2, 2},
      {"Ctrl+Shift+Tab goes round to the last", {Key(vk::Tab, kCtrl | kShift)}, 2, 1},
      {"Alt with a tab's key", {Key('L', kAlt)}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The counter lives on the fixture while each case builds a fresh form, so it is reset per
    // case.
    Changes = 0;
    TPageControl* pages = MakePages();
    RunSteps(*Backend, c.Steps);
    EXPECT_EQ(pages->ActivePageIndex(), c.Want);
    EXPECT_EQ(Changes, c.WantChanges);
    for (int i = 0; i < pages->PageCount(); ++i)
      EXPECT_EQ(pages->Pages(i)->Showing(), i == c.Want) << "page " << i;
    // Deleting the form frees the control and its sheets, which it owns, before the next case
    // builds anew.
    delete Form;
  }
}

TEST_F(PageControlTest, AClickOnATabShowsItsPageAndOnlyThatPagesControls) {
  TPageControl* pages = MakePages();
  auto* box = new TCheckBox(Form);
  // The box sits on the second page, which is hidden while the first page is active.
  box->SetParent(pages->Pages(1));
  box->SetBounds(4, 4, 80, 17);
  EXPECT_FALSE(box->Showing());
  const TRect third = pages->TabRect(2);
  // A point four pixels in and six down from a tab's corner lies on that tab. ClientToForm turns
  // the control's coordinates into the form's coordinates for the backend.
  ClickAt(*Backend, pages->ClientToForm({third.Left + 4, third.Top + 6}));
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  const TRect second = pages->TabRect(1);
  ClickAt(*Backend, pages->ClientToForm({second.Left + 4, second.Top + 6}));
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_TRUE(box->Showing());
  EXPECT_EQ(Changes, 2);
  // The pages fill the frame below the tabs.
  EXPECT_EQ(pages->Pages(1)->BoundsRect(), pages->PageRect());
  // Deleting the active sheet removes it as a page, and the page that followed it, now at index 1,
  // becomes active. Index 2 no longer exists, so setting it throws.
  delete pages->Pages(1);
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePageIndex(), 1) << "the page after the one that went";
  EXPECT_THROW(pages->SetActivePageIndex(2), EInvalidOperation);
}

// The tabs' widths are measured once and kept: a longer caption, a page more or less, and a
// larger font each move the tabs after it, and a click finds them where they are drawn.
TEST_F(PageControlTest, TheTabsFollowACaptionAPageAndTheFont) {
  TPageControl* pages = MakePages();
  const auto width = [&](int i) { return pages->TabRect(i).Width(); };
  const std::int32_t first = width(1), thirdLeft = pages->TabRect(2).Left;
  pages->Pages(1)->SetCaption("&Layout and more");
  EXPECT_GT(width(1), first);
  // Tab 2 shifts by exactly the amount that tab 1's width grew.
  EXPECT_EQ(pages->TabRect(2).Left, thirdLeft + width(1) - first);
  const TRect third = pages->TabRect(2);
  // The click lands three pixels inside the moved tab's right edge, so the hit test must use the
  // new widths.
  ClickAt(*Backend, pages->ClientToForm({third.Right - 3, third.Top + 6}));
  EXPECT_EQ(pages->ActivePageIndex(), 2);

  auto* fourth = new TTabSheet(Form);
  fourth->SetCaption("Four");
  fourth->SetParent(pages);
  EXPECT_EQ(pages->TabRect(3).Left, pages->TabRect(2).Right - TPageControl::kRaise)
      << "after the active third tab, which is widened by its raise";
  delete pages->Pages(0);
  // The new first tab is not the active one and starts kRaise in from the control's left edge.
  EXPECT_EQ(pages->TabRect(0).Left, TPageControl::kRaise);

  const std::int32_t before = width(0);
  // Doubling the font size must cause the kept widths to be measured again.
  pages->Font()->SetSize(pages->Font()->Size() * 2);
  EXPECT_GT(width(0), before);
}

TEST_F(PageControlTest, TheActiveTabStandsOutAndJoinsItsPage) {
  TPageControl* pages = MakePages();
  // Reads a pixel of the form at a point given in the control's own coordinates.
  const auto at = [&](std::int32_t x, std::int32_t y) { return Pixel(Form, pages->Left() + x, pages->Top() + y); };
  const TRect active = pages->TabRect(0);
  const TRect other = pages->TabRect(1);
  // The active tab reaches row 0, and every other tab starts kRaise rows lower.
  EXPECT_EQ(active.Top, 0);
  EXPECT_EQ(other.Top, TPageControl::kRaise);
  EXPECT_GT(active.Right, other.Left) << "the active tab overlaps its neighbour";
  // The top edges: the active tab's at row 0, the other's two rows lower.
  EXPECT_EQ(at(active.Left + 4, 0), Px(clBtnHighlight));
  EXPECT_EQ(at(other.Left + 8, 0), Px(clBtnFace)) << "the strip shows above the other tab";
  EXPECT_EQ(at(other.Left + 8, TPageControl::kRaise), Px(clBtnHighlight));
  // Below the active tab the page's top edge is gone; below the other it is there.
  const std::int32_t edge = TPageControl::kRaise + TPageControl::kTabHeight;
  EXPECT_EQ(at(active.Left + 8, edge), Px(clBtnFace));
  EXPECT_EQ(at(other.Left + 8, edge), Px(clBtnHighlight));
  // The focus cue rings the active tab's caption while the control has the focus.
  int dots = 0;
  for (std::int32_t x = active.Left; x < active.Right; ++x)
    if (at(x, active.Top + 3) == Px(clBtnText)) ++dots;
  EXPECT_GT(dots, 5);
}

TEST_F(PageControlTest, FormFilesNestThePagesAndStoreTheActiveOne) {
  // Built on the stack with no owner, so the form goes away when the test ends.
  TForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetName("Pages");
  for (const char* name : {"SheetA", "SheetB"}) {
    auto* sheet = new TTabSheet(&form);
    sheet->SetName(name);
    sheet->SetCaption(name);
    sheet->SetParent(pages);
  }
  pages->SetActivePageIndex(1);
  const std::string text = WriteComponent(form);
  // The active page is stored by name, and no Visible property is written for any sheet.
  EXPECT_NE(text.find("ActivePage = SheetB"), std::string::npos) << text;
  EXPECT_EQ(text.find("Visible"), std::string::npos) << text;
  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TPageControl*>(again.FindComponent("Pages"));
  ASSERT_NE(back, nullptr) << text;
  ASSERT_EQ(back->PageCount(), 2);
  EXPECT_EQ(back->Pages(0)->Caption(), "SheetA");
  EXPECT_EQ(back->ActivePage(), again.FindComponent("SheetB"));
  // Although Visible was never stored, the first sheet reads back as not visible because it is not
  // the active page.
  EXPECT_FALSE(back->Pages(0)->Visible());
}

}  // namespace
