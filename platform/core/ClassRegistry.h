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

// Registers a class of a program's own sources (a test's, say) when the program starts. A
// library registers its classes in its Install function instead (see LibraryInstallers.h): a
// static object in a library runs only if the linker keeps the library. Registering a class
// twice is harmless.
#define REGISTER_CLASS(Class) \
  static const bool Class##_registered_ = (RegisterClass(Class::ClassInfo()), true);
