#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TypeInfo.h"

// The registry of classes that form files may name. It lives in this one library, so a host
// and the packages it loads share it.
void RegisterClass(const TClassInfo& cls);
// nullptr when the name is not registered.
const TClassInfo* GetClass(std::string_view name);
// Raises EClassNotFound ("Class TFoo not found") when the name is not registered.
const TClassInfo& FindClass(std::string_view name);
// Every registered class, each once, in the order of registration.
std::vector<const TClassInfo*> RegisteredClasses();

// Registers a class when its library is loaded: REGISTER_CLASS(TButton) in its source file.
#define REGISTER_CLASS(Class) \
  static const bool Class##_registered_ = (RegisterClass(Class::ClassInfo()), true);
