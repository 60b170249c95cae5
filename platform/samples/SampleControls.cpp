/*
 * Adds the stock gauge's class information to the class registry.
 */
#include "SampleControls.h"

#include "CGauge.h"
#include "core/ClassRegistry.h"

void InstallSampleControls() { RegisterClass(TCGauge::ClassInfo()); }
