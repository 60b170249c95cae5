#include "StandardControls.h"

#include "Button.h"
#include "Dialogs.h"
#include "core/ClassRegistry.h"

void InstallStandardControls() {
  RegisterClass(TButton::ClassInfo());
  InstallStandardDialogs();
}
