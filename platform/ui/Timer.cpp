/*
 * Keeps one application callback timer running only while the component is enabled, has a positive
 * interval and a handler, and is not being designed; each setter reaches UpdateTimer to restart
 * it.
 */
#include "Timer.h"

#include "Application.h"

PUBLISH_CLASS(TTimer, TComponent,
              PROPERTIES(Prop<&Self::Enabled, &Self::SetEnabled>("Enabled", kDefaultEnabled),
                         Prop<&Self::Interval, &Self::SetInterval>("Interval", kDefaultInterval),
                         Prop<&Self::OnTimer, &Self::SetOnTimer>("OnTimer")))

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

// Stops the callback, which captures this, before the object goes away.
TTimer::~TTimer() {
  if (FHandle && Application) Application->StopCallbackTimer(FHandle);
}

void TTimer::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  UpdateTimer();
}

void TTimer::SetInterval(std::int32_t v) {
  if (v == FInterval) return;
  FInterval = v;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& v) {
  FOnTimer = v;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // The old timer always stops first, so any change restarts the interval count from zero.
  if (FHandle && Application) Application->StopCallbackTimer(FHandle);
  FHandle = 0;
  if (!FEnabled || FInterval <= 0 || !FOnTimer || !Application ||
      ComponentState().Contains(csDesigning))
    return;
  FHandle = Application->StartCallbackTimer(FInterval, [this] {
    if (FOnTimer) FOnTimer(this);
  });
}
