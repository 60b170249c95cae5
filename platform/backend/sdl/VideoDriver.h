#pragma once

// Points SDL at the driver of the display the environment names, unless the user chose one in
// SDL_VIDEODRIVER: the X11 one for DISPLAY alone, the Wayland one for WAYLAND_DISPLAY alone.
// Left to itself SDL tries every driver it has in turn, and one that fails prints its own
// complaint, so that a display that cannot be opened would be reported in several lines.
// On Windows SDL's own driver, whatever the environment says. One file per system.
void ChooseVideoDriver();

// Whether the environment names a display to open: DISPLAY or WAYLAND_DISPLAY on Linux, always
// on Windows. Without one the program falls back to the headless backend at once.
bool DisplayIsNamed();

// Whether the video driver SDL started shows windows to someone. When the display it was
// given cannot be opened (a stale DISPLAY, a closed session), SDL goes on to its off-screen
// driver, whose windows nobody sees: a program would then run with no window and no way to
// close it. That driver counts only when the user asked for it by name in SDL_VIDEODRIVER.
bool VideoDriverShowsWindows();
