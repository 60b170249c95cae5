#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Control.h"

class TBitmap;
class TCanvas;

// A control with a window of the layer's window tree: its own rectangle on the top-level
// surface, its own invalid area, clipping that keeps its parent inside and its child windows
// out, keyboard focus and a place in its parent's tab order. The window (its handle) is created
// when the form it sits on is shown, or when it joins a form that is already shown.
class TWinControl : public TControl {
  DECLARE_CLASS(TWinControl)
 public:
  static constexpr bool kDefaultTabStop = false;
  static constexpr bool kDefaultDoubleBuffered = false;

  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The children, windowed and windowless, in z-order (the last is on top).
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }
  bool ContainsControl(const TControl* control) const;

  bool HandleAllocated() const { return FHandleAllocated; }
  // Creates the window when the form it belongs to has one; a control not on a shown form
  // stays without a window. A top-level window makes its own (TForm).
  virtual void HandleNeeded();

  // The position among the parent's windowed children that Tab follows, from 0. A value set
  // before the control has a parent is applied when it gets one.
  TTabOrder TabOrder() const;
  void SetTabOrder(TTabOrder v);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool v) { FTabStop = v; }

  // Focus goes to a control that is showing and enabled; SetFocus on one that cannot take it
  // raises EInvalidOperation ("Cannot focus a disabled or invisible window").
  virtual bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  // A text control takes text input while it has the focus: the input method composes only
  // then, with its composition window at the caret (in client coordinates).
  virtual bool WantsTextInput() const { return false; }
  virtual TRect CaretRect() const { return {}; }
  // A text control calls it when its caret rectangle moved, so that the input method's window
  // follows the caret while this control has the focus.
  void CaretMoved();

  // Paint the window's background and windowless children into an off-screen bitmap and copy
  // it to the surface in one step, so nothing shows half drawn.
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool v) { FDoubleBuffered = v; }

  // Every focusable windowed control below this one, in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next (or previous) control after current in tab order that can take the focus, or
  // nullptr; with checkTabStop only tab stops count.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
  // The topmost visible child at a point of the client area, or nullptr.
  TControl* ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const;

  void Invalidate() override;
  void Update() override;
  // Marks part of the window, in window coordinates, to be painted again.
  void InvalidateRect(const TRect& r);
  // The part still to be painted, in window coordinates.
  const TRect& UpdateRect() const { return FUpdateRect; }
  // Marks the whole window painted; the painter calls it as it takes the update area.
  void Validate() { FUpdateRect = {}; }

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void ChangeScale(std::int32_t multiplier, std::int32_t divisor) override;
  void Dispatch(TMessage& message) override;
  void DescribeAccessible(TAccessibleDescription& d) const override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // For the painter: where the client area's (0, 0) lies within the window (a form's border
  // margin), and the off-screen buffer of a double-buffered window.
  virtual TPoint ClientOffset() const { return {0, 0}; }
  // The size of the window itself: the control's size, or a form's window area.
  virtual TSize WindowExtent() const { return {FWidth, FHeight}; }
  TBitmap& PaintBuffer();

 protected:
  virtual void CreateWnd();   // the window exists now; sends WM_CREATE
  virtual void DestroyWnd();  // the window goes; sends WM_DESTROY
  void CreateHandle();
  void DestroyHandle();

  virtual void KeyDown(std::uint16_t& key, TShiftState shift) {}
  virtual void KeyUp(std::uint16_t& key, TShiftState shift) {}
  virtual void KeyPress(char32_t& key) {}
  virtual void DoEnter();
  virtual void DoExit();
  // WM_GETDLGCODE: the DLGC_ flags of the keys this control keeps from the form.
  virtual std::intptr_t DialogCode() const { return 0; }

  virtual void WMEraseBkgnd(TWMEraseBkgnd& m);
  virtual void WMSetFocus(TWMSetFocus& m);
  virtual void WMKillFocus(TWMKillFocus& m);
  virtual void WMKeyDown(TWMKey& m);
  virtual void WMKeyUp(TWMKey& m);
  virtual void WMChar(TWMChar& m);
  virtual void WMCancelMode(TMessage& m) {}
  virtual void CMDialogKey(TCMDialogKey& m);
  virtual void CMTextInput(TCMTextInput& m) {}
  virtual void CMTextEditing(TCMTextInput& m) {}
  void WMMouseDown(TWMMouse& m, TMouseButton button, bool doubleClick) override;

  void VisibleChanged() override;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  // The focus of a window tree is kept by its top-level window, which a form implements; the
  // windows below reach it through these hooks, called on the root of their tree. A root that
  // is not a form keeps no focus. FocusedChild is the window that holds the focus or nullptr;
  // FocusChild moves the focus, with the focus messages, to a window of the tree or to none.
  // ChildWindowRemoved tells that a window leaves the tree, so that neither it nor a window
  // inside it stays the focused or the active one; it sends no messages, since the window is
  // on its way out.
  virtual TWinControl* FocusedChild() const { return nullptr; }
  virtual void FocusChild(TWinControl* control) {}
  virtual void ChildWindowRemoved(TWinControl& window) {}
  virtual void ChildCaretMoved(TWinControl& window) {}

 private:
  TWinControl& RootWindow();
  const TWinControl& RootWindow() const;
  // Marks for painting the part of area (in client coordinates) that the child windows other
  // than except show, and their own child windows: what a window that moves, hides or goes had
  // covered of its siblings shows again, as the parent's own part does.
  void InvalidateChildWindows(const TRect& area, const TControl* except);

  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  TTabOrder FPendingTabOrder = -1;
  bool FHandleAllocated = false;
  bool FTabStop = kDefaultTabStop;
  bool FDoubleBuffered = kDefaultDoubleBuffered;
  TRect FUpdateRect;
  std::unique_ptr<TBitmap> FPaintBuffer;

  // SetParent and the destructor move a control between parents' lists.
  friend class TControl;
};
