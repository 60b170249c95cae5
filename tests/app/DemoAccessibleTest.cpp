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

// A control that shows no caption of its own is named by what a user reads for it: a label
// pointing at it, else its hint, which is then not said a second time as the description; with
// neither it has no name, as the demo's track bar has none.
TEST_F(DemoTest, TheTrackBarIsNamedByItsLabelOrHintOrNotAtAll) {
  struct Row {
    const char* What;
    const char* LabelCaption;  // null: the label points at the picture, as in the demo
    const char* Hint;
    std::string Name;
    std::string Description;
  };
  const Row rows[] = {
      {"neither", nullptr, "", "", ""},
      {"a hint only", nullptr, "Progress of both gauges", "Progress of both gauges", ""},
      {"a label only", "&Progress", "", "Progress", ""},
      {"a label and a hint", "&Progress", "Drives both gauges", "Progress", "Drives both gauges"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    Restart();
    CreateDemo();
    if (r.LabelCaption) {
      Form1->Label1->SetCaption(r.LabelCaption);
      Form1->Label1->SetFocusControl(Form1->TrackBar1);
    }
    TRecorder rec;
    Form1->TrackBar1->SetHint(r.Hint);
    Form1->TrackBar1->SetHint(r.Hint);
    const TAccessibleDescription d = Describe(*Form1->TrackBar1);
    EXPECT_EQ(d.Name, r.Name);
    EXPECT_EQ(d.Description, r.Description);
    // A new hint is announced once, and setting the same one again is no change.
    EXPECT_EQ(rec.Count(Form1->TrackBar1, TAccessibleEventKind::NameChanged), *r.Hint ? 1 : 0);
  }
}

// Assistive technology sees every key before the controls do, presses and releases with what
// the window system said of them, and a key it takes (a screen reader's own command) reaches no
// control, nor does the text that key types; the keys it leaves work as ever.
TEST_F(DemoTest, KeysGoToAssistiveTechnologyFirstAndOneItTakesGoesNoFurther) {
  struct TKeyTaker final : TAccessibleListener {
    std::vector<TBackendEvent> Seen;
    bool Take = false;
    TAccessibleListener* Previous = SetAccessibleListener(this);
    ~TKeyTaker() override { SetAccessibleListener(Previous); }
    void AccessibleEvent(TControl&, TAccessibleEventKind, TControl*) override {}
    bool AccessibleKey(const TBackendEvent& key) override {
      Seen.push_back(key);
      return Take;
    }
  };
  struct Row {
    const char* What;
    bool Take;
    int Position;      // the track bar's after Right
    std::string Memo;  // the memo's start after "x" is typed there, and then "y" sent as text
  };
  const Row rows[] = {
      {"left to the controls", false, 1, "xy이"},
      {"taken by the reader", true, 0, "y이"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    Restart();
    CreateDemo();
    TKeyTaker taker;
    taker.Take = r.Take;
    const auto key = [&](TBackendEventKind kind, std::uint16_t vkey, std::uint32_t symbol,
                         const char* name, const char* text) {
      TBackendEvent e;
      e.Kind = kind;
      e.Window = Form1->WindowId();
      e.Key = vkey;
      e.Native = {symbol, 114, 0, 1000, name, text};
      Backend->Inject(e);
    };
    key(TBackendEventKind::KeyDown, vk::Right, 0xff53, "Right", "");
    key(TBackendEventKind::KeyUp, vk::Right, 0xff53, "Right", "");
    Settle();
    EXPECT_EQ(Form1->TrackBar1->Position(), r.Position);
    ASSERT_EQ(taker.Seen.size(), 2u);
    EXPECT_EQ(taker.Seen[0].Kind, TBackendEventKind::KeyDown);
    EXPECT_EQ(taker.Seen[1].Kind, TBackendEventKind::KeyUp);
    EXPECT_EQ(taker.Seen[0].Native.Name, "Right");
    EXPECT_EQ(taker.Seen[0].Native.Symbol, 0xff53u);

    Form1->Memo1->SetFocus();
    key(TBackendEventKind::KeyDown, 'X', 'x', "x", "x");
    TBackendEvent typed;
    typed.Kind = TBackendEventKind::TextInput;
    typed.Window = Form1->WindowId();
    typed.Text = "x";
    Backend->Inject(typed);
    key(TBackendEventKind::KeyUp, 'X', 'x', "x", "x");
    // Text that no key typed (an input method's) after the release is the memo's in any case.
    typed.Text = "y";
    Backend->Inject(typed);
    Settle();
    EXPECT_EQ(Form1->Memo1->Text().substr(0, r.Memo.size()), r.Memo);
    EXPECT_EQ(taker.Seen.size(), 4u);
  }
}

// The window taking the keyboard and giving it up is announced, and the form knows which it
// has: a reader follows the window that has the keyboard, and a provider that starts late
// asks.
TEST_F(DemoTest, TheWindowTakingAndLosingTheKeyboardIsAnnounced) {
  CreateDemo();
  TRecorder rec;
  const auto focus = [&](TBackendEventKind kind) {
    TBackendEvent e;
    e.Kind = kind;
    e.Window = Form1->WindowId();
    Backend->Inject(e);
    Settle();
  };
  focus(TBackendEventKind::FocusIn);
  EXPECT_TRUE(Form1->HasWindowFocus());
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::Activated), 1);
  EXPECT_EQ(Form1->FocusedControl(), Form1->TrackBar1);
  focus(TBackendEventKind::FocusOut);
  EXPECT_FALSE(Form1->HasWindowFocus());
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::Deactivated), 1);
  EXPECT_EQ(rec.Count(Form1, TAccessibleEventKind::Activated), 1);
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
