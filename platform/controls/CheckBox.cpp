/*
 * Implements the check box. SetState is the single place the state changes: it repaints, tells
 * accessibility listeners and runs the click handler unless the component is loading. Toggle picks
 * the next state, and Click clears both pressed flags before toggling. Mouse and Space input only
 * change the pressed look through SetPressedLook until a release becomes a Click. Paint draws the
 * box, the caption and the focus ring from the state and those flags.
 */
#include "CheckBox.h"

#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/InheritedProps.h"
#include "ui/StyleCaption.h"
#include "ui/StyleFrames.h"

namespace {

// Checked says all but grayed; a grayed box stores its State instead.
std::vector<TPropInfo> StateProps() {
  // Checked and State read the same FState, so only one is stored: Checked for unchecked or
  // checked boxes, and State for grayed ones, which Checked cannot express.
  TPropInfo checked = Prop<&TCheckBox::Checked, &TCheckBox::SetChecked>(
      "Checked", TCheckBox::kDefaultChecked);
  checked.StoredIf = [](const TObject* o) {
    return static_cast<const TCheckBox*>(o)->State() != cbGrayed;
  };
  TPropInfo state =
      Prop<&TCheckBox::State, &TCheckBox::SetState>("State", TCheckBox::kDefaultState);
  state.StoredIf = [](const TObject* o) {
    return static_cast<const TCheckBox*>(o)->State() == cbGrayed;
  };
  return {checked, state};
}

}  // namespace

PUBLISH_CLASS(TCheckBox, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipCaption, ipColor, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::AllowGrayed, &Self::SetAllowGrayed>("AllowGrayed",
                                                                         kDefaultAllowGrayed),
                         StateProps(), EventProp<&Self::OnClick>("OnClick")))

TCheckBox::TCheckBox(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(kDefaultColor);
  FControlStyle = {csCaptureMouse, csClickEvents, csOpaque};
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState v) {
  // Setting the current state does nothing, so no repaint or OnClick follows. Setting cbGrayed
  // works even without AllowGrayed, since only Toggle checks it.
  if (v == FState) return;
  FState = v;
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
  // TCustomControl::Click is named because TCheckBox::Click would toggle again. Skipping it while
  // loading keeps restored properties from firing OnClick.
  if (!ComponentState().Contains(csLoading)) TCustomControl::Click();
}

void TCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    // With AllowGrayed a checked box goes grayed and then unchecked; without it, a checked box
    // goes straight back to unchecked.
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
  }
}

void TCheckBox::Click() {
  // Released before the handler runs, so a handler that raises leaves no box pressed.
  FMousePressed = FSpacePressed = false;
  Toggle();
}

void TCheckBox::Dispatch(TMessage& message) {
  if (message.Msg != CM_DIALOGCHAR) return TCustomControl::Dispatch(message);
  // A box that cannot take the focus, or a character that is not the caption's access key, leaves
  // Result untouched so the character goes on to other controls.
  if (!CanFocus() || !IsAccessKey(Caption(), message.WParam)) return;
  SetFocus();
  Click();
  message.Result = 1;
}

void TCheckBox::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::CheckBox;
  d.States |= asCheckable;
  if (FState == cbChecked) d.States |= asChecked;
  if (FState == cbGrayed) d.States |= asIndeterminate;
}

void TCheckBox::SetPressedLook(bool& flag, bool v) {
  // Repaints only when the flag flips, so repeated mouse moves over the box do not repaint.
  if (flag == v) return;
  flag = v;
  Invalidate();
}

void TCheckBox::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (key != vk::Space) return;
  // Zeroing key marks the Space as used; the toggle waits for its release in KeyUp.
  key = 0;
  SetPressedLook(FSpacePressed, true);
}

void TCheckBox::KeyUp(std::uint16_t& key, TShiftState shift) {
  // A Space release whose press this box did not see does not toggle it.
  if (key != vk::Space || !FSpacePressed) return;
  key = 0;
  Click();
}

void TCheckBox::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, true);
}

void TCheckBox::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  // The box looks pressed only while the pointer that holds it is over it, as a release there
  // is what toggles it.
  if (shift.Contains(ssLeft) && (FMousePressed || ClientRect().Contains({x, y})))
    SetPressedLook(FMousePressed, ClientRect().Contains({x, y}));
}

void TCheckBox::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, false);
}

void TCheckBox::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TCheckBox::DoExit() {
  // Losing the focus while Space is held drops the flag, so the box is not left pressed when the
  // release goes elsewhere.
  FSpacePressed = false;
  Invalidate();
  TCustomControl::DoExit();
}

void TCheckBox::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  const TRect client = ClientRect();
  FillSolid(canvas, client, Color());
  const TStyleState state = !Enabled() ? ssDisabled : Pressed() ? ssPressed : ssNormal;
  const TCheckMark mark = FState == cbChecked ? cmChecked : FState == cbGrayed ? cmGrayed : cmUnchecked;
  // The box is centred vertically: in the default 17-pixel height it sits at (17 - kCheckBoxSize)
  // / 2.
  DrawCheckBox(canvas, {0, (client.Height() - kCheckBoxSize) / 2}, mark, state);
  canvas.SetFont(Font());
  const TSize extent = CaptionExtent(canvas, Caption());
  // The caption starts kCaptionGap (4) pixels right of the box and is centred by its measured
  // height.
  const TPoint at{kCheckBoxSize + kCaptionGap, (client.Height() - extent.cy) / 2};
  DrawCaption(canvas, at, client, Caption(), Enabled());
  // The focus cue rings the caption one pixel out, within the control.
  if (Focused())
    DrawFocusRect(canvas, IntersectRect({at.X - 1, at.Y - 1, at.X + extent.cx + 1, at.Y + extent.cy + 1},
                                        client));
}
