#pragma once

// An opt-in trace of the program's start-up: with COLORGAUGE_STARTUP_TRACE=1 in the environment
// each step named here prints, the first time it is reached, one line on standard error with
// the milliseconds since the layer's core library was loaded and since the step before. Without
// the variable a step costs one test of a flag, so the calls stay in place in every build.
//
// The lines read "startup: STEP +DELTA ms at ELAPSED ms (clock MONOTONIC ms)"; the last figure
// is CLOCK_MONOTONIC, so that a tool which started the program can put the steps on its own
// time line.
namespace StartupTrace {

// Prints the step the first time it is reached; later calls with the same name print nothing.
// The name must be a string literal (it is kept and compared by address).
void Step(const char* name);

// True when the trace is on, for a caller that would do work only to trace.
bool Enabled();

}  // namespace StartupTrace
