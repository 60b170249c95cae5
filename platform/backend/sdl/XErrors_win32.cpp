#include "backend/sdl/XErrors.h"

// Windows has no X server: nothing to install, no display to wait for.

void InstallXErrorHandler() {}

void* XDisplayOf(SDL_Window*) { return nullptr; }

void SyncXRequests(void*) {}
