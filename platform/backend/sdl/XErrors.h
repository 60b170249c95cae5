#pragma once

// Keeps X protocol errors about windows that are already gone from ending the process, and
// ends it with a one-line message when the connection to the display breaks. Kept apart so
// that Xlib's macros (None, Bool, Status) stay out of the rest of the backend, and so that a
// system without X (Windows) builds XErrors_win32.cpp, where all of this does nothing.
void InstallXErrorHandler();

struct SDL_Window;

// The X display a window is on, or nullptr for a window on another video driver.
void* XDisplayOf(SDL_Window* window);
// Waits until the X server has answered every request of the display, so that the errors
// those requests cause reach the handler above. SDL puts Xlib's own handler back, which ends
// the process, just before it closes the display; the backend flushes before it quits SDL.
void SyncXRequests(void* display);
