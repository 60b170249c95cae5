// Installs the form reader as the core's form loader when this library is loaded, so that a form
// reads its compiled-in description in its constructor without the window layer depending on
// the reader.

#include "FormReader.h"
#include "core/FormResources.h"

namespace {

bool LoadForm(TComponent& instance, std::string_view text) {
  ReadComponent(text, instance);
  return true;
}

const bool kLoaderInstalled = (SetFormLoader(&LoadForm), true);

}  // namespace
