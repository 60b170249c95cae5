#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "backend/Backend.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlBackendInstall.h"

namespace {
// Sets or clears an environment variable for one case and puts it back afterwards.
class TEnvScope {
 public:
  TEnvScope(const char* name, const char* value) : FName(name) {
    const char* old = getenv(name);
    FHad = old != nullptr;
    if (FHad) FOld = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~TEnvScope() {
    if (FHad)
      setenv(FName, FOld.c_str(), 1);
    else
      unsetenv(FName);
  }

 private:
  const char* FName;
  bool FHad = false;
  std::string FOld;
};
}  // namespace

// What a program that links the SDL library gets from Application->Initialize: the backend is
// made on first use, SDL when a display is there and headless when there is none.
TEST(SdlBackendInstall, RealWindowsWithADisplayAndHeadlessWithout) {
  InstallSdlBackend();
  {
    const TEnvScope x("DISPLAY", nullptr);
    const TEnvScope wayland("WAYLAND_DISPLAY", nullptr);
    SetCurrentBackend(nullptr);
    EXPECT_NE(dynamic_cast<THeadlessBackend*>(&CurrentBackend()), nullptr);
  }
  ASSERT_NE(getenv("DISPLAY"), nullptr) << "run under scripts/with-xvfb";
  SetCurrentBackend(nullptr);
  EXPECT_NE(dynamic_cast<TSdlBackend*>(&CurrentBackend()), nullptr);
  SetCurrentBackend(nullptr);
  SetBackendFactory(nullptr);
}

// A display that is named but does not answer (a stale DISPLAY, a closed session) leaves the
// program headless as well, never on SDL's off-screen driver, whose window nobody would see and
// nobody could close.
TEST(SdlBackendInstall, ADisplayThatDoesNotAnswerLeavesTheProgramHeadless) {
  InstallSdlBackend();
  {
    const TEnvScope x("DISPLAY", ":9999");
    const TEnvScope wayland("WAYLAND_DISPLAY", nullptr);
    const TEnvScope driver("SDL_VIDEODRIVER", nullptr);
    SetCurrentBackend(nullptr);
    EXPECT_NE(dynamic_cast<THeadlessBackend*>(&CurrentBackend()), nullptr);
  }
  SetCurrentBackend(nullptr);
  SetBackendFactory(nullptr);
}
