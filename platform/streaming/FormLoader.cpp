/*
 * Hands the core a form loader that reads form text into an existing component through
 * ReadComponent.
 */
#include "FormLoader.h"

#include "FormReader.h"
#include "core/FormResources.h"

namespace {

bool LoadForm(TComponent& instance, std::string_view text) {
  ReadComponent(text, instance);
  return true;
}

}  // namespace

void InstallFormReader() { SetFormLoader(&LoadForm); }
