#include "StandardControls.h"

#include "Button.h"
#include "Dialogs.h"
#include "TrackBar.h"
#include "core/ClassRegistry.h"

void InstallStandardControls() {
  RegisterClass(TButton::ClassInfo());
  RegisterClass(TTrackBar::ClassInfo());
  InstallStandardDialogs();
}
