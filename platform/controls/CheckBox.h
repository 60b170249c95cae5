#pragma once

#include "ui/CustomControl.h"
#include "ui/StyleCheck.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
PUBLISH_ENUM(TCheckBoxState, {"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked},
             {"cbGrayed", cbGrayed})

// A check box: the box and its caption, whose & marks the access key. A click, Space released
// after being pressed, or Alt with the access key toggles it: unchecked, checked, and with
// AllowGrayed grayed (neither, as for a setting that differs across a selection) before
// unchecked again. Every change of the state, by the user or by code, runs OnClick.
class TCheckBox : public TCustomControl {
  DECLARE_CLASS(TCheckBox)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TColor kDefaultColor = clBtnFace;
  static constexpr bool kDefaultAllowGrayed = false;
  static constexpr bool kDefaultChecked = false;
  static constexpr TCheckBoxState kDefaultState = cbUnchecked;
  // The gap between the box and the caption.
  static constexpr std::int32_t kCaptionGap = 4;

  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState v);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool v) { FAllowGrayed = v; }

  bool Pressed() const { return FMousePressed || FSpacePressed; }
  // The next state in the order a click goes through.
  void Toggle();
  void Click() override;
  void Dispatch(TMessage& message) override;
  void DescribeAccessible(TAccessibleDescription& d) const override;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_BUTTON; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyUp(std::uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void SetPressedLook(bool& flag, bool v);

  TCheckBoxState FState = kDefaultState;
  bool FAllowGrayed = kDefaultAllowGrayed;
  bool FMousePressed = false;
  bool FSpacePressed = false;
};
