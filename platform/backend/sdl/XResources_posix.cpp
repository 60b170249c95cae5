/*
 * Opens a short Xlib connection to the display that DISPLAY names and reads Xft.dpi from its
 * resource string. It also works out the first screen's resolution from that screen's height in
 * pixels and in millimetres.
 */
#include "backend/sdl/XResources.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>

#include "backend/DesktopResolution.h"

TXResolution ReadXResolution() {
  TXResolution out;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return out;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return out;
  // Xlib fetched the property when it connected; the string is the display's to free.
  if (const char* resources = XResourceManagerString(display))
    out.XftDpi = DesktopResolution::XftDpiOf(resources);
  const int screen = DefaultScreen(display);
  const int mm = DisplayHeightMM(display, screen);
  if (mm > 0) {
    // For example, 1080 pixels over 286 mm gives 1080 × 25.4 / 286 ≈ 95.9, rounded to 96. A result
    // outside kLowest..kHighest leaves ScreenDpi at 0.
    const long ppi = std::lround(DisplayHeight(display, screen) * 25.4 / mm);
    if (ppi >= DesktopResolution::kLowest && ppi <= DesktopResolution::kHighest)
      out.ScreenDpi = static_cast<int>(ppi);
  }
  XCloseDisplay(display);
  return out;
}
