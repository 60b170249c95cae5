#pragma once

#include <string>

#include "TypeInfo.h"

// The root of the class tree. Every class knows its class information, which carries its name,
// its parent, its published properties and how to create it.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& ClassInfo();
  virtual const TClassInfo& ClassType() const { return ClassInfo(); }
  std::string ClassName() const { return ClassType().Name(); }
  bool InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }
};
