/*
 * Tests how the panel draws and stores itself. MakePanel puts one panel two pixels inside a form
 * just big enough for it, and Rings reads the bevel and border colours along both diagonals as
 * letters, so each case compares a short string. The tests set the bevels, border, caption
 * alignment or a child edit, and process messages so the panel repaints. They then check pixels,
 * the inner rectangle, or a form file that is written and read back.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "controls/Edit.h"
#include "controls/Panel.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "ui/StyleTools.h"

namespace {

class PanelTest : public UiTest {
 protected:
  TPanel* MakePanel(std::int32_t w, std::int32_t h) {
    Form = MakeForm(w + 4, h + 4);
    auto* panel = new TPanel(Form);
    panel->SetParent(Form);
    panel->SetBounds(2, 2, w, h);
    Form->Show();
    Application->ProcessMessages();
    return panel;
  }
  // The colours along the panel's diagonal from its top-left corner, and from its bottom-right.
  std::string Rings(const TPanel* p, int n) {
    std::string out;
    // Each step moves one pixel in and one down, so the i-th letter is the i-th ring from the
    // outside.
    for (int i = 0; i < n; ++i) out += Name(Pixel(Form, p->Left() + i, p->Top() + i + 1));
    out += '|';
    for (int i = 0; i < n; ++i)
      out += Name(Pixel(Form, p->Left() + p->Width() - 1 - i, p->Top() + p->Height() - 2 - i));
    return out;
  }
  static char Name(std::uint32_t px) {
    if (px == Px(clBtnHighlight)) return 'H';
    if (px == Px(clBtnShadow)) return 'S';
    if (px == Px(clBtnFace)) return 'F';
    // Any colour other than the three face colours, such as text, reads as '?'.
    return '?';
  }

  TForm* Form = nullptr;
};

TEST_F(PanelTest, TheBevelsAndTheBorderDrawRingsFromTheOutsideIn) {
  struct Case {
    const char* Name;
    TBevelCut Outer, Inner;
    std::int32_t BevelWidth, BorderWidth;
    std::string Want;  // four pixels in from the top left, then four in from the bottom right
    std::int32_t WantInset;
  };
  // In "raised round lowered", highlight then shadow runs in from the top left and the reverse
  // from the bottom right, with one inset per bevel, so 2. In "a border between the bevels", a
  // border of 1 between two raised bevels adds a face ring between them, giving an inset of 3.
  const Case cases[] = {
      {"raised by default", bvRaised, bvNone, 1, 0, "HFFF|SFFF", 1},
      {"lowered", bvLowered, bvNone, 1, 0, "SFFF|HFFF", 1},
      {"none", bvNone, bvNone, 1, 0, "FFFF|FFFF", 0},
      {"raised round lowered", bvRaised, bvLowered, 1, 0, "HSFF|SHFF", 2},
      {"two wide", bvLowered, bvNone, 2, 0, "SSFF|HHFF", 2},
      {"a border between the bevels", bvRaised, bvRaised, 1, 1, "HFHF|SFSF", 3},
      {"a space bevel", bvSpace, bvLowered, 1, 0, "FSFF|FHFF", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TPanel* panel = MakePanel(12, 8);
    panel->SetBevelOuter(c.Outer);
    panel->SetBevelInner(c.Inner);
    panel->SetBevelWidth(c.BevelWidth);
    panel->SetBorderWidth(c.BorderWidth);
    Application->ProcessMessages();
    EXPECT_EQ(Rings(panel, 4), c.Want);
    // InnerRect is the client rectangle shrunk by every bevel and border ring that is drawn.
    EXPECT_EQ(panel->InnerRect(), InsetRect(panel->ClientRect(), c.WantInset));
    // Each case builds its own form, so Form is freed before the next one is made.
    delete Form;
  }
}

TEST_F(PanelTest, TheCaptionIsAlignedInsideTheBevels) {
  TPanel* panel = MakePanel(120, 24);
  panel->SetCaption("패널");
  const std::int32_t w = panel->Canvas()->TextWidth("패널");
  const auto inkColumns = [&] {
    std::int32_t first = -1, last = -1;
    for (std::int32_t x = 1; x < panel->Width() - 1; ++x)
      for (std::int32_t y = 1; y < panel->Height() - 1; ++y)
        if (Pixel(Form, panel->Left() + x, panel->Top() + y) != Px(clBtnFace)) {
          if (first < 0) first = x;
          last = x;
        }
    return std::pair{first, last};
  };
  struct Case {
    TAlignment Alignment;
    std::int32_t WantLeft;
  };
  // With a one-pixel bevel, the caption has columns 1 to 118 of the 120. Centred text starts at 1
  // + (118 - w) / 2, and right-aligned text ends at column 119.
  for (const Case c : {Case{taCenter, 1 + (118 - w) / 2}, Case{taLeftJustify, 1}, Case{taRightJustify, 119 - w}}) {
    panel->SetAlignment(c.Alignment);
    Application->ProcessMessages();
    const auto [first, last] = inkColumns();
    EXPECT_NEAR(first, c.WantLeft, 1) << c.Alignment;
    EXPECT_LE(last, c.WantLeft + w) << c.Alignment;
  }
}

TEST_F(PanelTest, ChildrenMoveWithThePanelAndAreStoredInsideIt) {
  TPanel* panel = MakePanel(100, 40);
  panel->SetName("Panel1");
  auto* edit = new TEdit(Form);
  edit->SetName("Edit1");
  edit->SetParent(panel);
  edit->SetBounds(10, 10, 50, 21);
  // Moving the panel to x 20 carries the edit, which sits at 10 within it, to 30 on the form.
  panel->SetLeft(20);
  Application->ProcessMessages();
  EXPECT_EQ(edit->FormRect().Left, 30);
  // The edit's sunken frame is drawn over the panel, at its place inside it.
  EXPECT_EQ(Pixel(Form, 30, panel->Top() + 10), Px(clBtnShadow));

  const std::string text = WriteComponent(*Form);
  const std::size_t panelAt = text.find("TPanel Panel1");
  const std::size_t editAt = text.find("TEdit Edit1");
  ASSERT_NE(editAt, std::string::npos) << text;
  // The panel is written before its child edit because the edit is stored nested inside it.
  EXPECT_LT(panelAt, editAt);
  EXPECT_EQ(text.find("BevelOuter"), std::string::npos) << "the default is not stored\n" << text;
  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TEdit*>(again.FindComponent("Edit1"));
  ASSERT_NE(back, nullptr);
  // Reading the file back parents the edit to the panel it was nested in.
  EXPECT_EQ(back->Parent(), again.FindComponent("Panel1"));
}

}  // namespace
