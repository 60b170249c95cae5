#pragma once

// The ATK objects of the provider: one per control, made when the bridge first asks for it and
// dropped when the control goes, and the application's root whose children are the forms shown.
// They read a control only through its accessibility description (ui/Accessible.h).

#include <atk/atk.h>

#include <cstdint>
#include <string>

class TControl;

// What an object keeps beside its control: the strings it handed out (ATK's getters return
// borrowed strings) and the text and caret last announced, to tell what a change did.
struct TAtkControlData {
  TControl* Control = nullptr;  // nullptr once the control is gone
  std::string Name;
  std::string Description;
  std::string Text;
  std::int64_t Caret = 0;
};

// A new object for control, with the interfaces its description calls for; the caller owns the
// reference.
AtkObject* NewControlAccessible(TControl& control);
// The data of an object of NewControlAccessible, or nullptr for any other object.
TAtkControlData* ControlData(AtkObject* object);
TControl* ControlOf(AtkObject* object);

// The application's root object, made once.
AtkObject* RootAccessible();

// The interfaces, in their own files.
void InitComponentInterface(AtkComponentIface* iface);
void InitValueInterface(AtkValueIface* iface);
void InitTextInterface(AtkTextIface* iface);
void InitImageInterface(AtkImageIface* iface);

// Runs a control's code for the bridge: what it raises is shown as the loop shows errors,
// never let through ATK's C frames.
void GuardAccessibleCall(void (*call)(void*), void* context);
template <class F>
void GuardAccessible(F&& f) {
  GuardAccessibleCall([](void* p) { (*static_cast<F*>(p))(); }, &f);
}
