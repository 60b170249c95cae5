#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The X tools that drive a real window from outside, as a user would: xdotool types and clicks
// through the X server's test extension, xwd reads back what is on the screen.

// Runs a shell command; its standard output, and whether it exited with 0.
struct TCommandResult {
  std::string Output;
  bool Ok = false;
};
TCommandResult RunCommand(const std::string& command);

// The X window id of the mapped window with exactly this title, or "" after timeoutMs.
std::string FindXWindow(const std::string& title, int timeoutMs = 5000);

// The pixels of a window's client area ("root" for the whole screen) as 0x00RRGGBB, row by
// row; empty when xwd fails or the window's size is not width x height.
std::vector<std::uint32_t> CaptureXWindow(const std::string& xid, int width, int height);

// The bounding box of the screen's pixels of this 0x00RRGGBB colour; all -1 when there is none.
// A window painted in a colour nothing else shows tells so where its client area really is.
struct TScreenBox {
  int X = -1, Y = -1, Width = -1, Height = -1;
};
TScreenBox FindColourOnScreen(std::uint32_t colour);

// The hardware key code that the display maps an X key symbol to, 0 where none (XKeyCodes.cpp).
std::uint32_t XKeyCodeOf(std::uint32_t keysym);

// xdotool with these arguments; false when it fails.
bool XDoTool(const std::string& args);

// Asks done every 30 ms until it says yes (true) or timeoutMs have passed (false), so that a
// test waits for what it expects to see rather than for a fixed time.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 8000);

// The number that a tool prints after a label ("Width: 458" after "Width:"); -1 without one.
int FieldAfter(const std::string& text, const std::string& label);
