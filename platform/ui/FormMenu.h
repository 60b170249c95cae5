#pragma once

#include <cstdint>

#include "ControlTypes.h"
#include "Messages.h"
#include "core/Component.h"

class TCanvas;
class TForm;

// What a form asks of the menu bar it shows (its Menu). The bar is a strip of the window above
// the client area, outside it as the frame is: a form's Height includes it and its ClientHeight
// does not, and control coordinates start below it. The window layer knows only this contract;
// the controls library's main menu fills it in.
class TFormMenu : public TComponent {
  DECLARE_CLASS(TFormMenu)
 public:
  explicit TFormMenu(TComponent* owner) : TComponent(owner) {}
  ~TFormMenu() override;

  // The form showing this menu, or nullptr.
  TForm* Form() const { return FForm; }

  // The bar's height in the form's font; 0 hides the bar.
  virtual std::int32_t BarHeight() const = 0;
  // Paints the bar into r (window coordinates of the form).
  virtual void PaintBar(TCanvas& canvas, const TRect& r) = 0;
  // A press or movement of the pointer on the bar, in bar coordinates.
  virtual void BarMouseDown(TPoint p) = 0;
  virtual void BarMouseMove(TPoint p) = 0;
  // A key the form's window received, offered before the focused control sees it: true when
  // the menu took it (a shortcut, a key that enters the bar, any key while a menu is open).
  virtual bool FormKeyDown(std::uint16_t key, TShiftState shift) = 0;
  virtual bool FormKeyUp(std::uint16_t key, TShiftState shift) = 0;
  // Whether a menu of the bar is open or the bar has the keyboard.
  virtual bool Tracking() const = 0;
  // Closes whatever of the menu is open: the pointer was pressed elsewhere.
  virtual void CancelMenu() = 0;

 protected:
  // Asks the form to paint the bar again and to lay out its client area for a new height.
  void BarChanged();

 private:
  friend class TForm;
  TForm* FForm = nullptr;
};
