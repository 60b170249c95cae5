#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "WinControl.h"
#include "backend/Backend.h"

class TCanvas;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poScreenCenter };
PUBLISH_ENUM(TPosition, {"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter})

// A top-level window. Left and Top are its place on the screen, and Width and Height include a
// nominal frame and caption (the layer's constants below), so the real window gets the client
// area plus the BorderWidth margin. The constructor applies the form description of the class
// when one exists.
class TForm : public TWinControl {
  DECLARE_CLASS(TForm)
 public:
  // The frame every form is measured with: a sizeable border on each side and a caption bar.
  static constexpr std::int32_t kFrameWidth = 4;
  static constexpr std::int32_t kCaptionHeight = 19;

  static constexpr TColor kDefaultColor = clBtnFace;
  static constexpr std::int32_t kDefaultBorderWidth = 0;
  static constexpr TPosition kDefaultPosition = poDesigned;

  explicit TForm(TComponent* owner);
  ~TForm() override;

  void Show();
  void Hide();
  // Shows the form, lets only it take input and runs the loop until ModalResult is set (or the
  // application ends, which gives mrCancel); hides it again and returns the result.
  TModalResult ShowModal();
  // Asks OnClose what to do; hiding the main form ends the application.
  void Close();
  // Destroys the form once the current message has been handled.
  void Release();

  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }
  bool Modal() const { return FModal; }

  std::int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(std::int32_t v);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  // The resolution and form-font text height the description was made for; loading at another
  // resolution scales the form (see Loaded).
  std::int32_t PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(std::int32_t v) { FPixelsPerInch = v; }
  std::int32_t TextHeight() const { return FTextHeight; }
  void SetTextHeight(std::int32_t v) { FTextHeight = v; }

  TRect ClientRect() const override;
  void SetClientWidth(std::int32_t v);
  void SetClientHeight(std::int32_t v);
  TPoint ClientOffset() const override { return {FBorderWidth, FBorderWidth}; }
  // The window area that the backend shows: client plus border margin, frame excluded.
  TSize WindowSize() const;

  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus to the next (or previous) tab stop, wrapping around.
  void SelectNext(bool goForward);

  TCanvas* Canvas() const { return FCanvas.get(); }
  bool Showing() const override;
  void SetVisible(bool v) override;

  TBackendWindowId WindowId() const { return FWindowId; }

  std::function<void(TObject* sender, TCloseAction& action)> OnClose;
  TNotifyEvent OnPaint;
  TNotifyEvent OnActivate;

  TSize WindowExtent() const override { return WindowSize(); }

  // Applies the description of the form's class (and scales it to the screen's resolution).
  // A constructor of a base class cannot see the derived class it builds, so this runs once the
  // form is complete: CreateForm calls it, and so can a derived constructor or a tool that makes
  // a form by class name. It does its work once; later calls return false.
  bool LoadFormDescription();

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void Dispatch(TMessage& message) override;
  // A form makes its own window, on the backend.
  void HandleNeeded() override { CreateWindowHandle(); }

  // Called by the application for the events of this form's window.
  void HandleBackendEvent(const TBackendEvent& event);
  // Paints every window of the form that has something to paint, and presents the union.
  void PaintPending();
  // Gives the focus to the active control, or the first tab stop, as activation does.
  void Activate();

  // The pure rule a form uses when it is loaded at another resolution: the text height its
  // font gets at screenPpi.
  static std::int32_t ScaledTextHeight(std::int32_t designTextHeight, std::int32_t designPpi,
                                       std::int32_t screenPpi);
  // Applies that rule: scales the font to screenPpi and, when the text height changes, every
  // child's position and size and their own fonts.
  void ScaleToResolution(std::int32_t screenPpi);

 protected:
  virtual void Paint();
  virtual bool CloseQuery() { return true; }
  void WMPaint(TWMPaint& m) override;
  void TextChanged() override;
  void FocusControl(TWinControl* control);
  // The focus bookkeeping of the window tree (see TWinControl).
  TWinControl* FocusedChild() const override { return FFocusedControl; }
  void FocusChild(TWinControl* control) override { FocusControl(control); }
  void ChildWindowRemoved(TWinControl& window) override;
  void ChildCaretMoved(TWinControl& window) override {
    if (&window == FFocusedControl) UpdateTextInput();
  }
  // Starts the input method for a focused text control at its caret, and stops it otherwise.
  void UpdateTextInput();

 private:
  TRect ScreenClientRect() const;
  void CreateWindowHandle();
  void RouteKey(const TBackendEvent& event);
  void RouteMouse(const TBackendEvent& event);

  std::int32_t FBorderWidth = kDefaultBorderWidth;
  TPosition FPosition = kDefaultPosition;
  std::int32_t FPixelsPerInch = 96;
  std::int32_t FTextHeight = 13;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;  // the control holding the focus while the form is active
  TBackendWindowId FWindowId = 0;
  bool FDescriptionLoaded = false;
  std::unique_ptr<TCanvas> FCanvas;
};
