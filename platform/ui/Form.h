#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ScrollBarPart.h"
#include "WinControl.h"
#include "backend/Backend.h"

class TCanvas;
class TFormMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poScreenCenter };
PUBLISH_ENUM(TPosition, {"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter})
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
PUBLISH_ENUM(TWindowState, {"wsNormal", wsNormal}, {"wsMinimized", wsMinimized},
             {"wsMaximized", wsMaximized})

// A top-level window. Left and Top are the screen place of the whole window and Width and Height
// its outer size, frame and caption included, so the real window gets the client area plus the
// BorderWidth margin. The frame is the one the window manager reports once the window is shown
// (none when it reports none), and until then the layer's nominal one below.
//
// When the window is smaller than its controls reach (the rightmost and bottommost control
// edges beyond the client area), the form shows scroll bars along its right and bottom edges
// that scroll the client area; a resize never moves or sizes a control itself.
//
// A form with a Menu shows its bar as a strip of the window above the client area: Height
// includes the strip and ClientHeight does not, and the client area, where the controls sit,
// starts below it. The menu's shortcuts and keys come before the focused control's.
//
// The constructor applies the form description of the class when one exists.
class TForm : public TWinControl {
  DECLARE_CLASS(TForm)
 public:
  // The frame every form is measured with: a sizeable border on each side and a caption bar.
  static constexpr std::int32_t kFrameWidth = 4;
  static constexpr std::int32_t kCaptionHeight = 19;
  static constexpr TFrameExtents kNominalFrame{kFrameWidth, kFrameWidth + kCaptionHeight,
                                               kFrameWidth, kFrameWidth};

  static constexpr TColor kDefaultColor = clBtnFace;
  static constexpr std::int32_t kDefaultBorderWidth = 0;
  static constexpr TPosition kDefaultPosition = poDesigned;
  static constexpr TWindowState kDefaultWindowState = wsNormal;
  static constexpr bool kDefaultAutoScroll = true;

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
  // A pop-up form (a drop-down list, a menu) has no frame, cannot be resized and never takes
  // the keyboard, which stays with the form that opened it. Set it before the form is shown.
  bool Popup() const { return FPopup; }
  void SetPopup(bool v);

  std::int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(std::int32_t v);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition v) { FPosition = v; }
  // Minimised, maximised or normal: a shown form asks the window manager at once, a hidden one
  // when it is shown. The form keeps Left, Top, Width and Height of its normal place.
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState v);
  // The resolution and form-font text height the description was made for; loading at another
  // resolution scales the form (see Loaded).
  std::int32_t PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(std::int32_t v) { FPixelsPerInch = v; }
  std::int32_t TextHeight() const { return FTextHeight; }
  void SetTextHeight(std::int32_t v) { FTextHeight = v; }

  // The menu bar the form shows, or nullptr. A menu shows on one form at a time; setting it on
  // another takes it from this one. The client area keeps its size when it was last set by
  // ClientHeight, and otherwise makes room for the bar within the same outer size.
  TFormMenu* Menu() const { return FMenu; }
  void SetMenu(TFormMenu* menu);
  // The menu bar's height as the client area is laid out for it (0 without a bar).
  std::int32_t MenuBarHeight() const { return FMenuBarHeight; }
  // The menu tells the form that its bar changed (items, captions, its height).
  void MenuBarChanged();

  TRect ClientRect() const override;
  // Sizes the form by its client area. That size stays the client's when the window manager's
  // frame replaces the nominal one, until Width or Height is set again.
  void SetClientWidth(std::int32_t v);
  void SetClientHeight(std::int32_t v);
  // The client area's origin in the window: the border margin, less the scroll position.
  TPoint ClientOffset() const override {
    return {FBorderWidth - FScrollPos.X, FMenuBarHeight + FBorderWidth - FScrollPos.Y};
  }
  // The window area that the backend shows: client plus border margin, frame excluded.
  TSize WindowSize() const;
  // The frame round the window: the window manager's once known, else the nominal one.
  const TFrameExtents& Frame() const { return FFrame; }

  // Whether the form shows scroll bars when its controls reach beyond the client area.
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool v);
  // The form's scroll bars, in window coordinates, and how far the client area is scrolled.
  // ClientRect is the part of the client area in view, which starts at the scroll position.
  bool HorzScrollBarVisible() const { return FHorzShown; }
  bool VertScrollBarVisible() const { return FVertShown; }
  const TScrollBarPart& HorzScrollBar() const { return FHorzScrollBar; }
  const TScrollBarPart& VertScrollBar() const { return FVertScrollBar; }
  TPoint ScrollPos() const { return FScrollPos; }
  // Scrolls the client area, clamped to what the scroll bars allow, and repaints it.
  void ScrollTo(TPoint position);
  // Shows or hides the scroll bars for the client area's size and the controls' extent; the
  // form calls it when its size changes or it is shown, and a program that moves controls
  // beyond the client area of a small form calls it too.
  void UpdateScrollBars();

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
  static constexpr std::uint32_t kScrollTimer = 0x7F01;

  // Applies the description of the form's class (and scales it to the screen's resolution).
  // A constructor of a base class cannot see the derived class it builds, so this runs once the
  // form is complete: CreateForm calls it, and so can a derived constructor or a tool that makes
  // a form by class name. It does its work once; later calls return false.
  bool LoadFormDescription();

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void Dispatch(TMessage& message) override;
  void DescribeAccessible(TAccessibleDescription& d) const override;
  // A form makes its own window, on the backend.
  void HandleNeeded() override { CreateWindowHandle(); }

  // Called by the application for the events of this form's window.
  void HandleBackendEvent(const TBackendEvent& event);
  // Paints every window of the form that has something to paint, and presents the union.
  void PaintPending();
  // Gives the focus to the active control, or the first tab stop, as activation does.
  void Activate();
  // Whether the window system gave the form's window the keyboard, and has not taken it back.
  bool HasWindowFocus() const { return FWindowFocus; }
  // The control that has the focus within the form, or nullptr.
  TWinControl* FocusedControl() const { return FFocusedControl; }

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
  // Takes the frame the window manager reports for the shown window and, the first time, places
  // the client area so that the outer rectangle stays the form's; after that, and while the
  // window is in another state than normal, the outer rectangle follows the window's size.
  void AdoptWindowFrame(TWindowState windowState);
  void PaintScrollBars(HDC dc);
  void PaintMenuBar(HDC dc);
  // The pointer on the menu bar, or pressed anywhere while a menu is open: true when the menu
  // took the event.
  bool RouteMenuMouse(const TBackendEvent& event);
  // A press on a scroll bar, and the mouse while one tracks it: true when the bars took it.
  bool RouteScrollBarMouse(const TBackendEvent& event);
  void ScrollBarTimer();
  void RouteKey(const TBackendEvent& event);
  // The window lost the keyboard: what the user held open in it ends (see FormInput.cpp).
  void CancelModes();
  void RouteMouse(const TBackendEvent& event);

  std::int32_t FBorderWidth = kDefaultBorderWidth;
  TPosition FPosition = kDefaultPosition;
  TWindowState FWindowState = kDefaultWindowState;
  TFrameExtents FFrame = kNominalFrame;
  // The window has been placed inside a frame the window manager reported, so that its outer
  // rectangle was the form's; later frames leave the window's size alone.
  bool FWindowFramed = false;
  TScrollBarPart FHorzScrollBar{sbHorizontal};
  TScrollBarPart FVertScrollBar{sbVertical};
  TScrollBarPart* FScrollTracking = nullptr;  // the bar the mouse holds
  bool FAutoScroll = kDefaultAutoScroll;
  bool FKeepClientWidth = false, FKeepClientHeight = false;  // the last size set was the client's
  bool FHorzShown = false, FVertShown = false;
  TPoint FScrollPos;
  std::int32_t FPixelsPerInch = 96;
  std::int32_t FTextHeight = 13;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  bool FWindowFocus = false;
  bool FPopup = false;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;  // the control holding the focus while the form is active
  TBackendWindowId FWindowId = 0;
  bool FDescriptionLoaded = false;
  friend class TFormMenu;
  TFormMenu* FMenu = nullptr;
  std::int32_t FMenuBarHeight = 0;
  std::unique_ptr<TCanvas> FCanvas;
};
