/*
 * Implements the ATK value interface for an accessible object by asking the control behind it,
 * through ControlOf, for a fresh TAccessibleValue on every call, so nothing is cached between
 * calls. The newer calls (value with text, range, increment) and the older GValue calls read the
 * same snapshot. When the object has no control, or the control reports no value, the getters give
 * 0 or null. Every write goes through Set, which checks Settable and then makes the change inside
 * GuardAccessible.
 */
#include "a11y/atk/AtkObjects.h"
#include "ui/Control.h"

// A control's value: the range, the current value with the text the control shows, the step,
// and a new value from the reader where the control takes one.
namespace {

// False when the object has no control or the control reports no value; each caller then falls
// back to 0 or null.
bool ValueOf(AtkValue* object, TAccessibleValue& v) {
  TControl* control = ControlOf(ATK_OBJECT(object));
  return control && control->AccessibleValue(v);
}

void GetValueAndText(AtkValue* object, gdouble* value, gchar** text) {
  TAccessibleValue v;
  const bool has = ValueOf(object, v);
  if (value) *value = has ? v.Current : 0;
  // An empty text gives null rather than an empty string. A non-empty one is a new g_strdup copy,
  // which the caller must free.
  if (text) *text = has && !v.Text.empty() ? g_strdup(v.Text.c_str()) : nullptr;
}

AtkRange* GetRange(AtkValue* object) {
  TAccessibleValue v;
  return ValueOf(object, v) ? atk_range_new(v.Minimum, v.Maximum, nullptr) : nullptr;
}

gdouble GetIncrement(AtkValue* object) {
  TAccessibleValue v;
  return ValueOf(object, v) ? v.Step : 0;
}

bool Set(AtkValue* object, double value) {
  TControl* control = ControlOf(ATK_OBJECT(object));
  TAccessibleValue v;
  // Settable is checked again on every write, so a value the control reports as read-only is
  // refused before the control is asked to change it.
  if (!control || !control->AccessibleValue(v) || !v.Settable) return false;
  bool done = false;
  GuardAccessible([&] { done = control->SetAccessibleValue(value); });
  return done;
}

// set_value returns nothing, so a refused value is dropped without any sign.
void SetValue(AtkValue* object, const gdouble value) { Set(object, value); }

// The older form of the same, which readers and the bridge still use.
void Double(GValue* out, double v) {
  g_value_init(out, G_TYPE_DOUBLE);
  g_value_set_double(out, v);
}
void GetCurrentValue(AtkValue* object, GValue* out) {
  TAccessibleValue v;
  Double(out, ValueOf(object, v) ? v.Current : 0);
}
void GetMaximumValue(AtkValue* object, GValue* out) {
  TAccessibleValue v;
  Double(out, ValueOf(object, v) ? v.Maximum : 0);
}
void GetMinimumValue(AtkValue* object, GValue* out) {
  TAccessibleValue v;
  Double(out, ValueOf(object, v) ? v.Minimum : 0);
}
void GetMinimumIncrement(AtkValue* object, GValue* out) { Double(out, GetIncrement(object)); }
gboolean SetCurrentValue(AtkValue* object, const GValue* value) {
  // Any type that GLib can transform to double is accepted, so an int 5 arrives as 5.0. Any other
  // type gives FALSE, and the control is never touched.
  if (!G_VALUE_HOLDS(value, G_TYPE_DOUBLE) && !g_value_type_transformable(G_VALUE_TYPE(value), G_TYPE_DOUBLE))
    return FALSE;
  GValue d = G_VALUE_INIT;
  g_value_init(&d, G_TYPE_DOUBLE);
  g_value_transform(value, &d);
  const bool done = Set(object, g_value_get_double(&d));
  // Releases the temporary GValue whether or not the control took the value.
  g_value_unset(&d);
  return done;
}

}  // namespace

void InitValueInterface(AtkValueIface* iface) {
  iface->get_value_and_text = GetValueAndText;
  iface->get_range = GetRange;
  iface->get_increment = GetIncrement;
  iface->set_value = SetValue;
  iface->get_current_value = GetCurrentValue;
  iface->get_maximum_value = GetMaximumValue;
  iface->get_minimum_value = GetMinimumValue;
  iface->get_minimum_increment = GetMinimumIncrement;
  iface->set_current_value = SetCurrentValue;
}
