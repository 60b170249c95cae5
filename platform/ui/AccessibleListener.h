#pragma once

#include "Accessible.h"

struct TBackendEvent;

// The one listener that a provider installs to follow the controls' changes. Controls announce
// through NotifyAccessible where they change; without a listener that is one test of a pointer.
class TAccessibleListener {
 public:
  virtual ~TAccessibleListener() = default;
  // child is set for ChildAdded and ChildRemoved and null otherwise.
  virtual void AccessibleEvent(TControl& control, TAccessibleEventKind kind, TControl* child) = 0;
  // Each key pressed or released in one of the program's windows, before any control sees it:
  // a screen reader echoes keys and runs its own commands from them. True when assistive
  // technology took the key, which then goes no further.
  virtual bool AccessibleKey(const TBackendEvent& /*key*/) { return false; }
};

extern TAccessibleListener* gAccessibleListener;

// Installs the listener (nullptr removes it) and returns the one it replaces.
TAccessibleListener* SetAccessibleListener(TAccessibleListener* listener);

inline void NotifyAccessible(TControl& control, TAccessibleEventKind kind,
                             TControl* child = nullptr) {
  if (gAccessibleListener) gAccessibleListener->AccessibleEvent(control, kind, child);
}
