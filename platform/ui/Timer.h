#pragma once

#include <cstdint>

#include "core/Component.h"
#include "core/Event.h"

// A component that raises OnTimer every Interval milliseconds on the application's loop while
// it is Enabled and has a handler.
class TTimer : public TComponent {
  DECLARE_CLASS(TTimer)
 public:
  static constexpr bool kDefaultEnabled = true;
  static constexpr std::int32_t kDefaultInterval = 1000;

  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  std::int32_t Interval() const { return FInterval; }
  void SetInterval(std::int32_t v);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& v);

 private:
  void UpdateTimer();

  bool FEnabled = kDefaultEnabled;
  std::int32_t FInterval = kDefaultInterval;
  TNotifyEvent FOnTimer;
  std::uint32_t FHandle = 0;
};
