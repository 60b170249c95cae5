#include "Form.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "AccessibleListener.h"
#include "FormMenu.h"
#include "Application.h"
#include "InheritedProps.h"
#include "PaintBinding.h"
#include "WindowPainter.h"
#include "core/Exceptions.h"
#include "core/FormResources.h"
#include "core/MulDiv.h"
#include "core/StartupTrace.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

PUBLISH_CLASS(
    TForm, TWinControl,
    PROPERTIES(InheritedProps<Self, ipCaption, ipColor, ipFont>(),
               // DoubleBuffered is the form's code's choice, made in its constructor, and so
               // not a stored property: a form written back would otherwise gain a line.
               Prop<&Self::AutoScroll, &Self::SetAutoScroll>("AutoScroll", kDefaultAutoScroll),
               Prop<&Self::Menu, &Self::SetMenu>("Menu"),
               Prop<&Self::BorderWidth, &Self::SetBorderWidth>("BorderWidth", kDefaultBorderWidth),
               Prop<&Self::Position, &Self::SetPosition>("Position", kDefaultPosition),
               Prop<&Self::WindowState, &Self::SetWindowState>("WindowState", kDefaultWindowState),
               Prop<&Self::PixelsPerInch, &Self::SetPixelsPerInch>("PixelsPerInch"),
               Prop<&Self::TextHeight, &Self::SetTextHeight>("TextHeight")))

TForm::TForm(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TCanvas>()) {
  FVisible = false;
  FParentFont = false;
  SetColor(kDefaultColor);
  FControlStyle.Include(csAcceptsControls);
  FHorzScrollBar.OnScroll = [this](std::int32_t x) { ScrollTo({x, FScrollPos.Y}); };
  FVertScrollBar.OnScroll = [this](std::int32_t y) { ScrollTo({FScrollPos.X, y}); };
  SetBounds(0, 0, 320, 240);
  if (Application) Application->RegisterForm(this);
  // Here the form is still only a TForm, so this finds a description only for a class that
  // has none of its own; LoadFormDescription does the real work once the form is complete.
  if (InitInheritedComponent(*this, TForm::ClassInfo())) FDescriptionLoaded = true;
}

TForm::~TForm() {
  FState.Include(csDestroying);
  if (Application) Application->UnregisterForm(this);
  if (FMenu) FMenu->FForm = nullptr;
  if (FWindowId) {
    DestroyHandle();
    CurrentBackend().DestroyWindow(FWindowId);
    FWindowId = 0;
  }
}

bool TForm::LoadFormDescription() {
  if (FDescriptionLoaded) return false;
  FDescriptionLoaded = true;
  if (!InitInheritedComponent(*this, TForm::ClassInfo())) return false;
  ScaleToResolution(CurrentBackend().PixelsPerInch());
  StartupTrace::Step("form loaded");
  return true;
}

TSize TForm::WindowSize() const {
  return {std::max(0, Width() - FFrame.Left - FFrame.Right),
          std::max(0, Height() - FFrame.Top - FFrame.Bottom)};
}

TRect TForm::ClientRect() const {
  const TSize ws = WindowSize();
  const std::int32_t bar = TScrollBarPart::kBreadth;
  const std::int32_t w = std::max(0, ws.cx - 2 * FBorderWidth - (FVertShown ? bar : 0));
  const std::int32_t h =
      std::max(0, ws.cy - FMenuBarHeight - 2 * FBorderWidth - (FHorzShown ? bar : 0));
  return Bounds(FScrollPos.X, FScrollPos.Y, w, h);
}

void TForm::SetClientWidth(std::int32_t v) {
  SetWidth(
      ClampToInt32(std::int64_t{v} + 2 * std::int64_t{FBorderWidth} + FFrame.Left + FFrame.Right));
  FKeepClientWidth = true;
}
void TForm::SetClientHeight(std::int32_t v) {
  SetHeight(ClampToInt32(std::int64_t{v} + FMenuBarHeight + 2 * std::int64_t{FBorderWidth} +
                         FFrame.Top + FFrame.Bottom));
  FKeepClientHeight = true;
}

void TForm::SetWindowState(TWindowState v) {
  if (v == FWindowState) return;
  FWindowState = v;
  if (!Showing()) return;
  CurrentBackend().SetWindowState(FWindowId, v == wsMaximized   ? TBackendWindowState::Maximized
                                             : v == wsMinimized ? TBackendWindowState::Minimized
                                                                : TBackendWindowState::Normal);
}

void TForm::SetMenu(TFormMenu* menu) {
  if (menu == FMenu) return;
  if (FMenu) {
    FMenu->CancelMenu();
    FMenu->FForm = nullptr;
  }
  if (menu && menu->FForm) menu->FForm->SetMenu(nullptr);
  FMenu = menu;
  if (menu) menu->FForm = this;
  MenuBarChanged();
}

void TForm::MenuBarChanged() {
  const std::int32_t height = FMenu ? std::max(0, FMenu->BarHeight()) : 0;
  if (height != FMenuBarHeight) {
    const std::int32_t delta = height - FMenuBarHeight;
    FMenuBarHeight = height;
    // A client size last given as such stays; otherwise the bar takes its room from it.
    if (FKeepClientHeight) {
      SetHeight(ClampToInt32(std::int64_t{Height()} + delta));
      FKeepClientHeight = true;
    }
    UpdateScrollBars();
  }
  if (!FWindowId) return;
  const TSize ws = WindowSize();
  TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
}

void TForm::SetPopup(bool v) {
  if (FWindowId) throw EInvalidOperation("Cannot change a shown window into a pop-up");
  FPopup = v;
  // The size given is the window's own: there is no frame round it.
  FFrame = v ? TFrameExtents{} : kNominalFrame;
}

void TForm::SetBorderWidth(std::int32_t v) {
  // Both sides of the margin together must stay a valid coordinate.
  v = std::clamp(v, 0, std::numeric_limits<std::int32_t>::max() / 2);
  if (v == FBorderWidth) return;
  FBorderWidth = v;
  UpdateScrollBars();
  Invalidate();
}

TRect TForm::ScreenClientRect() const {
  const TSize ws = WindowSize();
  return Bounds(ClampToInt32(std::int64_t{Left()} + FFrame.Left),
                ClampToInt32(std::int64_t{Top()} + FFrame.Top), ws.cx, ws.cy);
}

void TForm::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height) {
  const TSize before = WindowSize();
  if (width != Width()) FKeepClientWidth = false;
  if (height != Height()) FKeepClientHeight = false;
  TWinControl::SetBounds(left, top, width, height);
  if (WindowSize() != before) UpdateScrollBars();
  if (!FWindowId) return;
  CurrentBackend().SetWindowBounds(FWindowId, ScreenClientRect());
  // A new size means a new surface, whose every window must be painted again.
  if (WindowSize() != before) {
    const TSize ws = WindowSize();
    TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
  }
}

bool TForm::Showing() const { return Visible() && FWindowId != 0; }

void TForm::CreateWindowHandle() {
  if (FWindowId) return;
  TBackend& backend = CurrentBackend();
  if (FPosition == poScreenCenter) {
    const TRect screen = backend.ScreenRect();
    SetBounds(screen.Left + (screen.Width() - Width()) / 2,
              screen.Top + (screen.Height() - Height()) / 2, Width(), Height());
  }
  TBackendWindowParams params;
  params.Title = Caption();
  params.ScreenBounds = ScreenClientRect();
  params.Modal = FModal;
  params.Popup = FPopup;
  params.Resizable = !FPopup;
  if (FModal && Application && Application->MainForm() && Application->MainForm() != this)
    params.ModalOwner = Application->MainForm()->WindowId();
  FWindowId = backend.CreateWindow(params);
  if (Application && Application->Icon())
    backend.SetWindowIcon(FWindowId, Application->Icon()->Surface());
  CreateHandle();
}

void TForm::SetVisible(bool v) {
  if (v == Visible()) return;
  if (v) {
    CreateWindowHandle();
    FVisible = true;
    StartupTrace::Step("window created");
    CurrentBackend().ShowWindow(FWindowId, true);
    StartupTrace::Step("window shown");
    CurrentBackend().RaiseWindow(FWindowId);
    // The window shows in its normal state first; the form's own state is asked for after.
    AdoptWindowFrame(wsNormal);
    if (FWindowState != wsNormal)
      CurrentBackend().SetWindowState(FWindowId, FWindowState == wsMaximized
                                                     ? TBackendWindowState::Maximized
                                                     : TBackendWindowState::Minimized);
    UpdateScrollBars();
    const TSize ws = WindowSize();
    TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
    Activate();
    PaintPending();
  } else {
    if (FMenu) FMenu->CancelMenu();
    FVisible = false;
    if (FWindowId) CurrentBackend().ShowWindow(FWindowId, false);
  }
  NotifyAccessible(*this, TAccessibleEventKind::StateChanged);
}

void TForm::AdoptWindowFrame(TWindowState windowState) {
  TFrameExtents frame;
  if (!CurrentBackend().FrameExtents(FWindowId, frame) || frame == FFrame) return;
  const TSize client = WindowSize();
  FFrame = frame;
  const bool framed = frame != TFrameExtents{};
  if (FWindowFramed || windowState != wsNormal) {
    // Once the window sits in the window manager's frame, a new frame is the manager's doing (a
    // maximised window loses its borders under some), and so is the size of a maximised or
    // minimised window: the client area keeps the size the window has, and the outer rectangle
    // follows. Asking for another size here would be refused while the window is maximised, and
    // the window would then be painted at the size asked for, not at the one it has.
    FWindowFramed = FWindowFramed || framed;
    TWinControl::SetBounds(Left(), Top(),
                           ClampToInt32(std::int64_t{client.cx} + frame.Left + frame.Right),
                           ClampToInt32(std::int64_t{client.cy} + frame.Top + frame.Bottom));
    return;
  }
  FWindowFramed = framed;
  // The outer rectangle is what the form says, so the client area takes what the real frame
  // leaves of it; but a size last given as the client's stays the client's, and the outer one
  // grows or shrinks with the frame instead.
  const std::int32_t width =
      FKeepClientWidth ? ClampToInt32(std::int64_t{client.cx} + frame.Left + frame.Right) : Width();
  const std::int32_t height = FKeepClientHeight
                                  ? ClampToInt32(std::int64_t{client.cy} + frame.Top + frame.Bottom)
                                  : Height();
  TWinControl::SetBounds(Left(), Top(), width, height);
  CurrentBackend().SetWindowBounds(FWindowId, ScreenClientRect());
  const TSize ws = WindowSize();
  TWindowPainter::InvalidateFormArea(*this, {0, 0, ws.cx, ws.cy});
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }

TModalResult TForm::ShowModal() {
  if (Visible()) throw EInvalidOperation("Cannot make a visible window modal");
  FModal = true;
  FModalResult = mrNone;
  if (Application) Application->ModalStarted(this);
  // The modal loop is a level of its own, so that a form released while it runs (the modal
  // form itself among them) outlives the loop.
  std::optional<TApplication::TLoopLevel> level;
  if (Application) level.emplace(*Application);
  struct TModalEnd {
    TForm& Form;
    ~TModalEnd() {
      Form.Hide();
      Form.FModal = false;
      if (Application) Application->ModalEnded(&Form);
    }
  } end{*this};
  Show();
  while (FModalResult == mrNone) {
    if (!Application || Application->Terminated()) {
      FModalResult = mrCancel;
      break;
    }
    Application->HandleMessage();
  }
  return FModalResult;
}

void TForm::Close() {
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (FModal) {
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  if (action == caFree)
    Release();
  else if (action == caHide)
    Hide();
}

void TForm::Release() {
  if (Application) Application->ReleaseLater(this);
}

void TForm::SetActiveControl(TWinControl* control) {
  if (Showing() && control)
    control->SetFocus();
  else
    FActiveControl = control;
}

void TForm::FocusControl(TWinControl* control) {
  if (!Showing()) {
    FActiveControl = control;
    return;
  }
  if (control == FFocusedControl) return;
  TWinControl* old = FFocusedControl;
  FFocusedControl = control;
  if (control) FActiveControl = control;
  if (old) old->Perform(WM_KILLFOCUS, reinterpret_cast<std::uintptr_t>(control));
  if (control && FFocusedControl == control)
    control->Perform(WM_SETFOCUS, reinterpret_cast<std::uintptr_t>(old));
  UpdateTextInput();
  if (control && FFocusedControl == control)
    NotifyAccessible(*control, TAccessibleEventKind::FocusGained);
}

void TForm::ChildWindowRemoved(TWinControl& window) {
  if (FFocusedControl && window.ContainsControl(FFocusedControl)) FFocusedControl = nullptr;
  if (FActiveControl && window.ContainsControl(FActiveControl)) FActiveControl = nullptr;
}

void TForm::UpdateTextInput() {
  if (!FWindowId) return;
  TWinControl* focused = FFocusedControl;
  if (!focused || !focused->WantsTextInput()) {
    CurrentBackend().StopTextInput();
    return;
  }
  const TRect caret = focused->CaretRect();
  const TPoint at = focused->ClientToForm({caret.Left, caret.Top});
  CurrentBackend().StartTextInput(FWindowId, caret.Offset(at.X - caret.Left, at.Y - caret.Top));
}

void TForm::SelectNext(bool goForward) {
  if (TWinControl* next = FindNextControl(FFocusedControl, goForward, true)) FocusControl(next);
}

void TForm::Activate() {
  if (!FFocusedControl || !FFocusedControl->CanFocus()) {
    TWinControl* target = FActiveControl && FActiveControl->CanFocus() ? FActiveControl : nullptr;
    if (!target) target = FindNextControl(nullptr, true, true);
    if (target) FocusControl(target);
  }
  if (OnActivate) OnActivate(this);
}

void TForm::PaintPending() { TWindowPainter::PaintTree(*this); }

void TForm::Dispatch(TMessage& m) {
  if (m.Msg == WM_CLOSE) {
    Close();
    return;
  }
  if (m.Msg == WM_TIMER && m.WParam == kScrollTimer) {
    ScrollBarTimer();
    return;
  }
  TWinControl::Dispatch(m);
}

void TForm::WMPaint(TWMPaint& m) {
  {
    TPaintBinding binding(*FCanvas, m.DC);
    if (m.DC) Paint();
  }
  if (m.DC) PaintScrollBars(m.DC);
  if (m.DC) PaintMenuBar(m.DC);
}

void TForm::PaintMenuBar(HDC dc) {
  if (!FMenu || FMenuBarHeight <= 0) return;
  // The bar lies above the client area, so it is drawn in window coordinates.
  const TPoint co = ClientOffset();
  const TDeviceContext window{
      dc->Surface, dc->Origin.Offset(-std::int64_t{co.X}, -std::int64_t{co.Y}), dc->Clip};
  TCanvas canvas;
  TPaintBinding binding(canvas, &window);
  canvas.Font()->Assign(Font());
  FMenu->PaintBar(canvas, {0, 0, WindowSize().cx, FMenuBarHeight});
}

void TForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TForm::TextChanged() {
  if (FWindowId) CurrentBackend().SetWindowTitle(FWindowId, Caption());
}

std::int32_t TForm::ScaledTextHeight(std::int32_t designTextHeight, std::int32_t designPpi,
                                     std::int32_t screenPpi) {
  if (designPpi <= 0 || screenPpi <= 0) return designTextHeight;
  return MulDiv(designTextHeight, screenPpi, designPpi);
}

void TForm::ScaleToResolution(std::int32_t screenPpi) {
  if (screenPpi <= 0 || screenPpi == FPixelsPerInch) return;
  const std::int32_t newHeight = ScaledTextHeight(FTextHeight, FPixelsPerInch, screenPpi);
  Font()->SetPixelsPerInch(screenPpi);
  if (newHeight != FTextHeight && FTextHeight > 0) {
    const std::int32_t cw = ClientWidth(), ch = ClientHeight();
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(newHeight, FTextHeight);
    SetClientWidth(MulDiv(cw, newHeight, FTextHeight));
    SetClientHeight(MulDiv(ch, newHeight, FTextHeight));
  }
  FPixelsPerInch = screenPpi;
  FTextHeight = newHeight;
}

void TForm::DescribeAccessible(TAccessibleDescription& d) const {
  TWinControl::DescribeAccessible(d);
  // A window shown modally is a dialog, and a pop-up (a combo box's list) a plain window.
  d.Role = FPopup   ? TAccessibleRole::Window
           : FModal ? TAccessibleRole::Dialog
                    : TAccessibleRole::Frame;
  d.States &= ~(asFocusable | asFocused);
  // The whole window, frame included, where the window manager put it.
  d.ScreenBounds = Bounds(Left(), Top(), Width(), Height());
}
