// Windows: no event source shares the backend's wait yet (the accessibility provider that uses
// one is built for the X11 desktop), so the backend waits in SDL alone.

#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlSourceWait.h"

void WakeSourceWait() {}

bool TSdlBackend::SetEventSource(TEventSource*) { return false; }

TBackendEvent TSdlBackend::WaitWithSource(int timeoutMs) { return WaitEvent(timeoutMs); }
