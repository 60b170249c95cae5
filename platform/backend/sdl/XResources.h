#pragma once

// What the X server says of the desktop's resolution: Xft.dpi from the resource manager string
// (the RESOURCE_MANAGER property of the root window, as xrdb sets it) and the resolution the
// first screen's size in millimetres gives. Read over a short connection of its own, since a
// form is loaded, and so scaled, before its window, and with it SDL's connection, exists.
// Each figure is 0 when there is no X display or it does not say. Windows has no X server
// (XResources_win32.cpp).
struct TXResolution {
  int XftDpi = 0;
  int ScreenDpi = 0;
};

TXResolution ReadXResolution();
