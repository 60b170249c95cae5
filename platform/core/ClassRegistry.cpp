/*
 * Keeps one process-wide list of class descriptions, each added once by address, and finds them by
 * name through a linear scan that ignores case; FindClass raises where GetClass returns nullptr.
 */
#include "ClassRegistry.h"

#include <algorithm>

#include "Exceptions.h"

namespace {
// A function-local static is built on first use, so a registration run from another file's static
// initializer never finds it unconstructed.
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}
}  // namespace

void RegisterClass(const TClassInfo& cls) {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), &cls) == r.end()) r.push_back(&cls);
}

const TClassInfo* GetClass(std::string_view name) {
  // When two registered names differ only in case, the earlier registration wins.
  for (const TClassInfo* c : Registry())
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

const TClassInfo& FindClass(std::string_view name) {
  if (const TClassInfo* c = GetClass(name)) return *c;
  throw EClassNotFound("Class " + std::string(name) + " not found");
}

// Returns a copy, so a caller may register classes while walking it.
std::vector<const TClassInfo*> RegisteredClasses() { return Registry(); }
