#include <gtest/gtest.h>

#include <memory>

// Before Xlib, whose macros (None among them) clash with the backend's names.
#include "backend/Backend.h"
#include "backend/sdl/SdlBackendInstall.h"

#include <X11/Xlib.h>

// Xlib's default handler ends the process on any protocol error. With the SDL backend running,
// an error about a window that is already gone, which a request racing the window manager can
// cause, must leave the program running.
TEST(SdlBackendXErrors, AnErrorAboutAGoneWindowDoesNotEndTheProgram) {
  std::unique_ptr<TBackend> backend = CreateSdlBackend();
  ASSERT_NE(backend, nullptr);
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  // No client owns window 1, so the server answers with BadWindow.
  XMapWindow(display, 1);
  XSync(display, False);
  XCloseDisplay(display);
  SUCCEED() << "still running after the error";
}
