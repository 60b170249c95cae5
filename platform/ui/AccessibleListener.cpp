/*
 * Keeps the installed listener in one global, which NotifyAccessible tests before every
 * announcement.
 */
#include "AccessibleListener.h"

TAccessibleListener* gAccessibleListener = nullptr;

TAccessibleListener* SetAccessibleListener(TAccessibleListener* listener) {
  TAccessibleListener* old = gAccessibleListener;
  gAccessibleListener = listener;
  return old;
}
