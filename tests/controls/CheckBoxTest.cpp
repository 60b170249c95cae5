/*
 * Tests TCheckBox input, painting and form-file streaming. MakeBox builds a fresh 120 by 21 form
 * holding one focused box whose OnClick counts into Clicks, so a loop can build a form for each
 * case and delete it at the end of that case. Keys go through RunSteps and mouse events are
 * injected directly. Pixels are read relative to the box square, which is centred vertically in
 * the control.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/CheckBox.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

class CheckBoxTest : public UiTest {
 protected:
  // A check box at (2, 2) of a white form, focused, counting its clicks.
  TCheckBox* MakeBox(const std::string& caption) {
    // Each call replaces Form without deleting the previous one, so a loop deletes Form before it
    // calls again.
    Form = MakeForm(120, 21);
    auto* box = new TCheckBox(Form);
    box->SetParent(Form);
    box->SetBounds(2, 2, 110, 17);
    box->SetCaption(caption);
    box->OnClick = TNotifyEvent([this](TObject*) { ++Clicks; });
    Form->Show();
    box->SetFocus();
    Application->ProcessMessages();
    return box;
  }
  // A pixel of the box, from its top-left corner.
  std::uint32_t BoxPixel(const TCheckBox* box, std::int32_t x, std::int32_t y) {
    // The square is kCheckBoxSize high and centred in the control. With height 17 it starts (17 -
    // kCheckBoxSize) / 2 rows down, and integer division rounds that down.
    return Pixel(Form, box->Left() + x, box->Top() + (box->Height() - kCheckBoxSize) / 2 + y);
  }

  TForm* Form = nullptr;
  int Clicks = 0;
};

TEST_F(CheckBoxTest, ClicksSpaceAndTheAccessKeyToggleIt) {
  struct Case {
    const char* Name;
    bool AllowGrayed;
    std::vector<TStep> Steps;
    TCheckBoxState Want;
    int WantClicks;
  };
  // Each toggle is a click. With AllowGrayed the cycle runs unchecked, checked, grayed, unchecked.
  // The access key is the S after the ampersand in "&Show grid".
  const Case cases[] = {
      {"Space toggles on its release", false, {Key(vk::Space)}, cbChecked, 1},
      {"twice comes back", false, {Key(vk::Space), Key(vk::Space)}, cbUnchecked, 2},
      {"grayed comes after checked", true, {Key(vk::Space), Key(vk::Space)}, cbGrayed, 2},
      {"and unchecked after grayed", true, {Key(vk::Space), Key(vk::Space), Key(vk::Space)}, cbUnchecked, 3},
      {"Alt with the access key", false, {Key('S', kAlt)}, cbChecked, 1},
      {"Alt with another letter", false, {Key('H', kAlt)}, cbUnchecked, 0},
      {"Return is no toggle", false, {Key(vk::Return)}, cbUnchecked, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Clicks = 0;
    TCheckBox* box = MakeBox("&Show grid");
    box->SetAllowGrayed(c.AllowGrayed);
    RunSteps(*Backend, c.Steps);
    EXPECT_EQ(box->State(), c.Want);
    EXPECT_EQ(Clicks, c.WantClicks);
    delete Form;
  }
}

TEST_F(CheckBoxTest, APressThatLeavesTheBoxDoesNotToggleIt) {
  TCheckBox* box = MakeBox("Snap");
  // 40 pixels in from the box's left edge is on the caption, to the right of the square.
  ClickAt(*Backend, {box->Left() + 40, box->Top() + 8});
  EXPECT_TRUE(box->Checked()) << "a click on the caption toggles too";
  TBackendEvent e;
  e.Button = 1;
  e.Kind = TBackendEventKind::MouseDown;
  e.Pos = {box->Left() + 5, box->Top() + 8};
  Backend->Inject(e);
  Application->ProcessMessages();
  EXPECT_TRUE(box->Pressed());
  EXPECT_EQ(BoxPixel(box, 6, 2), Px(clBtnFace)) << "a pressed box is grey inside";
  e.Kind = TBackendEventKind::MouseMove;
  // The left button is held during the move, so the press follows the pointer out to x + 300, and
  // the release there toggles nothing.
  e.Shift = 1u << ssLeft;
  e.Pos = {box->Left() + 300, box->Top() + 8};
  Backend->Inject(e);
  e.Kind = TBackendEventKind::MouseUp;
  Backend->Inject(e);
  Application->ProcessMessages();
  EXPECT_FALSE(box->Pressed());
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(Clicks, 1);
}

TEST_F(CheckBoxTest, TheBoxShowsItsStateInPixels) {
  // The tick's columns: three pixels from row 3 + drop, as the style painter draws it.
  const std::int32_t drop[7] = {2, 3, 4, 3, 2, 1, 0};
  struct Case {
    const char* Name;
    TCheckBoxState State;
    bool Enabled;
    std::uint32_t Field, Tick;
  };
  // A Field of 0 marks the grayed case, where the pixel below the tick is left unchecked.
  const Case cases[] = {
      {"unchecked", cbUnchecked, true, Px(clWindow), Px(clWindow)},
      {"checked", cbChecked, true, Px(clWindow), Px(clWindowText)},
      {"checked and disabled", cbChecked, false, Px(clBtnFace), Px(clBtnShadow)},
      {"grayed", cbGrayed, true, 0, Px(clBtnShadow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TCheckBox* box = MakeBox("Box");
    box->SetAllowGrayed(true);
    box->SetState(c.State);
    box->SetEnabled(c.Enabled);
    Application->ProcessMessages();
    // The frame pixels hold whatever the state: the shadow at the outer corner, the dark shadow
    // one pixel in, and the highlight at (12, 12).
    EXPECT_EQ(BoxPixel(box, 0, 0), Px(clBtnShadow));
    EXPECT_EQ(BoxPixel(box, 1, 1), Px(cl3DDkShadow));
    EXPECT_EQ(BoxPixel(box, 12, 12), Px(clBtnHighlight));
    if (c.Field != 0) {
      EXPECT_EQ(BoxPixel(box, 9, 9), c.Field) << "below the tick";
    }
    for (std::int32_t i = 0; i < 7; ++i) {
      // Column i of the tick covers rows 3 + drop[i] to 5 + drop[i], and only the two ends are
      // checked. Column 0, for example, is checked at rows 5 and 7.
      EXPECT_EQ(BoxPixel(box, 3 + i, 3 + drop[i]), c.Tick) << "column " << i;
      EXPECT_EQ(BoxPixel(box, 3 + i, 5 + drop[i]), c.Tick) << "column " << i;
    }
    delete Form;
  }
}

TEST_F(CheckBoxTest, TheFocusCueRingsTheCaption) {
  TCheckBox* box = MakeBox("Grid");
  // x is the column just left of the caption, where the focus ring's left side falls. dots counts
  // the ring's pixels down the control's height.
  const std::int32_t x = box->Left() + kCheckBoxSize + TCheckBox::kCaptionGap - 1;
  const auto dots = [&] {
    int n = 0;
    for (std::int32_t y = box->Top(); y < box->Top() + box->Height(); ++y)
      if (Pixel(Form, x, y) == Px(clBtnText)) ++n;
    return n;
  };
  EXPECT_GT(dots(), 3);
  // Focusing the form takes the focus from the box, and the ring is no longer drawn.
  Form->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(dots(), 0);
}

TEST_F(CheckBoxTest, FormFilesStoreCheckedOrAGrayedState) {
  TForm form(nullptr);
  const char* names[] = {"Plain", "On", "Mixed"};
  for (const char* name : names) {
    auto* box = new TCheckBox(&form);
    box->SetParent(&form);
    box->SetName(name);
  }
  auto* on = dynamic_cast<TCheckBox*>(form.FindComponent("On"));
  on->SetChecked(true);
  auto* mixed = dynamic_cast<TCheckBox*>(form.FindComponent("Mixed"));
  mixed->SetAllowGrayed(true);
  mixed->SetState(cbGrayed);
  // The sections are cut on the assumption that Plain, On and Mixed appear in that order in the
  // text.
  const std::string text = WriteComponent(form);
  const std::size_t plainAt = text.find("TCheckBox Plain");
  const std::size_t onAt = text.find("TCheckBox On");
  const std::size_t mixedAt = text.find("TCheckBox Mixed");
  ASSERT_NE(mixedAt, std::string::npos) << text;
  const std::string plain = text.substr(plainAt, onAt - plainAt);
  const std::string onText = text.substr(onAt, mixedAt - onAt);
  const std::string mixedText = text.substr(mixedAt);
  // A box with default properties stores none of them. On stores only Checked, and Mixed stores
  // only State = cbGrayed, not Checked.
  for (const char* absent : {"Checked", "State", "AllowGrayed", "TabStop"})
    EXPECT_EQ(plain.find(absent), std::string::npos) << absent << " in\n" << plain;
  EXPECT_NE(onText.find("Checked = True"), std::string::npos) << onText;
  EXPECT_EQ(onText.find("State"), std::string::npos) << onText;
  EXPECT_NE(mixedText.find("State = cbGrayed"), std::string::npos) << mixedText;
  EXPECT_EQ(mixedText.find("Checked"), std::string::npos) << mixedText;

  TForm again(nullptr);
  int clicks = 0;
  ReadComponent(text, again);
  auto* back = dynamic_cast<TCheckBox*>(again.FindComponent("Mixed"));
  ASSERT_NE(back, nullptr);
  back->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  EXPECT_EQ(back->State(), cbGrayed);
  EXPECT_TRUE(dynamic_cast<TCheckBox*>(again.FindComponent("On"))->Checked());
  // From grayed, SetChecked(true) is a change, so OnClick runs once.
  back->SetChecked(true);
  EXPECT_EQ(clicks, 1) << "a change by code runs OnClick";
}

}  // namespace
