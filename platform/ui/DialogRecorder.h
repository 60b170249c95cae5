#pragma once

#include <string>
#include <vector>

#include "DialogTypes.h"

// Records every message dialog while it lives instead of showing it, and answers each with the
// dialog's default result. The handler installed before comes back when the recorder goes.
class TDialogRecorder {
 public:
  TDialogRecorder();
  ~TDialogRecorder();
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
