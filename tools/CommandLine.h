#pragma once

#include <string>
#include <vector>

#include "core/Exceptions.h"

// A command line that does not say what to do: the tool prints the message and the hint to ask
// for help, and ends with 1.
class EUsageError : public Exception {
  using Exception::Exception;
};

// What formtool was asked to do, as ParseCommandLine reads it from the arguments.
struct TCommandLine {
  enum class TCommand { Help, Render, Write, Get, Props, Palette };
  TCommand Command = TCommand::Help;

  // The form to load: a file, or the demo's own TForm1 with its compiled-in description.
  std::string FormPath;
  bool Demo = false;
  // OBJ.PROP=VALUE assignments, applied in this order after the form is loaded.
  std::vector<std::string> Sets;
  // The resolution the form is loaded at; 0 keeps the headless screen's 96.
  int PixelsPerInch = 0;
  // A dialog shown while loading, setting or painting makes the command fail.
  bool Strict = false;
  // render: the control to focus and the control whose rectangle alone is written.
  std::string Focus;
  std::string Control;
  // The output file; empty for standard output (write) and required for render.
  std::string Out;
  // get's OBJ.PROP paths; props' class name; palette's package and optional entry.
  std::vector<std::string> Names;
};

// The lowest and highest resolution --ppi takes: a tenth and ten times the designed 96 are as
// far as a form's layout stays meaningful, and the bound keeps a scaled form's window sane.
inline constexpr int kMinPixelsPerInch = 24;
inline constexpr int kMaxPixelsPerInch = 960;

// Reads the arguments after the program's name. Raises EUsageError naming the first thing wrong.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints: every command and option.
extern const char* const kUsageText;
