#pragma once

class TControl;

// Tells code that calls out to a handler whether its control outlived the call: a handler may
// destroy its own control, or the form it sits on, and the code after the call must then touch
// nothing of it. A watch lives on the stack and costs no allocation; the control's destructor
// clears every watch on it.
class TDestroyWatch {
 public:
  explicit TDestroyWatch(TControl* control);
  ~TDestroyWatch();
  TDestroyWatch(const TDestroyWatch&) = delete;
  TDestroyWatch& operator=(const TDestroyWatch&) = delete;

  bool Destroyed() const { return FControl == nullptr; }

 private:
  TControl* FControl;
  TDestroyWatch* FNext;

  friend class TControl;
};
