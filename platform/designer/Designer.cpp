#include "Designer.h"

#include <utility>

#include "core/Exceptions.h"

namespace {
TRegistrationHandler& Handler() {
  static TRegistrationHandler handler;
  return handler;
}
}  // namespace

TRegistrationHandler SetRegistrationHandler(TRegistrationHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void RegisterComponents(const std::string& page, const std::vector<const TClassInfo*>& classes) {
  // A copy, so that a handler that replaces itself while it runs is not destroyed under it.
  const TRegistrationHandler handler = Handler();
  if (!handler) throw EComponentError("Invalid component registration");
  handler(page, classes);
}
