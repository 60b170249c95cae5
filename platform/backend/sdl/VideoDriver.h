#pragma once

// Whether the video driver SDL started shows windows to someone. When the display it was
// given cannot be opened (a stale DISPLAY, a closed session), SDL goes on to its off-screen
// driver, whose windows nobody sees: a program would then run with no window and no way to
// close it. That driver counts only when the user asked for it by name in SDL_VIDEODRIVER.
bool VideoDriverShowsWindows();
