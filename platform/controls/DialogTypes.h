#pragma once

#include <functional>
#include <string>

#include "core/Set.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// What shows a message dialog instead of the real one (tests, headless tools).
using TDialogHandler = std::function<int(const std::string& text, TMsgDlgType, TMsgDlgButtons)>;
