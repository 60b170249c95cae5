/*
 * Registers each standard control, menu and dialog class by its class info, and then sets up the
 * message dialogs through InstallStandardDialogs.
 */
#include "StandardControls.h"

#include "Button.h"
#include "CheckBox.h"
#include "ColorDialog.h"
#include "ComboBox.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FileDialog.h"
#include "FontDialog.h"
#include "Image.h"
#include "Label.h"
#include "MainMenu.h"
#include "ListBox.h"
#include "Memo.h"
#include "PageControl.h"
#include "Panel.h"
#include "TrackBar.h"
#include "core/ClassRegistry.h"

void InstallStandardControls() {
  RegisterClass(TButton::ClassInfo());
  RegisterClass(TLabel::ClassInfo());
  RegisterClass(TImage::ClassInfo());
  RegisterClass(TTrackBar::ClassInfo());
  RegisterClass(TMemo::ClassInfo());
  RegisterClass(TEdit::ClassInfo());
  RegisterClass(TCheckBox::ClassInfo());
  RegisterClass(TPanel::ClassInfo());
  RegisterClass(TListBox::ClassInfo());
  RegisterClass(TComboBox::ClassInfo());
  RegisterClass(TPageControl::ClassInfo());
  // Tab sheets are registered next to the page control, so that form files can name the pages as
  // well.
  RegisterClass(TTabSheet::ClassInfo());
  RegisterClass(TColorDialog::ClassInfo());
  RegisterClass(TMainMenu::ClassInfo());
  RegisterClass(TOpenDialog::ClassInfo());
  RegisterClass(TSaveDialog::ClassInfo());
  RegisterClass(TFontDialog::ClassInfo());
  RegisterClass(TMenuItem::ClassInfo());
  InstallStandardDialogs();
}
