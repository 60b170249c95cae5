#pragma once

#include <string_view>

// The resolution a form is loaded at, in pixels per inch, from the sources a desktop offers.
// The desktops on X publish the resolution they draw their own text at as Xft.dpi in the X
// resources (the RESOURCE_MANAGER property of the root window), and that is what their programs
// follow; a display's physical size is a poorer guess, since many screens report none or a
// made-up one. The user can force one with COLORGAUGE_DPI.
namespace DesktopResolution {

// The lowest and highest resolution taken from any source; a figure outside is no screen's.
inline constexpr int kLowest = 48;
inline constexpr int kHighest = 480;
inline constexpr int kDefault = 96;

// The resolution a figure names: a decimal number, with a fraction or not, rounded to the
// nearest whole pixel per inch; 0 when the text is no number or one outside the bounds.
int ParseResolution(std::string_view text);

// The value of Xft.dpi in an X resource string (lines of "name: value", "!" starting a
// comment), parsed as ParseResolution does; 0 when it is not there or not usable.
int XftDpiOf(std::string_view resources);

// The first usable of the sources, in the order the desktop's programs take them: the forced
// figure, Xft.dpi, the display's own; 96 when none is. Each is 0 when absent.
int Choose(int forced, int xftDpi, int displayDpi);

// COLORGAUGE_DPI from the environment, parsed: 0 when it is unset or empty. A value that is set
// but unusable is reported once on standard error and counts as unset.
int ForcedByEnvironment();

}  // namespace DesktopResolution
