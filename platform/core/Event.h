#pragma once

#include <functional>
#include <utility>

class TObject;
struct TMethodInfo;

// An event handler with the platform's notify signature. It is either bound to a published
// method of an object (what a form file stores, by the method's name) or to any callable that
// code attaches, which a form file cannot store.
class TNotifyEvent {
 public:
  TNotifyEvent() = default;
  TNotifyEvent(TObject* data, const TMethodInfo* method) : FData(data), FMethod(method) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, TObject*>>>
  TNotifyEvent(F fn) : FCallable(std::move(fn)) {}

  explicit operator bool() const { return (FData && FMethod) || FCallable; }
  void operator()(TObject* sender) const;

  // The bound method's name, or nullptr for an unbound or code-attached handler.
  const char* MethodName() const;
  TObject* Data() const { return FData; }

 private:
  TObject* FData = nullptr;
  const TMethodInfo* FMethod = nullptr;
  std::function<void(TObject*)> FCallable;
};
