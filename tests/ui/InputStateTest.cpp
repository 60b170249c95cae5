// The shift state a control's handlers get comes with each message: from the backend's event
// through the form to KeyDown, KeyUp and the mouse handlers, with nothing kept on the side.

#include "UiFixture.h"

namespace {

// Letters always come out in the order S, A, C, L, R, M, D, whatever the state. An empty state
// gives an empty string, so such log entries end in a bare space.
std::string Letters(TShiftState s) {
  std::string out;
  const std::pair<TShiftStateItem, char> items[] = {{ssShift, 'S'}, {ssAlt, 'A'},   {ssCtrl, 'C'},
                                                    {ssLeft, 'L'},  {ssRight, 'R'}, {ssMiddle, 'M'},
                                                    {ssDouble, 'D'}};
  for (auto [item, letter] : items)
    if (s.Contains(item)) out += letter;
  return out;
}

// Writes one entry per handler call into a vector the test owns. That vector must outlive every
// message the control receives.
class TInputLog : public TCustomControl {
 public:
  TInputLog(TComponent* owner, std::vector<std::string>* log) : TCustomControl(owner), FLog(log) {
    // The test asserts that this probe holds focus once the form is shown, so the key events reach
    // it.
    SetTabStop(true);
  }

 protected:
  void KeyDown(std::uint16_t& key, TShiftState shift) override { Log("keydown", shift); }
  void KeyUp(std::uint16_t& key, TShiftState shift) override { Log("keyup", shift); }
  void MouseDown(TMouseButton, TShiftState shift, std::int32_t, std::int32_t) override {
    Log("down", shift);
  }
  void MouseMove(TShiftState shift, std::int32_t, std::int32_t) override { Log("move", shift); }
  void MouseUp(TMouseButton, TShiftState shift, std::int32_t, std::int32_t) override {
    Log("up", shift);
  }
  bool DoMouseWheel(TShiftState shift, std::int32_t, TPoint) override {
    Log("wheel", shift);
    return true;
  }

 private:
  void Log(const char* what, TShiftState shift) {
    FLog->push_back(std::string(what) + " " + Letters(shift));
  }
  std::vector<std::string>* FLog;
};

}  // namespace

TEST_F(UiTest, HandlersGetTheShiftStateOfTheirOwnEvent) {
  using K = TBackendEventKind;
  // Turns a shift item into its bit in the backend event's Shift mask, so bit(ssShift) is 1 <<
  // ssShift.
  const auto bit = [](TShiftStateItem i) { return 1u << i; };
  struct Step {
    K Kind;
    // In these rows button 1 shows up as L and button 3 as R, and Clicks of 2 adds D.
    int Button;
    int Clicks;
    std::uint32_t Modifiers;
  };
  struct Row {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<std::string> Log;
    // True when the rows leave a button held, so the backend still holds the mouse capture.
    bool CapturedAfter;
  };
  // Modifiers carry only keys; the mouse letters come from the buttons held. In the drag, the
  // Shift move logs "SL" while button 1 is down, and after the up the next move logs nothing.
  const Row rows[] = {
      {"keys: each with its own modifiers",
       {{K::KeyDown, 0, 1, bit(ssShift) | bit(ssCtrl)},
        {K::KeyUp, 0, 1, bit(ssShift)},
        {K::KeyDown, 0, 1, bit(ssAlt)},
        {K::KeyDown, 0, 1, 0}},
       {"keydown SC", "keyup S", "keydown A", "keydown "},
       false},
      {"a drag: the button held in the moves, gone in the up",
       {{K::MouseDown, 1, 1, 0},
        {K::MouseMove, 0, 1, bit(ssShift)},
        {K::MouseUp, 1, 1, 0},
        {K::MouseMove, 0, 1, 0}},
       {"down L", "move SL", "up ", "move "},
       false},
      {"Alt reaches the mouse handlers too, and a key in a drag has the button",
       {{K::MouseDown, 1, 1, bit(ssAlt)},
        {K::KeyDown, 0, 1, bit(ssAlt)},
        {K::MouseWheel, 0, 1, bit(ssAlt) | bit(ssCtrl)}},
       {"down AL", "keydown AL", "wheel ACL"},
       true},
      {"two buttons: the capture stays until the last is released",
       {{K::MouseDown, 1, 1, 0}, {K::MouseDown, 3, 1, 0}, {K::MouseUp, 1, 1, 0}},
       {"down L", "down LR", "up R"},
       true},
      {"a double click", {{K::MouseDown, 1, 2, 0}}, {"down LD"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    std::vector<std::string> log;
    TForm* form = MakeForm(12, 6);
    auto* probe = new TInputLog(form, &log);
    probe->SetParent(form);
    probe->SetBounds(0, 0, 12, 6);
    form->Show();
    ASSERT_TRUE(probe->Focused());
    // All steps are queued before a single ProcessMessages, so each handler has to see the state
    // of its own event rather than whatever the last event left.
    for (const Step& s : row.Steps) {
      TBackendEvent e;
      e.Kind = s.Kind;
      e.Window = form->WindowId();
      e.Pos = {5, 3};
      e.Key = 'K';
      e.Button = s.Button;
      e.Clicks = s.Clicks;
      e.WheelDelta = 1;
      e.Shift = s.Modifiers;
      Backend->Inject(e);
    }
    Application->ProcessMessages();
    EXPECT_EQ(log, row.Log);
    EXPECT_EQ(Backend->MouseCaptured(), row.CapturedAfter);
    // What a row leaves held must not reach the next one's form.
    for (int button : {1, 2, 3}) {
      TBackendEvent up;
      up.Kind = K::MouseUp;
      up.Button = button;
      up.Window = form->WindowId();
      Backend->Inject(up);
    }
    Application->ProcessMessages();
    EXPECT_FALSE(Backend->MouseCaptured());
    delete form;
  }
}

TEST_F(UiTest, AKeyMessageCarriesItsShiftStateWhenSentDirectly) {
  // A message made by hand, with no backend event behind it, decodes the same way.
  std::vector<std::string> log;
  TForm* form = MakeForm(12, 6);
  auto* probe = new TInputLog(form, &log);
  probe->SetParent(form);
  // KeyToWParam packs the shift state into the message, giving "keydown SC". A bare vk::Tab on
  // keyup carries none, and the MK_ALT and MK_RBUTTON flags decode to "AR".
  probe->Perform(WM_KEYDOWN, KeyToWParam(vk::Tab, {ssShift, ssCtrl}));
  probe->Perform(WM_KEYUP, vk::Tab);
  probe->Perform(WM_MOUSEMOVE, MK_ALT | MK_RBUTTON, PointToLParam(1, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"keydown SC", "keyup ", "move AR"}));
}
