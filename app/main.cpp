#include "DemoMain.h"
#include "Unit1.h"

int main() { return RunDemo(Form1); }
