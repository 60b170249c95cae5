#include "DesignDocument.h"

#include <filesystem>
#include <utility>

#include "../../FormFileLoader.h"
#include "../../OutputFile.h"
#include "core/Exceptions.h"
#include "core/SystemFiles.h"

TDesignDocument::TDesignDocument() { New(); }

TDesignDocument::~TDesignDocument() = default;

std::string TDesignDocument::Text() const { return WriteDesignedForm(*FForm); }

void TDesignDocument::New() {
  SetForm(ReadDesignedForm(NewFormText()));
  FPath.clear();
  FSavedText = Text();
  FUndo.clear();
  FRedo.clear();
}

void TDesignDocument::Open(const std::string& path) {
  std::string text = ReadFileText(path);
  SetForm(ReadDesignedForm(text));
  FPath = path;
  // The form as read counts as saved, even when the file was laid out by another writer: only
  // a change made here makes closing ask, and the file is rewritten only when it is saved.
  FSavedText = Text();
  FUndo.clear();
  FRedo.clear();
}

void TDesignDocument::Save() {
  if (FPath.empty()) throw Exception("the form has no file yet");
  SaveAs(FPath);
}

void TDesignDocument::SaveAs(const std::string& path) {
  const std::string text = Text();
  WriteOutputFile(path, text);
  FPath = path;
  FSavedText = text;
  if (OnChanged) OnChanged();
}

bool TDesignDocument::Modified() const { return Text() != FSavedText; }

std::string TDesignDocument::Title() const {
  const std::string name =
      FPath.empty() ? std::string("Untitled") : Utf8Path(SystemPath(FPath).filename());
  return name + (Modified() ? " *" : "") + " - Form Designer";
}

void TDesignDocument::BeginChange() {
  if (FChangeDepth++ == 0) FPending = Text();
}

bool TDesignDocument::EndChange() {
  if (FChangeDepth == 0 || --FChangeDepth > 0) return false;
  const bool changed = Text() != FPending;
  if (changed) {
    FUndo.push_back(std::move(FPending));
    FRedo.clear();
  }
  FPending.clear();
  if (OnChanged) OnChanged();
  return changed;
}

bool TDesignDocument::Change(const std::function<void()>& action) {
  BeginChange();
  try {
    action();
  } catch (...) {
    EndChange();
    throw;
  }
  return EndChange();
}

void TDesignDocument::ReplaceText(const std::string& text) {
  std::unique_ptr<TDesignedForm> form = ReadDesignedForm(text);
  const std::string before = Text();
  SetForm(std::move(form));
  if (Text() != before) {
    FUndo.push_back(before);
    FRedo.clear();
  }
  if (OnChanged) OnChanged();
}

void TDesignDocument::Undo() {
  if (FUndo.empty()) return;
  std::unique_ptr<TDesignedForm> form = ReadDesignedForm(FUndo.back());
  FRedo.push_back(Text());
  FUndo.pop_back();
  SetForm(std::move(form));
  if (OnChanged) OnChanged();
}

void TDesignDocument::Redo() {
  if (FRedo.empty()) return;
  std::unique_ptr<TDesignedForm> form = ReadDesignedForm(FRedo.back());
  FUndo.push_back(Text());
  FRedo.pop_back();
  SetForm(std::move(form));
  if (OnChanged) OnChanged();
}

void TDesignDocument::SetForm(std::unique_ptr<TDesignedForm> form) {
  // The form being replaced stays until its successor is shown: one that cannot be (a control
  // too large to paint, say) is destroyed again and the previous form comes back, so that a
  // failed open leaves nothing of what it made.
  std::unique_ptr<TDesignedForm> previous = std::exchange(FForm, std::move(form));
  if (!OnFormReplaced) return;
  try {
    OnFormReplaced();
  } catch (...) {
    if (!previous) throw;
    FForm = std::move(previous);
    OnFormReplaced();
    throw;
  }
}
