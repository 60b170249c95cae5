/*
 * A null value unsets the variable; otherwise setenv overwrites any existing value.
 */
#include <cstdlib>

#include "TestEnvironment.h"

void SetTestEnvironment(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}
