#include "Backend.h"

namespace {
// At namespace scope rather than inside a function, so that it is destroyed after the window
// layer's own statics (the application object and its forms), which this library outlives.
std::unique_ptr<TBackend> gBackend;
TBackendFactory gFactory = nullptr;
}  // namespace

TBackend& CurrentBackend() {
  if (!gBackend) {
    if (gFactory) gBackend = gFactory();
    if (!gBackend) gBackend = CreateHeadlessBackend();
  }
  return *gBackend;
}

void SetCurrentBackend(std::unique_ptr<TBackend> backend) { gBackend = std::move(backend); }

void SetBackendFactory(TBackendFactory factory) { gFactory = factory; }
