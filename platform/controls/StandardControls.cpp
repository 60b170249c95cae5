#include "StandardControls.h"

#include "Button.h"
#include "core/ClassRegistry.h"

void InstallStandardControls() { RegisterClass(TButton::ClassInfo()); }
