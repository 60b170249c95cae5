#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controls/Dialogs.h"

// Records every message dialog while it lives instead of showing it, and answers each with the
// dialog's default result. The handler installed before comes back when the recorder goes.
class TDialogRecorder {
 public:
  TDialogRecorder() {
    FPrevious =
        SetDialogHandler([this](const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
          FTexts.push_back(text);
          FTypes.push_back(type);
          return static_cast<int>(DefaultDialogResult(buttons));
        });
  }
  ~TDialogRecorder() { SetDialogHandler(std::move(FPrevious)); }
  TDialogRecorder(const TDialogRecorder&) = delete;
  TDialogRecorder& operator=(const TDialogRecorder&) = delete;

  const std::vector<std::string>& Texts() const { return FTexts; }
  const std::vector<TMsgDlgType>& Types() const { return FTypes; }
  void Clear() {
    FTexts.clear();
    FTypes.clear();
  }

 private:
  std::vector<std::string> FTexts;
  std::vector<TMsgDlgType> FTypes;
  TDialogHandler FPrevious;
};
