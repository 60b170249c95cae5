#include "backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

TSdlWindow::~TSdlWindow() { SDL_DestroyWindow(FWindow); }

TSurface TSdlWindow::Surface() {
  FSdlSurface = SDL_GetWindowSurface(FWindow);
  if (!FSdlSurface) {
    FShadow = {};
    FSurface = {};
    return FSurface;
  }
  // XRGB8888 is the layer's own layout; a surface that needs locking or has another layout gets
  // a shadow buffer instead, and then the window holds two copies of its pixels.
  const std::uint32_t format = FSdlSurface->format->format;
  const bool direct = format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(FSdlSurface) &&
                      FSdlSurface->pitch % 4 == 0;
  const int copies = direct ? 1 : 2;
  const std::int64_t bytes = std::int64_t{FSdlSurface->w} * FSdlSurface->h * 4 * copies;
  if (FReserved.Bytes() != bytes) {
    // SDL has already let the old surface go, so its bytes are given back first.
    FReserved.Reset();
    try {
      FReserved =
          TPixelBudget::Process().Reserve(FSdlSurface->w, FSdlSurface->h, "a window", copies);
    } catch (...) {
      FSdlSurface = nullptr;
      FShadow = {};
      FSurface = {};
      throw;
    }
  }
  if (direct) {
    FShadow = {};
    FSurface = {static_cast<std::uint32_t*>(FSdlSurface->pixels), FSdlSurface->w, FSdlSurface->h,
                FSdlSurface->pitch / 4};
  } else if (FDirect || FShadowFormat != format || FSurface.Width != FSdlSurface->w ||
             FSurface.Height != FSdlSurface->h) {
    // A paint pass asks for the surface once per window it paints and presents once at the
    // end, so the shadow keeps what it holds from call to call; only a new size or layout
    // makes it anew.
    FShadow.assign(static_cast<std::size_t>(FSdlSurface->w) * FSdlSurface->h, 0);
    FShadowFormat = format;
    FSurface = {FShadow.data(), FSdlSurface->w, FSdlSurface->h, FSdlSurface->w};
  }
  FDirect = direct;
  return FSurface;
}

void TSdlWindow::Show(bool visible) {
  if (!visible) {
    SDL_HideWindow(FWindow);
    return;
  }
  SDL_ShowWindow(FWindow);
  if (FShown) return;
  FShown = true;
  // A window manager puts a new window's frame, not its client area, where the window asked to
  // be. Once the frame's size is known SDL places the client area itself, so the window is
  // placed again then. Without a window manager there is no frame, the window is already in
  // its place, and its first Expose ends the wait. Only X places windows so: on Wayland the
  // compositor does, sends no Expose, and the frame, if any, is the program's own.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  const Uint64 giveUp = SDL_GetTicks64() + 200;
  for (;;) {
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(FWindow, &top, &left, &bottom, &right);
    if (top | left | bottom | right) break;
    if (ExposeQueued() || SDL_GetTicks64() >= giveUp) return;
    SDL_Delay(1);
  }
  SDL_SetWindowPosition(FWindow, FPosition.X, FPosition.Y);
}

bool TSdlWindow::FrameExtents(TFrameExtents& extents) const {
  if (!FShown) return false;
  int top = 0, left = 0, bottom = 0, right = 0;
  // SDL refuses when the window system keeps no frame figures; that is a window without one.
  if (SDL_GetWindowBordersSize(FWindow, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  extents = {left, top, right, bottom};
  return true;
}

bool TSdlWindow::ExposeQueued() const {
  SDL_Event events[32];
  const int n = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  const Uint32 id = SDL_GetWindowID(FWindow);
  for (int i = 0; i < n; ++i)
    if (events[i].window.windowID == id && events[i].window.event == SDL_WINDOWEVENT_EXPOSED)
      return true;
  return false;
}

void TSdlWindow::SetBounds(const TRect& b) {
  FPosition = {b.Left, b.Top};
  // The window manager keeps a maximised window's place and size, and refuses a request to
  // change them; SDL would take the size asked for as the window's all the same and make its
  // surface that size, leaving the rest of the window unpainted.
  if (SDL_GetWindowFlags(FWindow) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  SDL_SetWindowPosition(FWindow, b.Left, b.Top);
  SDL_SetWindowSize(FWindow, std::max(b.Width(), 1), std::max(b.Height(), 1));
}

void TSdlWindow::Present(const TRect& area) {
  if (!FSdlSurface) return;
  const TRect r = IntersectRect(area, FSurface.Bounds());
  if (r.IsEmpty()) return;
  if (!FDirect) {
    if (SDL_MUSTLOCK(FSdlSurface) && SDL_LockSurface(FSdlSurface) != 0) return;
    auto* dst = static_cast<std::uint8_t*>(FSdlSurface->pixels) +
                static_cast<std::ptrdiff_t>(r.Top) * FSdlSurface->pitch +
                static_cast<std::ptrdiff_t>(r.Left) * FSdlSurface->format->BytesPerPixel;
    SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_XRGB8888, FSurface.Row(r.Top) + r.Left,
                      FSurface.Stride * 4, FSdlSurface->format->format, dst, FSdlSurface->pitch);
    if (SDL_MUSTLOCK(FSdlSurface)) SDL_UnlockSurface(FSdlSurface);
  }
  // After a resize SDL refuses the stale surface until the layer fetches the new one; the
  // Resize event that follows repaints everything, so nothing is lost by ignoring that here.
  const SDL_Rect rect{r.Left, r.Top, r.Width(), r.Height()};
  SDL_UpdateWindowSurfaceRects(FWindow, &rect, 1);
}
