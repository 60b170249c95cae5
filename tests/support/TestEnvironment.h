#pragma once

#include <optional>
#include <string>

// Sets an environment variable of the test process to value, or removes it when value is
// nullptr. Setting differs between systems (setenv, _putenv_s), so each has its
// TestEnvironment_<system>.cpp.
void SetTestEnvironment(const char* name, const char* value);

// Sets or clears one variable for a scope and puts back what the run had.
class TScopedEnvironment {
 public:
  TScopedEnvironment(const char* name, const char* value);
  ~TScopedEnvironment();
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

 private:
  const char* FName;
  std::optional<std::string> FOld;
};
