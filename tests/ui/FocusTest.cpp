/*
 * Exercises keyboard focus, tab order, focus by click, mouse capture, the input method and the
 * deletion of focused or containing windows, all on forms made by the UiTest fixture. Most tests
 * build a three-control form with MakeFocusForm, show it, queue events through Backend and call
 * Application->ProcessMessages before checking who holds the focus. Where the order of messages
 * matters, the probes share a log of "name:event" strings that the test searches afterwards.
 */
#include "UiFixture.h"

namespace {
// Holds raw pointers only and frees nothing; the one test that cleans up deletes just f.Form.
struct TFocusForm {
  TForm* Form;
  TProbe* First;   // tab order 0, a tab stop
  TProbe* Middle;  // tab order 1, a window but no tab stop
  TProbe* Last;    // tab order 2, a tab stop
};

// Created in another order than the tab order, which is set afterwards.
TFocusForm MakeFocusForm(TForm* form, std::vector<std::string>* log) {
  TFocusForm f{form, new TProbe(form, log, "first"), new TProbe(form, log, "middle"),
               new TProbe(form, log, "last")};
  // Parented last to first, so an order taken from parenting would run Last, Middle, First; the
  // SetTabOrder calls below must override it.
  f.Last->SetParent(form);
  f.Middle->SetParent(form);
  f.First->SetParent(form);
  // Five pixels apart across, so a click near x 11 is aimed at Last and one near x 6 at Middle.
  f.First->SetBounds(0, 0, 4, 4);
  f.Middle->SetBounds(5, 0, 4, 4);
  f.Last->SetBounds(10, 0, 4, 4);
  // Middle never gets a tab stop, which the Tab, click and hide tests all rely on.
  f.First->SetTabStop(true);
  f.Last->SetTabStop(true);
  f.First->SetTabOrder(0);
  f.Middle->SetTabOrder(1);
  f.Last->SetTabOrder(2);
  return f;
}

}  // namespace

TEST_F(UiTest, ActivationFocusesTheFirstTabStopAndTabSkipsAWindowThatIsNoTabStop) {
  std::vector<std::string> log;
  TFocusForm f = MakeFocusForm(MakeForm(20, 10), &log);
  EXPECT_EQ(f.First->TabOrder(), 0);
  EXPECT_EQ(f.Middle->TabOrder(), 1);
  EXPECT_EQ(f.Last->TabOrder(), 2);
  f.Form->Show();
  EXPECT_TRUE(f.First->Focused());

  struct Step {
    std::uint32_t shift;
    TProbe* expected;
  };
  // A bit mask with the ssShift bit set, passed as the shift state of the injected key.
  const std::uint32_t shiftKey = 1u << ssShift;
  // From First, Tab skips Middle to Last and then wraps to First; Shift+Tab from First wraps back
  // to Last and then returns to First.
  const Step steps[] = {{0, f.Last}, {0, f.First}, {shiftKey, f.Last}, {shiftKey, f.First}};
  for (const Step& s : steps) {
    Backend->InjectKey(vk::Tab, s.shift);
    Application->ProcessMessages();
    EXPECT_TRUE(s.expected->Focused());
    EXPECT_FALSE(f.Middle->Focused());
  }
  // The focus moved by messages, the one losing it hearing first.
  const auto kill = std::find(log.begin(), log.end(), "first:killfocus");
  const auto set = std::find(log.begin(), log.end(), "last:setfocus");
  ASSERT_NE(kill, log.end());
  ASSERT_NE(set, log.end());
  // Compares positions in the log: on the first Tab, First's killfocus must come before Last's
  // setfocus.
  EXPECT_LT(kill, set);
  // Across all four steps Middle must never have been focused, not even briefly.
  EXPECT_EQ(std::count(log.begin(), log.end(), "middle:setfocus"), 0);
}

TEST_F(UiTest, TabOrderFollowsSetTabOrderAndAValueSetBeforeTheParent) {
  TForm* form = MakeForm(20, 10);
  auto* a = new TProbe(form, nullptr, "a");
  auto* b = new TProbe(form, nullptr, "b");
  auto* c = new TProbe(form, nullptr, "c");
  c->SetTabOrder(0);  // no parent yet: kept until it has one
  a->SetParent(form);
  b->SetParent(form);
  c->SetParent(form);
  // c keeps the 0 it was given before it had a parent, and a and b follow it in the order they
  // were parented.
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  a->SetTabOrder(99);  // past the end: last
  // Clamped to the last index, 2 of three children, and b moves up from 2 to 1 to close the gap.
  EXPECT_EQ(a->TabOrder(), 2);
  EXPECT_EQ(b->TabOrder(), 1);
}

TEST_F(UiTest, AClickFocusesATabStopButNotAWindowThatIsNone) {
  TFocusForm f = MakeFocusForm(MakeForm(20, 10), nullptr);
  f.Form->Show();
  // Aimed at Last, a tab stop, so the click moves the focus there.
  Backend->InjectClick({11, 1});
  Application->ProcessMessages();
  EXPECT_TRUE(f.Last->Focused());
  // Aimed at Middle, which is no tab stop, so the focus stays on Last.
  Backend->InjectClick({6, 1});
  Application->ProcessMessages();
  EXPECT_TRUE(f.Last->Focused());
}

TEST_F(UiTest, SetFocusOnAHiddenControlRaisesAndHidingTheFocusedOneClearsIt) {
  TFocusForm f = MakeFocusForm(MakeForm(20, 10), nullptr);
  f.Form->Show();
  f.Middle->SetVisible(false);
  // The failed call must leave the focus where it was, on First.
  EXPECT_THROW(f.Middle->SetFocus(), EInvalidOperation);
  EXPECT_TRUE(f.First->Focused());
  f.First->SetVisible(false);
  EXPECT_FALSE(f.First->Focused());
  // With nothing focused and First hidden, Tab can only reach Last, because Middle is skipped.
  Backend->InjectKey(vk::Tab);
  Application->ProcessMessages();
  EXPECT_TRUE(f.Last->Focused());
}

namespace {
// Logs each mouse event as "name:what@x,y" in the control's own coordinates; FLog is dereferenced
// without a check, so it must not be null.
class TMouseLog : public TCustomControl {
 public:
  TMouseLog(TComponent* owner, std::vector<std::string>* log, std::string name)
      : TCustomControl(owner), FLog(log), FName(std::move(name)) {}

 protected:
  void MouseDown(TMouseButton, TShiftState, std::int32_t x, std::int32_t y) override {
    Log("down", x, y);
  }
  void MouseMove(TShiftState, std::int32_t x, std::int32_t y) override { Log("move", x, y); }
  void MouseUp(TMouseButton, TShiftState, std::int32_t x, std::int32_t y) override {
    Log("up", x, y);
  }

 private:
  void Log(const char* what, std::int32_t x, std::int32_t y) {
    FLog->push_back(FName + ":" + what + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string>* FLog;
  std::string FName;
};
}  // namespace

TEST_F(UiTest, TheControlPressedKeepsTheMouseUntilTheButtonIsReleased) {
  std::vector<std::string> log;
  TForm* form = MakeForm(30, 10, 1);
  auto* a = new TMouseLog(form, &log, "a");
  auto* b = new TMouseLog(form, &log, "b");
  a->SetParent(form);
  b->SetParent(form);
  a->SetBounds(0, 0, 10, 8);
  b->SetBounds(12, 0, 10, 8);
  form->Show();
  // Every event uses button 1 and is only queued; nothing is delivered until ProcessMessages
  // below.
  auto mouse = [&](TBackendEventKind kind, std::int32_t x, std::int32_t y) {
    TBackendEvent e;
    e.Kind = kind;
    e.Pos = {x, y};
    e.Button = 1;
    Backend->Inject(e);
  };
  mouse(TBackendEventKind::MouseDown, 3, 3);  // form coordinates: the margin is 1
  mouse(TBackendEventKind::MouseMove, 15, 3);
  mouse(TBackendEventKind::MouseUp, 15, 3);
  // The press at form (3,3) reaches a at (2,2) because the margin is 1. The move to x 15 lies over
  // b, yet it goes to a as (14,2) because a holds the capture. After the release, the same point
  // goes to b at 15-1-12 = 2.
  mouse(TBackendEventKind::MouseMove, 15, 3);
  Application->ProcessMessages();
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:down@2,2", "a:move@14,2", "a:up@14,2", "b:move@2,2"}));
  EXPECT_FALSE(Backend->MouseCaptured());
}

namespace {
// A stand-in for a text control: it takes text input, with its caret at (3, 1) of its client
// area.
class TTextProbe : public TProbe {
 public:
  using TProbe::TProbe;
  bool WantsTextInput() const override { return true; }
  // Given in the control's client coordinates: one pixel wide and two high.
  TRect CaretRect() const override { return Bounds(3, 1, 1, 2); }
};
}  // namespace

TEST_F(UiTest, TheInputMethodRunsOnlyWhileATextControlHasTheFocusWithItsWindowAtTheCaret) {
  TForm* form = MakeForm(30, 10);
  auto* button = new TProbe(form, nullptr, "button");
  auto* text = new TTextProbe(form, nullptr, "text");
  // The cast gives the initializer list a single element type.
  for (TProbe* c : {button, static_cast<TProbe*>(text)}) {
    c->SetParent(form);
    c->SetTabStop(true);
  }
  button->SetBounds(0, 0, 4, 4);
  text->SetBounds(10, 2, 8, 4);
  form->Show();
  ASSERT_TRUE(button->Focused());
  EXPECT_FALSE(Backend->TextInputActive());

  Backend->InjectKey(vk::Tab, 0);
  Application->ProcessMessages();
  ASSERT_TRUE(text->Focused());
  EXPECT_TRUE(Backend->TextInputActive());
  // The caret mapped out of text's client area: left 10 + 3 = 13, top 2 + 1 = 3.
  EXPECT_EQ(Backend->TextInputRect(), Bounds(13, 3, 1, 2));

  // Tab from the last tab stop wraps back to the button, and the input method must stop.
  Backend->InjectKey(vk::Tab, 0);
  Application->ProcessMessages();
  EXPECT_TRUE(button->Focused());
  EXPECT_FALSE(Backend->TextInputActive());
}

TEST_F(UiTest, ADeletedWindowLeavesItsParentsTabOrderAndTheFocusMovesOn) {
  // Which control goes, and where Tab from the focus that is left lands afterwards.
  enum TVictim { vFocused, vOther, vContainer, vFocusedContainer };
  struct Case {
    const char* name;
    TVictim victim;
    bool showFirst;  // deleted while the form is shown, or before it is
  };
  const Case cases[] = {{"the focused control", vFocused, true},
                        {"a control without the focus", vOther, true},
                        {"a window holding a tab stop", vContainer, true},
                        {"a window holding the focused control", vFocusedContainer, true},
                        {"the active control of a hidden form", vFocused, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFocusForm f = MakeFocusForm(MakeForm(20, 10), nullptr);
    TProbe* inner = nullptr;
    // Puts a tab stop inside Middle, so deleting Middle also takes a focusable descendant.
    if (c.victim == vContainer || c.victim == vFocusedContainer) {
      inner = new TProbe(f.Form, nullptr, "inner");
      inner->SetParent(f.Middle);
      inner->SetTabStop(true);
    }
    f.Form->SetActiveControl(c.victim == vFocusedContainer ? inner : f.First);
    if (c.showFirst) f.Form->Show();
    // vFocused removes First, vOther removes Last, and both container cases remove Middle.
    TWinControl* gone = c.victim == vFocused ? static_cast<TWinControl*>(f.First)
                        : c.victim == vOther ? f.Last
                                             : f.Middle;
    delete gone;
    std::vector<TWinControl*> order;
    f.Form->GetTabOrderList(order);
    EXPECT_EQ(std::count(order.begin(), order.end(), gone), 0);
    if (inner) {
      EXPECT_EQ(std::count(order.begin(), order.end(), inner), 0);
      EXPECT_NE(f.Form->ActiveControl(), inner);
    }
    EXPECT_NE(f.Form->ActiveControl(), gone);
    if (!c.showFirst) f.Form->Show();
    Backend->InjectKey(vk::Tab);
    Application->ProcessMessages();
    // Tab skips the gap: only First or Last is left to take the focus, and with the focus
    // gone altogether Tab starts from the first.
    TProbe* expected = c.victim == vOther || c.victim == vFocusedContainer ? f.First : f.Last;
    EXPECT_TRUE(expected->Focused());
    // Each case builds and deletes its own form, so no state carries over to the next case.
    delete f.Form;
  }
}
