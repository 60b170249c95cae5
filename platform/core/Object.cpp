/*
 * Gives TObject its class information with no parent, and dispatches a notify event. A set
 * callable takes priority; otherwise the bound method is called, and only when both data and
 * method are present.
 */
#include "Object.h"

#include "Event.h"

const TClassInfo& TObject::ClassInfo() {
  static const TClassInfo info("TObject", nullptr, nullptr);
  return info;
}

void TNotifyEvent::operator()(TObject* sender) const {
  if (FCallable)
    FCallable(sender);
  else if (FData && FMethod)
    FMethod->Invoke(FData, sender);
}

const char* TNotifyEvent::MethodName() const { return FMethod ? FMethod->Name : nullptr; }
