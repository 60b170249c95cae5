#pragma once

#include <string>

// Stands in for every dialog the layer could show while the tool loads a form, sets its
// properties and paints it: the message dialogs and the application's error box. Nobody could
// answer a modal box, so each becomes one line on standard error that names where it came from
// (the file and, while the form reader runs a setter, the line, the column and the property;
// or the --set argument) followed by the dialog's caption and text, and is answered as if its
// first button, OK, was pressed. With strict set, a command that showed one fails.
class TDialogReport {
 public:
  explicit TDialogReport(bool strict);
  ~TDialogReport();
  TDialogReport(const TDialogReport&) = delete;
  TDialogReport& operator=(const TDialogReport&) = delete;

  // What the tool is doing: reading a form (a file's path, or --demo), where the form reader's
  // place is worth naming, or applying one --set argument, which is a place of its own.
  void ReadingForm(std::string source);
  void ApplyingSet(std::string argument);

  int Count() const { return FCount; }
  // Whether the command must fail for what was shown.
  bool Failed() const { return FStrict && FCount > 0; }

 private:
  void Report(const std::string& caption, const std::string& text);

  bool FStrict;
  int FCount = 0;
  std::string FSource;
  bool FFormPlace = false;
};
