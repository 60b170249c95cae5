#pragma once

#include <string>

#include "DialogTypes.h"
#include "ui/ControlTypes.h"

// A modal message box of the layer, made of a form and the controls library's buttons, centred on
// the screen, captioned by its kind ("Error" for mtError), with the kind's icon, the text and one
// button per member of buttons, the first of them focused. Returns the modal result of the button
// that closed it: Enter and Space press the focused button, Escape the cancelling one (Cancel, else
// No, else OK), and closing the window counts as Escape.
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx);

// The same box with a caption of the caller's choice, as the application's error display uses.
int MessageBoxWithCaption(const std::string& msg, const std::string& caption, TMsgDlgType type,
                          TMsgDlgButtons buttons);

// Makes the application's error display (TApplication::ShowException) this library's error
// box, so that an error looks the same in every program. The controls library's installer calls
// it, so a program that links the library gets it from Application->Initialize(); without it the
// window layer writes errors to standard error.
void InstallStandardDialogs();

// Replaces the real dialog. An empty handler means the real dialog. Returns the handler that
// was installed before.
TDialogHandler SetDialogHandler(TDialogHandler handler);

// A handler for headless tools: prints each dialog as one line on standard error
// ("Error: text", line breaks turned into spaces) and answers with the default result.
TDialogHandler StandardErrorDialogHandler();

// The result of a dialog's first button, the one that has the focus.
TModalResult DefaultDialogResult(TMsgDlgButtons buttons);
// The result that Escape gives.
TModalResult CancelDialogResult(TMsgDlgButtons buttons);
// The caption of a kind's box; mtCustom has none of its own.
const char* DialogCaption(TMsgDlgType type);
