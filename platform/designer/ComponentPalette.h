#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Designer.h"

// The palette of a designer host: while it lives it is the registration handler and keeps
// every class registered, page by page in the order they came. The handler installed before
// comes back when it goes.
class TComponentPalette {
 public:
  struct TEntry {
    std::string Page;
    const TClassInfo* Class;
  };

  TComponentPalette();
  ~TComponentPalette();
  TComponentPalette(const TComponentPalette&) = delete;
  TComponentPalette& operator=(const TComponentPalette&) = delete;

  const std::vector<TEntry>& Entries() const { return FEntries; }
  // The classes on one page, compared without regard to case as the platform compares names.
  std::vector<const TClassInfo*> Page(std::string_view page) const;

 private:
  std::vector<TEntry> FEntries;
  TRegistrationHandler FPrevious;
};
