#include "backend/sdl/VideoDriver.h"

#include <SDL.h>

namespace {

bool Set(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

}  // namespace

void ChooseVideoDriver() {
  if (Set("SDL_VIDEODRIVER")) return;
  if (Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  else if (Set("WAYLAND_DISPLAY") && !Set("DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

bool VideoDriverShowsWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  if (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0) return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && SDL_strcasecmp(asked, driver) == 0;
}
