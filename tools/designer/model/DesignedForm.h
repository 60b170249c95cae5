#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"

// The form being designed: a real form whose components are the real controls, painting
// themselves, that stands in for the form class a form file names (TForm1), whose code the
// designer does not have. It answers to that class's name, so that the file reads into it and
// writes back under the same name, and it has a published method that does nothing for every
// event handler the file names, so that event bindings read, show and write back by name.
class TDesignedForm : public TForm {
 public:
  TDesignedForm(const std::string& className, const std::vector<std::string>& handlers);
  const TClassInfo& ClassType() const override { return *FClass; }

  const std::vector<std::string>& Handlers() const { return FHandlers; }
  // Adds a handler of that name (an identifier) when the form has none yet.
  void AddHandler(const std::string& name);

  // The form class as the program has it: the registered class of the form's name when the
  // designer links its unit (the demo's TForm1), or nullptr for a class it has no code of.
  const TClassInfo* CodeClass() const;
  // The handlers an event of the form can name: the code class's published methods, which are
  // what a program that loads the file binds, or else those the form names already.
  std::vector<std::string> HandlerChoices() const;
  // Why an event cannot name a handler (the code class has no such method), or "" when it can.
  std::string HandlerError(const std::string& name) const;

 private:
  std::vector<std::string> FHandlers;
  const TClassInfo* FClass;
};

// Reads a whole form file into a new designed form. Raises EReadError as the reader does.
std::unique_ptr<TDesignedForm> ReadDesignedForm(const std::string& text);
// The form file of a designed form, as the form writer writes it.
std::string WriteDesignedForm(const TDesignedForm& form);
// The file of a new form: an empty TForm1 named Form1.
std::string NewFormText();
