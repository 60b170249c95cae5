#pragma once

// The ATK provider: follows the controls' announcements and maps them to ATK's signals, keeps
// one ATK object per control that the bridge has seen, runs GLib's main context in the
// backend's wait and starts the bridge once the loop is first idle, after the first frame.

#include <atk/atk.h>

class TControl;

// The ATK object of a control, made on first use; borrowed (the provider keeps it while the
// control lives). Null without a provider.
AtkObject* AtkAccessibleFor(TControl* control);
// The object of a control's item, made on first use and kept until the items change; borrowed.
AtkObject* AtkItemAccessibleFor(TControl* control, int index);
// The showing forms, which are the root's children, and the index of one among them (-1).
int AtkFormCount();
TControl* AtkForm(int index);
int AtkFormIndex(const TControl* form);

// Application->Initialize runs it in a program that links the provider.
void InstallAtkProvider();
