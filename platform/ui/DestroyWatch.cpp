#include "DestroyWatch.h"

#include "Control.h"

TDestroyWatch::TDestroyWatch(TControl* control) : FControl(control), FNext(control->FWatches) {
  control->FWatches = this;
}

TDestroyWatch::~TDestroyWatch() {
  if (!FControl) return;
  // Watches nest with the calls that make them, so this is nearly always the first.
  TDestroyWatch** link = &FControl->FWatches;
  while (*link != this) link = &(*link)->FNext;
  *link = FNext;
}
