#include "DemoFixture.h"

// The track bar has the focus when the form comes up; Tab and Shift+Tab go between it and the
// memo, passing over the colour gauge, which is windowed but no tab stop.
TEST_F(DemoTest, TabGoesBetweenTheTrackBarAndTheMemo) {
  CreateDemo();
  ASSERT_TRUE(Form1->TrackBar1->Focused());
  struct Step {
    std::uint32_t shift;
    TWinControl* (*focused)();
  };
  auto memo = []() -> TWinControl* { return Form1->Memo1; };
  auto bar = []() -> TWinControl* { return Form1->TrackBar1; };
  const Step steps[] = {
      {0, memo}, {0, bar}, {1u << ssShift, memo}, {1u << ssShift, bar}, {0, memo}};
  for (const Step& s : steps) {
    SCOPED_TRACE(&s - steps);
    Backend->InjectKey(vk::Tab, s.shift);
    Settle();
    EXPECT_EQ(Form1->ActiveControl(), s.focused());
    EXPECT_TRUE(s.focused()->Focused());
    EXPECT_FALSE(Form1->UserColorGauge1->Focused());
  }
}

// A click on the stock gauge, the picture or the label leaves the focus where it was: none of
// them is a window that can hold it. A click on the memo moves it there.
TEST_F(DemoTest, TheWindowlessControlsNeverTakeTheFocus) {
  CreateDemo();
  for (const TControl* c :
       {static_cast<const TControl*>(Form1->CGauge1), static_cast<const TControl*>(Form1->Image1),
        static_cast<const TControl*>(Form1->Label1)}) {
    SCOPED_TRACE(c->Name());
    const TRect r = c->FormRect();
    Backend->InjectClick({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    Settle();
    EXPECT_TRUE(Form1->TrackBar1->Focused());
  }
  const TRect memo = Form1->Memo1->FormRect();
  Backend->InjectClick({memo.Left + 20, memo.Top + 20});
  Settle();
  EXPECT_TRUE(Form1->Memo1->Focused());
}
