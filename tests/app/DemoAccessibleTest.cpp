#include <string>
#include <vector>

#include "AccessibleRecorder.h"
#include "DemoFixture.h"
#include "controls/Label.h"
#include "controls/MessageForm.h"

namespace {

using TRecorder = TAccessibleRecorder;

TAccessibleDescription Describe(const TControl& c) { return DescribeForReader(c); }

TAccessibleValue ValueOf(const TControl& c) {
  TAccessibleValue v;
  EXPECT_TRUE(c.AccessibleValue(v)) << c.Name();
  return v;
}

}  // namespace

// Every control of the demo as a reader gets it: its role, its name, the states that set it
// apart, and its place on the screen.
TEST_F(DemoTest, EveryControlDescribesItself) {
  CreateDemo();
  struct Row {
    const TControl* Control;
    TAccessibleRole Role;
    std::string Name;
    TAccessibleStates Has;
    TAccessibleStates HasNot;
  };
  const Row rows[] = {
      {Form1, TAccessibleRole::Frame, "Form1", asEnabled | asShowing, asFocusable},
      {Form1->UserColorGauge1, TAccessibleRole::ProgressBar, "", asReadOnly | asHorizontal | asShowing,
       asFocusable | asEditable},
      {Form1->CGauge1, TAccessibleRole::ProgressBar, "", asReadOnly | asHorizontal, asFocusable},
      {Form1->TrackBar1, TAccessibleRole::Slider, "", asFocusable | asFocused | asHorizontal,
       asReadOnly},
      {Form1->Memo1, TAccessibleRole::Text, "", asFocusable | asMultiLine | asEditable,
       asFocused | asReadOnly},
      {Form1->Label1, TAccessibleRole::Label, "<---  등록하면 Sample에 있습니다.", asVisible,
       asFocusable},
      {Form1->Image1, TAccessibleRole::Image, "", asVisible | asEnabled, asFocusable},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Control->Name());
    const TAccessibleDescription d = Describe(*r.Control);
    EXPECT_EQ(d.Role, r.Role);
    EXPECT_EQ(d.Name, r.Name);
    EXPECT_EQ(d.States & r.Has, r.Has);
    EXPECT_EQ(d.States & r.HasNot, 0u);
    if (r.Control != Form1) {
      const TPoint origin = r.Control->ClientToScreen({0, 0});
      EXPECT_EQ(d.ScreenBounds, Bounds(origin.X, origin.Y, r.Control->Width(), r.Control->Height()));
    }
  }
  EXPECT_EQ(Describe(*Form1->Image1).ImageSize, (TSize{24, 24}));
}

// The gauges report their progress in their range with the percentage they draw; the track bar
// its position, which a reader may set.
TEST_F(DemoTest, ValuesAndTheirTexts) {
  CreateDemo();
  Form1->TrackBar1->SetPosition(57);
  struct Row {
    const TControl* Control;
    double Min, Max, Current;
    bool Settable;
    std::string Text;
  };
  const Row rows[] = {
      {Form1->UserColorGauge1, 0, 100, 57, false, "57%"},
      {Form1->CGauge1, 0, 100, 57, false, "57%"},
      {Form1->TrackBar1, 0, 100, 57, true, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Control->Name());
    const TAccessibleValue v = ValueOf(*r.Control);
    EXPECT_EQ(v.Minimum, r.Min);
    EXPECT_EQ(v.Maximum, r.Max);
    EXPECT_EQ(v.Current, r.Current);
    EXPECT_EQ(v.Settable, r.Settable);
    EXPECT_EQ(v.Text, r.Text);
  }
  TAccessibleValue none;
  EXPECT_FALSE(Form1->Memo1->AccessibleValue(none));
  EXPECT_FALSE(Form1->UserColorGauge1->SetAccessibleValue(10));
  EXPECT_EQ(Form1->UserColorGauge1->GGProgress(), 57);
}

// A value set from outside is a scroll of the track bar: clamped, the thumb moved, OnChange
// raised (so both gauges follow), and each control that changed announces it once.
TEST_F(DemoTest, ASetValueMovesTheTrackBarAndIsAnnouncedOnce) {
  CreateDemo();
  struct Row {
    double Set;
    int Position;
  };
  const Row rows[] = {{57, 57}, {57.4, 57}, {250, 100}, {-3, 0}, {60, 60}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Set);
    const int before = Form1->TrackBar1->Position();
    TRecorder rec;
    ASSERT_TRUE(Form1->TrackBar1->SetAccessibleValue(r.Set));
    EXPECT_EQ(Form1->TrackBar1->Position(), r.Position);
    EXPECT_EQ(Form1->UserColorGauge1->GGProgress(), r.Position);
    EXPECT_EQ(Form1->CGauge1->Progress(), r.Position);
    const int moved = before != r.Position ? 1 : 0;
    EXPECT_EQ(rec.Count(Form1->TrackBar1, TAccessibleEventKind::ValueChanged), moved);
    EXPECT_EQ(rec.Count(Form1->UserColorGauge1, TAccessibleEventKind::ValueChanged), moved);
    EXPECT_EQ(rec.Count(Form1->CGauge1, TAccessibleEventKind::ValueChanged), moved);
  }
  Form1->TrackBar1->SetEnabled(false);
  EXPECT_FALSE(Form1->TrackBar1->SetAccessibleValue(10));
  EXPECT_EQ(Form1->TrackBar1->Position(), 60);
}

// The memo's text in characters over Korean: the caret and the selection count code points,
// and an edit, a caret move and the focus are announced where they happen.
TEST_F(DemoTest, TheMemosTextCaretAndEditsInCharacters) {
  CreateDemo();
  TMemo* memo = Form1->Memo1;
  TAccessibleText t;
  ASSERT_TRUE(memo->AccessibleText(t));
  EXPECT_EQ(t.Content, memo->Text());
  EXPECT_EQ(t.Caret, 0);
  TRecorder rec;
  memo->SetFocus();
  EXPECT_EQ(rec.Count(memo, TAccessibleEventKind::FocusGained), 1);
  // The model counts bytes: "이 " is four of them and two characters.
  const std::string& first = memo->Model().Line(0);
  memo->Model().Select({0, 4}, {0, static_cast<std::int32_t>(first.find("는"))});
  ASSERT_TRUE(memo->AccessibleText(t));
  EXPECT_EQ(t.SelectionStart, 2);
  EXPECT_EQ(t.SelectionEnd, 6);  // "컴포넌트" is four characters and twelve bytes
  // The second paragraph is empty: the third starts two breaks after the first one's end.
  memo->Model().SetCaret({2, 0});
  ASSERT_TRUE(memo->AccessibleText(t));
  EXPECT_EQ(t.Caret, static_cast<std::int64_t>(std::u32string(U"이 컴포넌트는 개발 환경 6.0으로 만든 것입니다.").size()) + 2);
  rec.Entries.clear();
  TBackendEvent typed;
  typed.Kind = TBackendEventKind::TextInput;
  typed.Window = Form1->WindowId();
  typed.Text = "가";
  Backend->Inject(typed);
  Settle();
  EXPECT_EQ(rec.Count(memo, TAccessibleEventKind::TextChanged), 1);
  EXPECT_GE(rec.Count(memo, TAccessibleEventKind::CaretMoved), 1);
  ASSERT_TRUE(memo->AccessibleText(t));
  EXPECT_EQ(t.Content, memo->Text());
}

// A label that names a control gives it its caption, without the accelerator's mark, and says
// which control it labels; the message box is an alert that reads its message.
TEST_F(DemoTest, LabelsNameTheirControlAndTheMessageBoxIsAnAlert) {
  CreateDemo();
  TRecorder rec;
  Form1->Label1->SetCaption("&Notes && more");
  Form1->Label1->SetFocusControl(Form1->Memo1);
  const TAccessibleDescription memo = Describe(*Form1->Memo1);
  EXPECT_EQ(memo.Name, "Notes & more");
  EXPECT_EQ(memo.LabelledBy, Form1->Label1);
  EXPECT_EQ(Describe(*Form1->Label1).LabelFor, Form1->Memo1);
  EXPECT_EQ(rec.Count(Form1->Label1, TAccessibleEventKind::NameChanged), 1);
  EXPECT_EQ(rec.Count(Form1->Memo1, TAccessibleEventKind::NameChanged), 1);

  TMessageForm box(Application, "Disk full.\nNothing was saved.", "Colorgauge", mtError,
                   TMsgDlgButtons{mbOK});
  const TAccessibleDescription d = Describe(box);
  EXPECT_EQ(d.Role, TAccessibleRole::Alert);
  EXPECT_EQ(d.Name, "Colorgauge");
  EXPECT_EQ(d.Description, "Disk full.\nNothing was saved.");
  TAccessibleText t;
  ASSERT_TRUE(box.AccessibleText(t));
  EXPECT_EQ(t.Content, "Disk full.\nNothing was saved.");
  ASSERT_EQ(box.ControlCount(), 1);
  const TAccessibleDescription ok = Describe(*box.Controls(0));
  EXPECT_EQ(ok.Role, TAccessibleRole::PushButton);
  EXPECT_EQ(ok.Name, "OK");
}

// Children added and removed, a control's going, a caption and the form's showing: each is
// announced once, and none of it happens without a listener.
TEST_F(DemoTest, StructureChangesAreAnnouncedOnce) {
  CreateDemo();
  TRecorder rec;
  auto* label = new TLabel(Form1);
  label->SetParent(Form1);
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::ChildAdded), 1);
  EXPECT_EQ(rec.Entries.back().Child, label);
  delete label;
  EXPECT_EQ(rec.Count(label, TAccessibleEventKind::Destroyed), 1);
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::ChildRemoved), 1);
  Form1->SetCaption("Gauges");
  Form1->SetCaption("Gauges");
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::NameChanged), 1);
  Form1->Hide();
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::StateChanged), 1);
  EXPECT_FALSE(Describe(*Form1).States & asShowing);
}
