#include <SDL.h>

#include "backend/sdl/VideoDriver.h"

// Windows has one video driver, its own desktop's. A DISPLAY in the environment (Wine passes the
// X server's on) names none of SDL's drivers here, so it is not taken for one.
void ChooseVideoDriver() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

// A program runs in a desktop session, which always has its desktop to show windows on; no
// variable names it.
bool DisplayIsNamed() { return true; }
