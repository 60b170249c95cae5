/*
 * Appends the designer's folder name to the configuration folder, or to ./.config without one.
 */
#include "ConfigFolder.h"

#include "core/SystemFiles.h"

std::string DesignerConfigFolder() {
  const std::string base = ConfigurationFolder();
  return (base.empty() ? std::string("./.config") : base) + "/usercolorgauge-designer";
}
