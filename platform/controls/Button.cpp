/*
 * Implements a push button. The mouse and Space drive a pressed look; Enter and Space lead to
 * Click, which hands the button's ModalResult to the parent form before the OnClick handler runs.
 * A Default or Cancel button answers CM_DIALOGKEY for Enter or Escape, and the caption's access
 * key, arriving as CM_DIALOGCHAR, focuses and clicks the button. ShowsDefault decides which button
 * draws the default outline, so every focus change repaints all default buttons on the form.
 */
#include "Button.h"

#include "graphics/Canvas.h"
#include "ui/Form.h"
#include "ui/InheritedProps.h"
#include "ui/StyleButton.h"
#include "ui/StyleCaption.h"

PUBLISH_CLASS(TButton, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipCaption, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::Cancel, &Self::SetCancel>("Cancel", kDefaultCancel),
                         Prop<&Self::Default, &Self::SetDefault>("Default", kDefaultDefault),
                         Prop<&Self::ModalResult, &Self::SetModalResult>("ModalResult",
                                                                         kDefaultModalResult),
                         EventProp<&Self::OnClick>("OnClick")))

namespace {

// Calls visit for every button among the windows below root, at any depth.
template <class TVisit>
void ForEachButton(const TWinControl& root, const TVisit& visit) {
  // Only windowed controls are searched, and a button is visited before its own children.
  for (int i = 0; i < root.ControlCount(); ++i)
    if (auto* window = dynamic_cast<TWinControl*>(root.Controls(i))) {
      if (auto* button = dynamic_cast<TButton*>(window)) visit(*button);
      ForEachButton(*window, visit);
    }
}

}  // namespace

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(clBtnFace);
  FControlStyle = {csCaptureMouse, csClickEvents, csOpaque};
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) {
  if (v == FDefault) return;
  FDefault = v;
  Invalidate();
}

bool TButton::ShowsDefault() const {
  // A focused button always draws the outline. An unfocused one draws it only if it is the default
  // and no other button holds the focus.
  if (Focused()) return true;
  if (!FDefault) return false;
  // While another button has the focus, Enter clicks that one, so the outline that says which
  // button Enter clicks moves to it.
  const TForm* form = GetParentForm();
  const TWinControl* focused = form ? form->ActiveControl() : nullptr;
  return !(focused && focused->Focused() && dynamic_cast<const TButton*>(focused));
}

void TButton::FocusMoved() {
  Invalidate();
  if (const TForm* form = GetParentForm())
    ForEachButton(*form, [this](TButton& b) {
      // Other default buttons are repainted as well, because whether they draw the outline depends
      // on where the focus now is.
      if (b.FDefault && &b != this) b.Invalidate();
    });
}

void TButton::Click() {
  // Released before the handler runs, so a handler that raises leaves no button pressed.
  if (Pressed()) {
    FMousePressed = false;
    FSpacePressed = false;
    Repaint();
  }
  // The form learns its result before the handler runs, as the platform orders it.
  if (FModalResult != mrNone)
    if (TForm* form = GetParentForm()) form->SetModalResult(FModalResult);
  TCustomControl::Click();
}

// Repaints only when the flag actually changes, so a repeated Space down does not repaint again.
void TButton::SetPressedLook(bool& flag, bool v) {
  if (flag == v) return;
  flag = v;
  Repaint();
}

void TButton::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (key == vk::Return) {
    key = 0;
    Click();
  } else if (key == vk::Space) {
    key = 0;
    // Space only shows the press here; the click comes when Space is released in KeyUp, and only
    // if the press began on this button.
    SetPressedLook(FSpacePressed, true);
  }
}

void TButton::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (key == vk::Space && FSpacePressed) {
    key = 0;
    SetPressedLook(FSpacePressed, false);
    Click();
  }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, true);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, false);
}

void TButton::DoEnter() {
  FocusMoved();
  TCustomControl::DoEnter();
}

void TButton::DoExit() {
  // Leaving the button while Space is held drops that press, so the later KeyUp does not click.
  FSpacePressed = false;
  FocusMoved();
  TCustomControl::DoExit();
}

void TButton::CMDialogKey(TCMDialogKey& m) {
  // Enter belongs to a Default button and Escape to a Cancel one. A Result of 1 tells the sender
  // that the key was used.
  const bool mine = (m.CharCode == vk::Return && FDefault) || (m.CharCode == vk::Escape && FCancel);
  if (mine && CanFocus()) {
    Click();
    m.Message.Result = 1;
  }
}

void TButton::Dispatch(TMessage& message) {
  if (message.Msg != CM_DIALOGCHAR) return TCustomControl::Dispatch(message);
  // A dialog char that is not this caption's access key, or arrives while the button cannot take
  // focus, leaves Result untouched.
  if (!CanFocus() || !IsAccessKey(Caption(), message.WParam)) return;
  SetFocus();
  Click();
  message.Result = 1;
}

void TButton::Paint() {
  TButtonLook look;
  look.Pressed = Pressed();
  look.Default = ShowsDefault();
  look.Focused = Focused();
  look.Enabled = Enabled();
  Canvas()->SetFont(Font());
  DrawButton(*Canvas(), ClientRect(), Caption(), look);
}

void TButton::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::PushButton;
  d.States |= asFocusable;
  if (FDefault) d.States |= asDefault;
}
