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

union SDL_Event;

// Has SDL pass on the window system's own events, among them the one that says a window was
// destroyed; on another video driver, or without X, it does nothing.
void WatchWindowSystemEvents();
// Whether e says that window's X window was destroyed: by another program, when the layer
// still holds the window (xdotool windowclose, a session tool).
bool IsDestructionOf(const SDL_Event& e, SDL_Window* window);
// A window destroyed behind SDL's back cannot be shown again, nor even destroyed by SDL, which
// would wait for ever for it to be unmapped; so this says once, in one line, what happened and
// ends the process at once with a failure, as when the display itself is lost.
[[noreturn]] void EndOnDestroyedWindow();
