#pragma once

#include "ui/CustomControl.h"

// A push button: a raised face with its caption, a dotted focus cue while it has the focus,
// flat while pressed. A click, Enter, or Space released after being pressed clicks it;
// Default buttons also take Enter and Cancel buttons Escape from anywhere on the form. A click
// with a ModalResult closes a modal form with that result. The black outline marks the button
// that Enter clicks: the focused button, or the Default one while no button has the focus.
class TButton : public TCustomControl {
  DECLARE_CLASS(TButton)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr bool kDefaultDefault = false;
  static constexpr bool kDefaultCancel = false;
  static constexpr TModalResult kDefaultModalResult = mrNone;

  explicit TButton(TComponent* owner);
  void DescribeAccessible(TAccessibleDescription& d) const override;

  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }

  bool Pressed() const { return FMousePressed || FSpacePressed; }
  // Whether the button wears the outline of the one that Enter clicks.
  bool ShowsDefault() const;
  void Click() override;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_BUTTON; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void KeyUp(std::uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void DoEnter() override;
  void DoExit() override;
  void CMDialogKey(TCMDialogKey& m) override;
  // The caption's access key clicks the button: with Alt anywhere on the form, and alone while
  // the focus is on a control that takes no characters.
  void Dispatch(TMessage& message) override;

 private:
  void SetPressedLook(bool& flag, bool v);
  // Repaints this button and the form's Default buttons, whose outline depends on whether a
  // button has the focus.
  void FocusMoved();

  bool FDefault = kDefaultDefault;
  bool FCancel = kDefaultCancel;
  TModalResult FModalResult = kDefaultModalResult;
  bool FMousePressed = false;
  bool FSpacePressed = false;
};
