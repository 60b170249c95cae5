#pragma once

#include <memory>
#include <string>

#include "CommandLine.h"
#include "DialogReport.h"

class TComponent;
class TForm;

// The form a command works on: read from a file, or the demo's own TForm1 made as the program
// makes it, at the resolution asked for, with the command line's --set assignments applied in
// order. Every dialog shown meanwhile is reported (see TDialogReport).
class TFormSession {
 public:
  explicit TFormSession(const TCommandLine& line);
  ~TFormSession();
  TFormSession(const TFormSession&) = delete;
  TFormSession& operator=(const TFormSession&) = delete;

  // Loads the form and applies the assignments. On failure prints one line naming the file or
  // the argument and what was wrong, and returns false.
  bool Open();

  TComponent& Root() const { return *FRoot; }
  // The root as a form, or nullptr for a file whose root is another component.
  TForm* Form() const;
  // How messages name the form: the file's path, or --demo.
  const std::string& Source() const { return FSource; }
  TDialogReport& Dialogs() { return FDialogs; }

 private:
  void Load();
  void Apply(const std::string& assignment);

  const TCommandLine& FLine;
  std::string FSource;
  TDialogReport FDialogs;
  std::unique_ptr<TComponent> FRoot;
};

// The class of the demo's form, which the demo's unit registers when it is linked.
inline constexpr const char* kDemoFormClass = "TForm1";
