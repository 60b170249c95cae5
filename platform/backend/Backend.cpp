#include "Backend.h"

#include <cstdlib>

namespace {
// At namespace scope rather than inside a function, so that it is destroyed after the window
// layer's own statics (the application object and its forms), which this library outlives.
std::unique_ptr<TBackend> gBackend;
std::unique_ptr<TBackend>& Current() { return gBackend; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

TBackend& CurrentBackend() {
  std::unique_ptr<TBackend>& backend = Current();
  if (!backend) {
    if (HasDisplay()) backend = CreateSdlBackend();
    if (!backend) backend = CreateHeadlessBackend();
  }
  return *backend;
}

void SetCurrentBackend(std::unique_ptr<TBackend> backend) { Current() = std::move(backend); }
