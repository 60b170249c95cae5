// Windows has no IBus daemon: SDL's own input-method support (the system's) is the one in use,
// and the layer's client of the daemon never starts.

#include <SDL.h>

#include "backend/sdl/IbusConnection.h"
#include "backend/sdl/SdlBackend.h"

int TSdlBackend::InitVideo(std::unique_ptr<TIbusConnection>& ime) {
  ime.reset();
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
}

void TSdlBackend::ImeReplies(const std::vector<TIbusReply>&, std::vector<TBackendEvent>*) {}
void TSdlBackend::ImeLost() {}
void TSdlBackend::ImePoll() {}
void TSdlBackend::ImeKey(const SDL_Event&) {}
void TSdlBackend::NoteNativeKey(const SDL_Event&) {}
void TSdlBackend::ImeStart(TBackendWindowId, const TRect&) {}
void TSdlBackend::ImeStop() {}
void TSdlBackend::ImeWindowFocus(bool) {}
