#include "backend/sdl/SdlBackendInstall.h"

#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SessionBus.h"
#include "backend/sdl/VideoDriver.h"
#include "core/StartupTrace.h"

namespace {

// Without a display SDL would fail after trying every video driver it has; asking first keeps
// a program started from a plain terminal quick to fall back to headless.
std::unique_ptr<TBackend> CreateSdlBackendIfDisplay() {
  return DisplayIsNamed() ? CreateSdlBackend() : nullptr;
}

}  // namespace

std::unique_ptr<TBackend> CreateSdlBackend() {
  std::unique_ptr<TBackend> backend = TSdlBackend::Create();
  StartupTrace::Step("SDL initialised");
  return backend;
}

void InstallSdlBackend() {
  // Here rather than when the backend is made: it may change the environment, which must not
  // happen while the application reads the fonts' configuration on another thread.
  if (DisplayIsNamed()) AvoidSessionBusAutolaunch();
  SetBackendFactory(&CreateSdlBackendIfDisplay);
}
