#include "a11y/atk/AtkObjects.h"
#include "ui/Control.h"
#include "ui/Form.h"

// Where a control is: its rectangle on the screen, or within its window or its parent.
namespace {

TRect ScreenBounds(TControl& control) {
  TAccessibleDescription d;
  control.DescribeAccessible(d);
  return d.ScreenBounds;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  TControl* control = ControlOf(ATK_OBJECT(component));
  TRect r = control ? ScreenBounds(*control) : TRect{};
  if (control && coords != ATK_XY_SCREEN) {
    TControl* origin = coords == ATK_XY_PARENT ? static_cast<TControl*>(control->Parent())
                                               : control->GetParentForm();
    if (origin && origin != control) {
      const TRect o = ScreenBounds(*origin);
      r = Bounds(r.Left - o.Left, r.Top - o.Top, r.Width(), r.Height());
    }
  }
  if (x) *x = r.Left;
  if (y) *y = r.Top;
  if (width) *width = r.Width();
  if (height) *height = r.Height();
}

gboolean GrabFocus(AtkComponent* component) {
  auto* w = dynamic_cast<TWinControl*>(ControlOf(ATK_OBJECT(component)));
  if (!w || !w->CanFocus()) return FALSE;
  GuardAccessible([w] { w->SetFocus(); });
  return w->Focused();
}

AtkLayer GetLayer(AtkComponent* component) {
  TControl* control = ControlOf(ATK_OBJECT(component));
  return control && !control->Parent() ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

}  // namespace

void InitComponentInterface(AtkComponentIface* iface) {
  iface->get_extents = GetExtents;
  iface->grab_focus = GrabFocus;
  iface->get_layer = GetLayer;
}
