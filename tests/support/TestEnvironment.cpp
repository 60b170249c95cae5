/*
 * Sets one environment variable for a scope, then restores its earlier value.
 */
#include "TestEnvironment.h"

#include <cstdlib>

TScopedEnvironment::TScopedEnvironment(const char* name, const char* value) : FName(name) {
  if (const char* old = std::getenv(name)) FOld = old;
  SetTestEnvironment(name, value);
}

// With no earlier value, passing nullptr removes the variable again.
TScopedEnvironment::~TScopedEnvironment() { SetTestEnvironment(FName, FOld ? FOld->c_str() : nullptr); }
