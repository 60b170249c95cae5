#include "backend/sdl/XErrors.h"

#include <X11/Xlib.h>

namespace {

// Xlib's default error handler ends the process. A request about a window that is already gone
// (the window manager closed it, or a focus request raced its destruction) is harmless, so
// those errors are dropped; any other error still goes to the handler that was there before.
XErrorHandler gPreviousHandler = nullptr;
bool gInstalled = false;

int IgnoreErrorsAboutGoneWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return gPreviousHandler ? gPreviousHandler(display, error) : 0;
}

}  // namespace

void InstallXErrorHandler() {
  if (gInstalled) return;
  gInstalled = true;
  gPreviousHandler = XSetErrorHandler(IgnoreErrorsAboutGoneWindows);
}
