#include "Designer.h"

#include <utility>

#include "core/ClassRegistry.h"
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
  // A package's mistake, refused before anything is registered, so that the caller can name the
  // package and nothing of the call is half done.
  for (const TClassInfo* c : classes)
    if (!c) throw EComponentError("Invalid component registration: a null class for page " + page);
  // What goes on the palette can be named in the forms the designer reads and writes.
  for (const TClassInfo* c : classes) RegisterClass(*c);
  handler(page, classes);
}
