#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesignedForm.h"

// The form file being designed: the designed form, the file it came from, whether it has
// changes that are not saved, and the changes that undo and redo step through. Every change is
// kept as the form's file text from before it, so that undoing one gives back exactly the form
// that was, properties, names and order alike.
class TDesignDocument {
 public:
  TDesignDocument();
  ~TDesignDocument();

  TDesignedForm& Form() const { return *FForm; }
  // The form's file text as it stands.
  std::string Text() const;

  // A new, empty form with no file.
  void New();
  // Reads a form file; a file that cannot be read or is not a form raises Exception (or
  // EReadError with the line and column) and the document stays as it was.
  void Open(const std::string& path);
  // Writes the form to its file, or to another that then becomes its file. Raises Exception
  // with the system's reason when the file cannot be written.
  void Save();
  void SaveAs(const std::string& path);
  const std::string& Path() const { return FPath; }
  bool HasPath() const { return !FPath.empty(); }
  // Whether the form differs from what was last opened or saved.
  bool Modified() const;
  // The main window's title: the file's name (Untitled without one), a * while modified.
  std::string Title() const;

  // Marks the start and end of one change (a drag of the mouse, a property set). The change
  // counts for undo only when the form differs at its end, so a rejected value adds nothing;
  // the outermost end says whether it did.
  void BeginChange();
  bool EndChange();
  bool Change(const std::function<void()>& action);
  // Replaces the whole form with a changed file text, as one change (a paste).
  void ReplaceText(const std::string& text);
  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  void Undo();
  void Redo();

  // Runs whenever the form object is replaced (New, Open, Undo, Redo), for those that point
  // into it; and after every change.
  std::function<void()> OnFormReplaced;
  std::function<void()> OnChanged;

 private:
  void SetForm(std::unique_ptr<TDesignedForm> form);

  std::unique_ptr<TDesignedForm> FForm;
  std::string FPath;
  std::string FSavedText;
  std::vector<std::string> FUndo, FRedo;
  std::string FPending;
  int FChangeDepth = 0;
};
