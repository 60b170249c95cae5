#include "DemoMain.h"
#include "Unit1.h"

// The demo is its window: without a display it says so and fails rather than run unseen.
int main(int argc, char** argv) {
  const int status = ProgramOptions(
      "colorgauge", USERCOLORGAUGE_VERSION,
      "Shows the colour gauge TUserColorGauge beside the stock gauge, both set by a track bar.",
      argc, argv);
  if (status >= 0) return status;
  return RunDemo(Form1, /*needsDisplay=*/true);
}
