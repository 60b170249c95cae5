#pragma once

// Keeps X protocol errors about windows that are already gone from ending the process. Kept
// apart so that Xlib's macros (None, Bool, Status) stay out of the rest of the backend.
void InstallXErrorHandler();
