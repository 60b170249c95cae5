/*
 * Sets SDL's video driver hint from which display variables are set, and says whether any display
 * is named at all.
 */
#include <SDL.h>

#include <cstdlib>

#include "backend/sdl/VideoDriver.h"

namespace {

// A variable counts as set only when it is present and not empty.
bool Set(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

}  // namespace

void ChooseVideoDriver() {
  if (Set("SDL_VIDEODRIVER")) return;
  // When both or neither display variable is set, the hint is cleared and SDL tries its own
  // drivers.
  if (Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  else if (Set("WAYLAND_DISPLAY") && !Set("DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

bool DisplayIsNamed() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
