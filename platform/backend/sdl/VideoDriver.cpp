/*
 * Any running driver except offscreen or dummy shows windows; those two count only when
 * SDL_VIDEODRIVER names them, ignoring case.
 */
#include "backend/sdl/VideoDriver.h"

#include <SDL.h>

bool VideoDriverShowsWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  if (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0) return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && SDL_strcasecmp(asked, driver) == 0;
}
