#include "backend/sdl/XResources.h"

// Windows keeps its resolution in the display settings, which SDL reads; no X server is there.
TXResolution ReadXResolution() { return {}; }
