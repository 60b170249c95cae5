/*
 * Drives TButton through the headless backend. Each test builds a form, shows it, injects keys or
 * mouse events and runs ProcessMessages. The tests check clicks from Enter, Space and the mouse,
 * the default and cancel buttons taking Enter and Escape from another control, and the focus cue
 * drawn only on the focused button.
 */
#include "UiFixture.h"
#include "controls/Button.h"

namespace {
// Keeps the form, button and click count together so the OnClick lambda can count into f by
// reference.
struct TButtonForm {
  TForm* Form;
  TButton* Button;
  TProbe* Other;  // a tab stop that is not a button
  int Clicks = 0;
};
}  // namespace

TEST_F(UiTest, AButtonIsClickedByTheMouseEnterAndSpace) {
  TButtonForm f{MakeForm(40, 20), nullptr, nullptr};
  f.Button = new TButton(f.Form);
  f.Button->SetParent(f.Form);
  f.Button->SetBounds(2, 2, 30, 14);
  f.Button->OnClick = TNotifyEvent([&](TObject*) { ++f.Clicks; });
  f.Form->Show();
  // The button is the form's only control; this checks it holds the focus, where the injected
  // Enter and Space go.
  ASSERT_TRUE(f.Button->Focused());

  Backend->InjectKey(vk::Return);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 1);

  TBackendEvent down;
  down.Kind = TBackendEventKind::KeyDown;
  down.Key = vk::Space;
  Backend->Inject(down);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 1) << "Space clicks when it is released";
  // Between KeyDown and KeyUp of Space the button stays pressed, with no click yet.
  EXPECT_TRUE(f.Button->Pressed());
  TBackendEvent up = down;
  up.Kind = TBackendEventKind::KeyUp;
  Backend->Inject(up);
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 2);
  EXPECT_FALSE(f.Button->Pressed());

  // (10, 8) lies inside the button's 2..32 by 2..16 area.
  Backend->InjectClick({10, 8});
  Application->ProcessMessages();
  EXPECT_EQ(f.Clicks, 3);

  // Pressed inside, released outside: no click.
  TBackendEvent m;
  m.Button = 1;
  m.Kind = TBackendEventKind::MouseDown;
  m.Pos = {10, 8};
  Backend->Inject(m);
  m.Kind = TBackendEventKind::MouseUp;
  // (38, 18) is outside the button but still inside the 40 x 20 form, so the release lands on the
  // form.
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
  // With a control that is not a button focused, Enter and Escape can only reach ok and cancel
  // through their Default and Cancel flags.
  ASSERT_TRUE(other->Focused());
  Backend->InjectKey(vk::Return);
  Application->ProcessMessages();
  // The default button's ModalResult is put on the form.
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
  EXPECT_EQ(Pixel(form, 25 + 4, 4), Px(clBtnFace));
  // Tab moves the focus to the second button, so the black corner moves with it.
  Backend->InjectKey(vk::Tab);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 4, 4), Px(clBtnFace));
  EXPECT_EQ(Pixel(form, 25 + 4, 4), 0x000000u);
}
