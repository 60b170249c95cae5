/*
 * Collects the registered classes while the palette lives. The constructor installs a handler that
 * appends each class with its page and keeps the handler it replaced. The destructor puts that
 * handler back.
 */
#include "ComponentPalette.h"

#include "core/TypeInfo.h"

TComponentPalette::TComponentPalette() {
  FPrevious = SetRegistrationHandler(
      [this](const std::string& page, const std::vector<const TClassInfo*>& classes) {
        for (const TClassInfo* c : classes) FEntries.push_back({page, c});
      });
}

TComponentPalette::~TComponentPalette() { SetRegistrationHandler(std::move(FPrevious)); }

std::vector<const TClassInfo*> TComponentPalette::Page(std::string_view page) const {
  std::vector<const TClassInfo*> classes;
  for (const TEntry& e : FEntries)
    if (SameText(e.Page, page)) classes.push_back(e.Class);
  return classes;
}
