#include "backend/sdl/SessionBus.h"

// Windows has no session bus to launch: D-Bus is an X11 desktop's.
void AvoidSessionBusAutolaunch() {}
