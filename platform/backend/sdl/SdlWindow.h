#pragma once

#include <cstdint>
#include <vector>

#include "backend/Backend.h"
#include "core/Types.h"
#include "graphics/PixelBudget.h"
#include "graphics/Surface.h"

struct SDL_Window;
struct SDL_Surface;

// One real top-level window and the pixels the layer draws into. When SDL's window surface is
// the layer's own 0x00RRGGBB format the layer draws straight into it; otherwise it draws into a
// shadow buffer that Present converts, so the layer never sees another pixel format.
class TSdlWindow {
 public:
  TSdlWindow(SDL_Window* window, TPoint position) : FWindow(window), FPosition(position) {}
  ~TSdlWindow();
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  SDL_Window* Handle() const { return FWindow; }

  // Fetches SDL's surface again, which after a resize frees the old one. Only this call does so,
  // so the pixels handed out before stay valid until the layer asks for new ones. A surface that
  // the process's pixel budget cannot take raises EOutOfResources and leaves no surface.
  TSurface Surface();
  void Show(bool visible);
  void SetBounds(const TRect& screenBounds);  // of the client area
  // The window manager's frame (_NET_FRAME_EXTENTS on X11) once the window has been shown:
  // all zero when none framed it while Show waited. False before the first showing.
  bool FrameExtents(TFrameExtents& extents) const;
  void Present(const TRect& area);

 private:
  bool ExposeQueued() const;

  SDL_Window* FWindow;
  TPoint FPosition;  // where the client area belongs until the window is first shown
  bool FShown = false;
  SDL_Surface* FSdlSurface = nullptr;  // as of the last Surface()
  bool FDirect = false;                // the layer draws into FSdlSurface itself
  std::vector<std::uint32_t> FShadow;
  std::uint32_t FShadowFormat = 0;  // the SDL layout the shadow was made for
  TSurface FSurface;
  // The window's pixels as the process's budget counts them: SDL's surface, and the shadow too
  TPixelBudget::TReservation FReserved;
};
