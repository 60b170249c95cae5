#include "backend/sdl/XErrors.h"

#include <cstdio>
#include <cstdlib>

// Windows has no X server: nothing to install, no display to wait for.

void InstallXErrorHandler() {}

void* XDisplayOf(SDL_Window*) { return nullptr; }

void SyncXRequests(void*) {}

void WatchWindowSystemEvents() {}

bool IsDestructionOf(const SDL_Event&, SDL_Window*) { return false; }

void EndOnDestroyedWindow() {
  std::fprintf(stderr, "the program's window was destroyed by another program, so it ends\n");
  std::fflush(nullptr);
  std::_Exit(1);
}
