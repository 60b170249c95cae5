/*
 * Answers ATK's component queries for a control's object. Extents start from the screen rectangle
 * in the control's own description and go through AtkExtentsIn, which the item objects also use,
 * into the coordinate frame asked for. Focus is requested through the control, and the layer tells
 * a top-level control from one inside a parent.
 */
#include "a11y/atk/AtkObjects.h"
#include "ui/Control.h"
#include "ui/Form.h"

// Where a control is: its rectangle on the screen, or within its window or its parent.
namespace {

TRect ScreenBounds(const TControl& control) {
  TAccessibleDescription d;
  control.DescribeAccessible(d);
  return d.ScreenBounds;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  TControl* control = ControlOf(ATK_OBJECT(component));
  const TRect r = control ? ScreenBounds(*control) : TRect{};
  const TControl* window = control ? control->GetParentForm() : nullptr;
  // A form measured in window coordinates gets no window origin, so it reports its screen position
  // rather than measuring against itself, which would always give 0,0.
  AtkExtentsIn(r, control ? control->Parent() : nullptr, window != control ? window : nullptr,
               coords, x, y, width, height);
}

gboolean GrabFocus(AtkComponent* component) {
  auto* w = dynamic_cast<TWinControl*>(ControlOf(ATK_OBJECT(component)));
  if (!w || !w->CanFocus()) return FALSE;
  GuardAccessible([w] { w->SetFocus(); });
  // Success is whether the focus actually arrived, not whether SetFocus was called.
  return w->Focused();
}

AtkLayer GetLayer(AtkComponent* component) {
  TControl* control = ControlOf(ATK_OBJECT(component));
  return control && !control->Parent() ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

}  // namespace

void AtkExtentsIn(TRect screen, const TControl* parent, const TControl* window, AtkCoordType coords,
                  gint* x, gint* y, gint* width, gint* height) {
  // Example: ATK_XY_WINDOW with a rectangle at 150,220 and a window at 100,200 gives x 50 and y
  // 20, with the size unchanged. A null origin leaves screen coordinates.
  const TControl* origin = coords == ATK_XY_PARENT ? parent : window;
  if (coords != ATK_XY_SCREEN && origin) {
    const TRect o = ScreenBounds(*origin);
    screen = Bounds(screen.Left - o.Left, screen.Top - o.Top, screen.Width(), screen.Height());
  }
  if (x) *x = screen.Left;
  if (y) *y = screen.Top;
  if (width) *width = screen.Width();
  if (height) *height = screen.Height();
}

void InitComponentInterface(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->grab_focus = GrabFocus;
  iface->get_layer = GetLayer;
}
