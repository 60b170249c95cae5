/*
 * Tests how a TButton turns input into clicks. Each test builds a form with MakeForm, adds buttons
 * and TProbe tab stops, and injects mouse or key events. ProcessMessages is run after the
 * injections so they are delivered before click counts, modal results or presented pixels are
 * checked. The cases cover Enter and Space on the focused button, a mouse press released outside,
 * Default and Cancel buttons answering Enter and Escape from another control, and the focus cue
 * and Default outline seen as pixels. They also cover handlers that delete their own control or
 * form in the middle of an event.
 */
#include "UiFixture.h"
#include "controls/Button.h"

namespace {
// Keeps the form, its button and the click count together, so the click lambda captures one object
// by reference.
struct TButtonForm {
  TForm* Form;
  TButton* Button;
  TProbe* Other;  // a tab stop that is not a button
  int Clicks = 0;
};
}  // namespace

TEST_F(UiTest, AButtonIsClickedByTheMouseEnterAndSpace) {
  // The button and Other start null, and the button is made next.
  TButtonForm f{MakeForm(40, 20), nullptr, nullptr};
  f.Button = new TButton(f.Form);
  f.Button->SetParent(f.Form);
  f.Button->SetBounds(2, 2, 30, 14);
  f.Button->OnClick = TNotifyEvent([&](TObject*) { ++f.Clicks; });
  f.Form->Show();
  // The button is the form's only control, and it must have the focus for Return and Space to
  // reach it.
  ASSERT_TRUE(f.Button->Focused());

  // Return on the focused button clicks it once.
  Backend->InjectKey(vk::Return);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 1);

  // Down and up are injected separately so the state between them can be seen: the button is
  // pressed but not yet clicked.
  TBackendEvent down;
  down.Kind = TBackendEventKind::KeyDown;
  down.Key = vk::Space;
  Backend->Inject(down);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 1) << "Space clicks when it is released";
  EXPECT_TRUE(f.Button->Pressed());
  TBackendEvent up = down;
  up.Kind = TBackendEventKind::KeyUp;
  Backend->Inject(up);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 2);
  EXPECT_FALSE(f.Button->Pressed());

  // (10, 8) lies inside the button's bounds of x 2 to 32 and y 2 to 16, so this full click is the
  // third.
  Backend->InjectClick({10, 8});
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 3);

  // Pressed inside, released outside: no click.
  TBackendEvent m;
  // Both halves use button 1. Only Kind and Pos change between the press and the release.
  m.Button = 1;
  m.Kind = TBackendEventKind::MouseDown;
  m.Pos = {10, 8};
  Backend->Inject(m);
  m.Kind = TBackendEventKind::MouseUp;
  // (38, 18) is inside the 40 by 20 form but outside the button, so releasing there gives no
  // click.
  m.Pos = {38, 18};
  Backend->Inject(m);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 3);
}

TEST_F(UiTest, DefaultAndCancelButtonsTakeEnterAndEscapeFromAnotherControl) {
  TForm* form = MakeForm(60, 20);
  auto* other = new TProbe(form, nullptr, "other");
  other->SetParent(form);
  other->SetTabStop(true);
  other->SetBounds(0, 0, 5, 5);
  auto* ok = new TButton(form);
  ok->SetParent(form);
  ok->SetBounds(10, 0, 20, 10);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(form);
  cancel->SetParent(form);
  cancel->SetBounds(35, 0, 20, 10);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  form->Show();
  // other was created first and holds the focus. Enter and Escape must therefore reach the buttons
  // through their Default and Cancel roles.
  ASSERT_TRUE(other->Focused());
  Backend->InjectKey(vk::Return);
  Application->ProcessMessages();
  // The Default button's ModalResult reaches the form. Escape then replaces it with the Cancel
  // button's mrCancel.
  EXPECT_EQ(form->ModalResult(), mrOk);
  Backend->InjectKey(vk::Escape);
  Application->ProcessMessages();
  EXPECT_EQ(form->ModalResult(), mrCancel);
}

TEST_F(UiTest, TheFocusCueShowsOnlyWhileTheButtonHasTheFocus) {
  TForm* form = MakeForm(50, 20);
  auto* first = new TButton(form);
  first->SetParent(form);
  first->SetBounds(0, 0, 20, 12);
  auto* second = new TButton(form);
  second->SetParent(form);
  second->SetBounds(25, 0, 20, 12);
  form->Show();
  Application->ProcessMessages();
  // The cue's corner is at (4, 4) of the button; the face there is the button colour.
  EXPECT_EQ(Pixel(form, 4, 4), 0x000000u);
  // The second button starts at x 25, so its cue corner is at (29, 4). That pixel stays the face
  // colour until Tab moves the focus there.
  EXPECT_EQ(Pixel(form, 25 + 4, 4), Px(clBtnFace));
  Backend->InjectKey(vk::Tab);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 4, 4), Px(clBtnFace));
  EXPECT_EQ(Pixel(form, 25 + 4, 4), 0x000000u);
}

TEST_F(UiTest, TheOutlineMarksTheButtonThatEnterClicks) {
  // A Default button, a plain one and a tab stop that is not a button; the outline is the
  // black ring at each button's corner, where a button without it shows its white edge.
  TForm* form = MakeForm(60, 14);
  auto* ok = new TButton(form);
  ok->SetParent(form);
  ok->SetBounds(0, 0, 20, 12);
  ok->SetDefault(true);
  int okClicks = 0;
  ok->OnClick = TNotifyEvent([&](TObject*) { ++okClicks; });
  auto* plain = new TButton(form);
  plain->SetParent(form);
  plain->SetBounds(25, 0, 20, 12);
  int plainClicks = 0;
  plain->OnClick = TNotifyEvent([&](TObject*) { ++plainClicks; });
  auto* other = new TProbe(form, nullptr, "other");
  other->SetParent(form);
  other->SetBounds(50, 0, 5, 5);
  other->SetTabStop(true);
  form->SetActiveControl(other);
  form->Show();
  struct Step {
    const char* name;
    TWinControl* focus;
    bool okOutlined, plainOutlined;
    int okClicks, plainClicks;  // after Enter
  };
  // The click counts add up across steps. Enter clicks the focused button when one has the focus,
  // and otherwise clicks the Default button.
  const Step steps[] = {
      {"another control focused: the Default button", other, true, false, 1, 0},
      {"the plain button focused: it alone", plain, false, true, 1, 1},
      {"back to the other control: the Default button again", other, true, false, 2, 1},
      {"the Default button focused", ok, true, false, 3, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.focus->SetFocus();
    Application->ProcessMessages();
    // (0, 0) and (25, 0) are the two buttons' top-left corners. An outlined button shows the
    // window frame colour there, and any other button shows its highlight edge.
    EXPECT_EQ(Pixel(form, 0, 0), Px(s.okOutlined ? clWindowFrame : clBtnHighlight));
    EXPECT_EQ(Pixel(form, 25, 0), Px(s.plainOutlined ? clWindowFrame : clBtnHighlight));
    EXPECT_EQ(ok->ShowsDefault(), s.okOutlined);
    Backend->InjectKey(vk::Return);
    Application->ProcessMessages();
    EXPECT_EQ(okClicks, s.okClicks);
    EXPECT_EQ(plainClicks, s.plainClicks);
  }
}

namespace {
// A control whose double click runs a handler, and whose press handler touches its own state
// afterwards, as any real press handler does.
class TDoubleClickProbe : public TCustomControl {
 public:
  // Sets csDoubleClicks, so a press marked Clicks = 2 reaches DblClick.
  explicit TDoubleClickProbe(TComponent* owner) : TCustomControl(owner) {
    FControlStyle.Include(csDoubleClicks);
  }
  std::function<void()> OnDoubleClick;
  int Downs = 0;

 protected:
  // Runs the handler, which may delete this control or its form. The method touches nothing of the
  // object afterwards.
  void DblClick() override { OnDoubleClick(); }
  void MouseDown(TMouseButton, TShiftState, std::int32_t, std::int32_t) override { ++Downs; }
};
}  // namespace

TEST_F(UiTest, AHandlerMayDestroyItsControlOrItsForm) {
  enum TGesture { gClick, gDoubleClick, gEnter, gEscape };
  struct Case {
    const char* name;
    TGesture gesture;
    bool formGoes;  // the handler deletes the whole form, else only its control
  };
  const Case cases[] = {
      {"a click deletes the button", gClick, false},
      {"a click deletes the form", gClick, true},
      {"a double click deletes the control", gDoubleClick, false},
      {"a double click deletes the form", gDoubleClick, true},
      {"Enter on the focused button deletes the form", gEnter, true},
      {"Escape for the Cancel button deletes the form", gEscape, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = MakeForm(40, 20);
    auto* other = new TProbe(form, nullptr, "other");
    other->SetParent(form);
    other->SetBounds(34, 0, 4, 4);
    other->SetTabStop(true);
    TControl* control = nullptr;
    int handled = 0;
    // Deletes either the whole form or only the control, as the case says, and counts each run, so
    // a second delivery would show up as 2.
    auto handler = [&, form] {
      ++handled;
      if (c.formGoes)
        delete form;
      else
        delete control;
    };
    if (c.gesture == gDoubleClick) {
      auto* probe = new TDoubleClickProbe(form);
      probe->OnDoubleClick = handler;
      control = probe;
    } else {
      auto* button = new TButton(form);
      // Every button is a Cancel button, so Escape clicks it even while other has the focus.
      button->SetCancel(true);
      button->OnClick = TNotifyEvent([handler](TObject*) { handler(); });
      control = button;
    }
    control->SetParent(form);
    control->SetBounds(2, 2, 30, 14);
    // For Escape the focus goes to other, so the button is reached only through its Cancel role.
    // Every other gesture focuses the control itself.
    form->SetActiveControl(c.gesture == gEscape ? static_cast<TWinControl*>(other)
                                                : static_cast<TWinControl*>(control));
    form->Show();
    // Read before any input, because the form may be deleted by the time the events are checked.
    const TBackendWindowId window = form->WindowId();

    TBackendEvent e;
    e.Window = window;
    e.Pos = {10, 8};
    e.Button = 1;
    switch (c.gesture) {
      case gClick:
        Backend->InjectClick(e.Pos, window);
        break;
      case gDoubleClick:
        // A first click, then a press and release marked Clicks = 2, which is what makes the
        // second press a double click.
        Backend->InjectClick(e.Pos, window);
        e.Clicks = 2;
        e.Kind = TBackendEventKind::MouseDown;
        Backend->Inject(e);
        e.Kind = TBackendEventKind::MouseUp;
        Backend->Inject(e);
        break;
      case gEnter:
        Backend->InjectKey(vk::Return, 0, window);
        break;
      case gEscape:
        Backend->InjectKey(vk::Escape, 0, window);
        break;
    }
    Application->ProcessMessages();
    EXPECT_EQ(handled, 1);
    const auto& forms = Application->Forms();
    // Looks the form up in Application->Forms() to learn whether the handler deleted it, without
    // touching a pointer that may be freed.
    const bool formLeft = std::find(forms.begin(), forms.end(), form) != forms.end();
    EXPECT_EQ(formLeft, !c.formGoes);
    // No mouse capture may still be held once the handler has deleted its control or form.
    EXPECT_FALSE(Backend->MouseCaptured());
    if (formLeft) {
      // After the control was deleted only other remains, and the test then frees the form itself.
      EXPECT_EQ(form->ControlCount(), 1);
      delete form;
    }
  }
}
