#include "backend/sdl/XErrors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// A connection to the X server that breaks (the server stopped, the session ended) cannot be
// mended, and Xlib ends the process once this returns. Its own handler calls exit, whose static
// destructors would talk to the dead display again and report the loss a second time, so this
// says once, in one line, what happened and ends the process at once with a failure.
int EndOnLostDisplay(Display* display) {
  const char* name = display ? DisplayString(display) : nullptr;
  std::fprintf(stderr, "%s: the connection to the X display %s was lost, so the program ends\n",
               program_invocation_short_name, name && *name ? name : "(unknown)");
  std::fflush(nullptr);
  _exit(1);
}

}  // namespace

void InstallXErrorHandler() {
  if (gInstalled) return;
  gInstalled = true;
  gPreviousHandler = XSetErrorHandler(IgnoreErrorsAboutGoneWindows);
  XSetIOErrorHandler(EndOnLostDisplay);
}

void* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  return info.info.x11.display;
}

void SyncXRequests(void* display) {
  if (display) XSync(static_cast<Display*>(display), False);
}

void WatchWindowSystemEvents() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsDestructionOf(const SDL_Event& e, SDL_Window* window) {
  if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  return x.xdestroywindow.window == info.info.x11.window;
}

void EndOnDestroyedWindow() {
  std::fprintf(stderr, "%s: its window was destroyed by another program, so the program ends\n",
               program_invocation_short_name);
  std::fflush(nullptr);
  _exit(1);
}
