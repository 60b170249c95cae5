#pragma once

// The ATK objects of the provider: one per control, made when the bridge first asks for it and
// dropped when the control goes, and the application's root whose children are the forms shown.
// They read a control only through its accessibility description (ui/Accessible.h).

#include <atk/atk.h>

#include <cstdint>
#include <string>

#include "ui/Accessible.h"

class TControl;

// What an object keeps beside its control: the strings it handed out (ATK's getters return
// borrowed strings) and the text and caret last announced, to tell what a change did.
struct TAtkControlData {
  TControl* Control = nullptr;  // nullptr once the control is gone
  std::string Name;
  std::string Description;
  std::string Text;
  std::int64_t Caret = 0;
  std::int64_t SelectionStart = 0;
  std::int64_t SelectionEnd = 0;
  TAccessibleStates States = 0;  // as last announced, focus aside (it has its own events)
};

// A control's or an item's states as ATK's, added to a set.
void AddAtkStates(AtkStateSet* set, TAccessibleStates states);
// Announces on object each state that differs between before and after.
void NotifyAtkStates(AtkObject* object, TAccessibleStates before, TAccessibleStates after);
AtkRole MapRole(TAccessibleRole role);

// The objects of a control's items (TControl::AccessibleItem), made by the provider when first
// asked for: an item keeps its control and its index, and is defunct once either goes.
struct TAtkItemData {
  TControl* Owner = nullptr;
  int Index = 0;
  std::string Name;
  TAccessibleStates States = 0;  // as last announced
};
AtkObject* NewItemAccessible(TControl& owner, int index);
TAtkItemData* ItemData(AtkObject* object);
// The states of a child (a control, or an item after the controls) of control, and whether
// there is such a child.
bool AccessibleChildStates(TControl& control, int index, TAccessibleStates& states);

// A new object for control, with the interfaces its description calls for; the caller owns the
// reference.
AtkObject* NewControlAccessible(TControl& control);
// The data of an object of NewControlAccessible, or nullptr for any other object.
TAtkControlData* ControlData(AtkObject* object);
TControl* ControlOf(AtkObject* object);

// The application's root object, made once.
AtkObject* RootAccessible();

// Extents for the component interface from a rectangle on the screen: within the object's
// parent or its window (either may be null: then on the screen), as coords asks.
void AtkExtentsIn(TRect screen, const TControl* parent, const TControl* window, AtkCoordType coords,
                  gint* x, gint* y, gint* width, gint* height);

// The interfaces, in their own files.
void InitComponentInterface(AtkComponentIface* iface);
void InitValueInterface(AtkValueIface* iface);
void InitTextInterface(AtkTextIface* iface);
void InitImageInterface(AtkImageIface* iface);
void InitSelectionInterface(AtkSelectionIface* iface);

// Runs a control's code for the bridge: what it raises is shown as the loop shows errors,
// never let through ATK's C frames.
void GuardAccessibleCall(void (*call)(void*), void* context);
template <class F>
void GuardAccessible(F&& f) {
  GuardAccessibleCall([](void* p) { (*static_cast<F*>(p))(); }, &f);
}
