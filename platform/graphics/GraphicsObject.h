#pragma once

#include "core/Event.h"
#include "core/Persistent.h"

// A font, pen or brush: a persistent object that tells its listener when it changes.
class TGraphicsObject : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
};
