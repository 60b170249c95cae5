#include <cstdlib>

#include "TestEnvironment.h"

void SetTestEnvironment(const char* name, const char* value) {
  // An empty value removes the variable; the C runtime's copy, which getenv reads, is the one
  // set.
  _putenv_s(name, value ? value : "");
}
