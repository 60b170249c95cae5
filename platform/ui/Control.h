#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Accessible.h"
#include "ControlTypes.h"
#include "Messages.h"
#include "core/Component.h"
#include "core/Event.h"
#include "graphics/Color.h"
#include "graphics/Font.h"

class TWinControl;
class TForm;
class TDestroyWatch;

// The base of everything that shows on a form: a rectangle within its parent's client area,
// with visibility, colour, font and mouse handling. Messages reach a control through its
// virtual Dispatch, which decodes each one once into a typed handler.
class TControl : public TComponent {
  DECLARE_CLASS(TControl)
 public:
  // The storage defaults of the properties that controls publish, and where the fields start.
  // A class that starts elsewhere declares its own constant of the same name, which its
  // constructor sets and its table reads (see InheritedProps.h).
  static constexpr bool kDefaultVisible = true;
  static constexpr bool kDefaultEnabled = true;
  static constexpr bool kDefaultParentFont = true;
  static constexpr TColor kDefaultColor = clWindow;
  static constexpr TCursor kDefaultCursor = crDefault;
  static constexpr THelpType kDefaultHelpType = htContext;
  static constexpr std::int32_t kDefaultHelpContext = 0;

  explicit TControl(TComponent* owner);
  ~TControl() override;

  std::int32_t Left() const { return FLeft; }
  std::int32_t Top() const { return FTop; }
  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  void SetLeft(std::int32_t v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(std::int32_t v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(std::int32_t v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(std::int32_t v) { SetBounds(FLeft, FTop, FWidth, v); }
  // Negative sizes count as 0.
  virtual void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  // (0, 0, ClientWidth, ClientHeight): the whole control unless it has a frame of its own.
  virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
  std::int32_t ClientWidth() const { return ClientRect().Width(); }
  std::int32_t ClientHeight() const { return ClientRect().Height(); }

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  // The top-level form this control sits on (itself for a form), or nullptr.
  TForm* GetParentForm() const;

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool v);
  // Visible, and so are all its parents up to a form whose window is shown.
  virtual bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool v);

  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  // The control's own font object; changing one of its attributes clears ParentFont.
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* font) { FFont->Assign(font); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool v);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor v) { FCursor = v; }
  const std::string& Hint() const { return FHint; }
  // A control with no caption or label is known to a reader by its hint.
  void SetHint(const std::string& v);
  THelpType HelpType() const { return FHelpType; }
  void SetHelpType(THelpType v) { FHelpType = v; }
  const std::string& HelpKeyword() const { return FHelpKeyword; }
  void SetHelpKeyword(const std::string& v) { FHelpKeyword = v; }
  std::int32_t HelpContext() const { return FHelpContext; }
  void SetHelpContext(std::int32_t v) { FHelpContext = v; }

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle v) { FControlStyle = v; }

  TNotifyEvent OnClick;

  // Painting. Invalidate marks the control's whole area to be painted when the loop is next
  // idle; Update paints what is marked at once; Repaint and Refresh do both, so that when they
  // return the pixels are on the window's surface and presented. None of them does anything
  // while the control is not showing.
  virtual void Invalidate();
  // Puts the control last among its parent's children, on top of its siblings.
  void BringToFront();
  virtual void Update();
  virtual void Repaint();
  virtual void Refresh() { Repaint(); }

  virtual void Dispatch(TMessage& message);
  std::intptr_t Perform(std::uint32_t msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

  // Geometry within the top-level form's window surface (which includes the form's border
  // margin): where a point of this control's client area lands, and the control's rectangle.
  TPoint ClientToForm(TPoint p) const;
  TRect FormRect() const;
  TPoint ClientToScreen(TPoint p) const;

  // The form reader nests controls in their parent window.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // Scaling of a form loaded at another resolution: positions, sizes and a font of its own
  // scale by multiplier / divisor.
  virtual void ChangeScale(std::int32_t multiplier, std::int32_t divisor);

  // Sent by the parent when its font changes; a control with ParentFont takes the new font.
  void ParentFontChanged();

  // Accessibility (ui/Accessible.h): what the control is and shows, for assistive technology.
  // A control adds its part beside its paint and input; the base fills in the name (the
  // caption, or that of the label naming the control), the hint and the common states.
  virtual void DescribeAccessible(TAccessibleDescription& d) const;
  // False for a control without a value (a text).
  virtual bool AccessibleValue(TAccessibleValue& v) const { return false; }
  // A value set from outside, as a user's change of it: false when the control takes none.
  virtual bool SetAccessibleValue(double v) { return false; }
  virtual bool AccessibleText(TAccessibleText& t) const { return false; }
  // The control a label names, or nullptr.
  virtual TControl* AccessibleLabelFor() const { return nullptr; }
  // The parts that a reader sees as children after the controls this one holds (a list's rows).
  virtual int AccessibleItemCount() const { return 0; }
  virtual bool AccessibleItem(int index, TAccessibleItem& item) const { return false; }
  // Whether one of its children (its controls, then its items) at a time is the selected one;
  // and a child selected from outside, as a user selects it: false when it cannot be.
  virtual bool AccessibleSelectsChildren() const { return false; }
  virtual bool SelectAccessibleChild(int index) { return false; }

 protected:
  virtual void Click();
  virtual void DblClick() {}
  virtual void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {}
  virtual void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {}
  virtual void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {}
  // Returns whether the control used the wheel.
  virtual bool DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) {
    return false;
  }
  virtual void Resize() {}
  virtual void FontChanged() { Invalidate(); }
  virtual void TextChanged() { Invalidate(); }
  virtual void ColorChanged() { Invalidate(); }
  virtual void EnabledChanged() { Invalidate(); }
  virtual void VisibleChanged();

  // Typed handlers, one per message.
  virtual void WMMouseDown(TWMMouse& m, TMouseButton button, bool doubleClick);
  virtual void WMMouseUp(TWMMouse& m, TMouseButton button);
  virtual void WMMouseMove(TWMMouse& m);
  virtual void WMMouseWheel(TWMMouseWheel& m);
  virtual void WMPaint(TWMPaint& m) {}
  virtual void WMSize(TWMSize& m) { Resize(); }
  virtual void WMTimer(TWMTimer& m) {}
  virtual void DefaultHandler(TMessage& m) {}

  // The parent's rectangle where the control was, to be painted again when it moves or goes.
  void InvalidateParentArea(const TRect& area);

  std::int32_t FLeft = 0;
  std::int32_t FTop = 0;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
  // A form starts hidden and with a font of its own, without the notifications of the setters.
  bool FVisible = kDefaultVisible;
  bool FParentFont = kDefaultParentFont;

 private:
  void FontObjectChanged();

  TWinControl* FParent = nullptr;
  bool FEnabled = kDefaultEnabled;
  bool FAdoptingFont = false;  // the parent's font is being copied in; ParentFont stays on
  bool FClicking = false;      // a left press inside the control that a release turns into a click
  TColor FColor = kDefaultColor;
  std::unique_ptr<TFont> FFont;
  std::string FCaption;
  TCursor FCursor = kDefaultCursor;
  std::string FHint;
  THelpType FHelpType = kDefaultHelpType;
  std::string FHelpKeyword;
  std::int32_t FHelpContext = kDefaultHelpContext;
  TDestroyWatch* FWatches = nullptr;  // the watches on this control, the newest first

  // A parent links and unlinks its children.
  friend class TWinControl;
  friend class TDestroyWatch;
};
