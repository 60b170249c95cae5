/*
 * Routes message dialogs either to an installed handler function or to a modal message form, and
 * supplies the caption, default answer and cancel answer for a set of buttons. An installed
 * handler replaces the form entirely. SetDialogHandler swaps the handler and returns the previous
 * one so a caller can put it back. The standard-error handler prints one line per dialog and
 * answers with the default result.
 */
#include "Dialogs.h"

#include <cstdio>

#include "Application.h"
#include "MessageForm.h"

namespace {
// A function-local static, so it exists on first use whatever the static initialisation order; it
// stays empty until a handler is set.
TDialogHandler& Handler() {
  static TDialogHandler handler;
  return handler;
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}
}  // namespace

const char* DialogCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "Warning";
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    case mtConfirmation:
      return "Confirm";
    default:
      return "";
  }
}

// The first button in this fixed order that the set contains decides the result: {mbOK, mbCancel}
// gives mrOk, and {mbYes, mbNo, mbCancel} gives mrYes. An empty set gives mrOk.
TModalResult DefaultDialogResult(TMsgDlgButtons buttons) {
  constexpr std::pair<TMsgDlgBtn, TModalResult> order[] = {
      {mbYes, mrYes},          {mbNo, mrNo},       {mbOK, mrOk},
      {mbCancel, mrCancel},    {mbAbort, mrAbort}, {mbRetry, mrRetry},
      {mbIgnore, mrIgnore},    {mbAll, mrAll},     {mbNoToAll, mrNoToAll},
      {mbYesToAll, mrYesToAll}};
  for (auto [b, r] : order)
    if (buttons.Contains(b)) return r;
  return mrOk;
}

TModalResult CancelDialogResult(TMsgDlgButtons buttons) {
  if (buttons.Contains(mbCancel)) return mrCancel;
  if (buttons.Contains(mbNo)) return mrNo;
  if (buttons.Contains(mbOK)) return mrOk;
  return mrCancel;
}

TDialogHandler SetDialogHandler(TDialogHandler handler) {
  TDialogHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

TDialogHandler StandardErrorDialogHandler() {
  return [](const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const char* caption = DialogCaption(type);
    std::fprintf(stderr, "%s%s%s\n", caption, *caption ? ": " : "", OneLine(text).c_str());
    return static_cast<int>(DefaultDialogResult(buttons));
  };
}

int MessageBoxWithCaption(const std::string& msg, const std::string& caption, TMsgDlgType type,
                          TMsgDlgButtons buttons) {
  // A box without buttons could not be answered with the mouse; it gets an OK button.
  if (buttons.Empty()) buttons = {mbOK};
  if (Handler()) return Handler()(msg, type, buttons);
  TMessageForm form(nullptr, msg, caption, type, buttons);
  const TModalResult result = form.ShowModal();
  // Closing the window is the same as Escape.
  if (result == mrCancel && !buttons.Contains(mbCancel)) return CancelDialogResult(buttons);
  return result;
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) {
  const std::string caption =
      type == mtCustom ? (Application ? Application->Title() : std::string()) : DialogCaption(type);
  return MessageBoxWithCaption(msg, caption, type, buttons);
}
