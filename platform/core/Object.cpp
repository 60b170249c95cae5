#include "Object.h"

#include "Event.h"

const TClassInfo& TObject::ClassInfo() {
  // Kept for the whole process, as every class's information is (see PUBLISH_CLASS).
  static const TClassInfo* const info = new TClassInfo("TObject", nullptr, nullptr);
  return *info;
}

void TNotifyEvent::operator()(TObject* sender) const {
  if (FCallable)
    FCallable(sender);
  else if (FData && FMethod)
    FMethod->Invoke(FData, sender);
}

const char* TNotifyEvent::MethodName() const { return FMethod ? FMethod->Name : nullptr; }
