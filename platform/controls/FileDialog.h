#pragma once

#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/Set.h"

enum TOpenOption { ofOverwritePrompt, ofFileMustExist };
using TOpenOptions = TSet<TOpenOption>;

// The dialog that picks a file to open: Execute shows a modal box over the file system (the
// folder's path, its folders and the files its Filter lets through, a file name field, the
// filter's choice of types, OK and Cancel) and returns true when the user accepts a file, which
// then is FileName, an absolute path. Enter takes the name typed or the file selected, or goes
// into the folder selected ("..", the folder above); a double click on a folder goes into it,
// on a file takes it; a folder's path typed into the path field and Enter goes there; a name
// with * or ? filters the list by it. Escape, Cancel or closing the box returns false and
// leaves FileName.
//
// InitialDir is where the box starts (else FileName's folder, else the working folder);
// FilterIndex picks the filter's pair, from 1; DefaultExt ("form", no dot) is added to a name
// typed without an extension.
class TOpenDialog : public TComponent {
  DECLARE_CLASS(TOpenDialog)
 public:
  static constexpr std::int32_t kDefaultFilterIndex = 1;

  explicit TOpenDialog(TComponent* owner);

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& v) { FFileName = v; }
  const std::string& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const std::string& v) { FInitialDir = v; }
  const std::string& DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const std::string& v) { FDefaultExt = v; }
  const std::string& Filter() const { return FFilter; }
  void SetFilter(const std::string& v) { FFilter = v; }
  std::int32_t FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(std::int32_t v) { FFilterIndex = v; }
  // The box's caption; empty gives "Open" (or "Save As").
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  // An open dialog takes only files that exist unless ofFileMustExist is taken out; a save
  // dialog asks before it takes one that exists when ofOverwritePrompt is in.
  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions v) { FOptions = v; }

  bool Execute();

 protected:
  TOpenDialog(TComponent* owner, bool saving);

 private:
  bool FSaving;
  std::string FFileName, FInitialDir, FDefaultExt, FFilter, FTitle;
  std::int32_t FFilterIndex = kDefaultFilterIndex;
  TOpenOptions FOptions;
};

// The dialog that picks a file to save to, with the name field first and a question before it
// takes a file that exists (with ofOverwritePrompt, which it has unless taken out).
class TSaveDialog : public TOpenDialog {
  DECLARE_CLASS(TSaveDialog)
 public:
  explicit TSaveDialog(TComponent* owner);
};
