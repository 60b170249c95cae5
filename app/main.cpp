#include "DemoMain.h"
#include "Unit1.h"

// The demo is its window: without a display it says so and fails rather than run unseen.
int main() { return RunDemo(Form1, /*needsDisplay=*/true); }
