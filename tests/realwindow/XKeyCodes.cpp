// Apart from X11Tools.cpp, and last among a program's sources: Xlib's macros (None, Status)
// would clash with the layer's names in a unity build.
#include <X11/Xlib.h>

#include "X11Tools.h"

std::uint32_t XKeyCodeOf(std::uint32_t keysym) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  const auto code = static_cast<std::uint32_t>(XKeysymToKeycode(display, keysym));
  XCloseDisplay(display);
  return code;
}
