#include "ConfigFolder.h"

#include <cstdlib>

std::string DesignerConfigFolder() {
  // A relative value is not a configuration folder, and is ignored as the XDG rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.config";
  }
  return base + "/usercolorgauge-designer";
}
