#include "FormMenu.h"

#include "Form.h"

PUBLISH_CLASS(TFormMenu, TComponent)

TFormMenu::~TFormMenu() {
  // Only the form's own bookkeeping: the derived menu is gone, so nothing of it is called.
  if (FForm && FForm->FMenu == this) {
    FForm->FMenu = nullptr;
    FForm->MenuBarChanged();
  }
}

void TFormMenu::BarChanged() {
  if (FForm) FForm->MenuBarChanged();
}
