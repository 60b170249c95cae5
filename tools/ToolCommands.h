#pragma once

#include <exception>
#include <string>

struct TCommandLine;

// The subcommands of formtool. Each writes its result to standard output or the file asked for
// and its errors to standard error, and returns the process's exit status: 0 on success, 1 on
// failure.

// Loads the form (see TFormSession), shows it on the headless backend, lets it paint and saves
// what its window presents (the client area with the border margin), or only the rectangle of
// the control named by --control, as a PNG image. The form focuses the control named by
// --focus, or with none the first in tab order, as it does when it first shows.
int RenderCommand(const TCommandLine& line);

// Loads the form and writes it back as a form file, to --out or standard output.
int WriteCommand(const TCommandLine& line);

// Loads the form and prints the value of each property named, one a line.
int GetCommand(const TCommandLine& line);

// Lists a class's published properties in published order: name, kind, storage default.
int PropsCommand(const std::string& className);

// Loads a package, calls its registration entry with a palette installed and prints each page
// with the classes it received.
int PaletteCommand(const std::string& packagePath, const std::string& entry);

// Writes "SUBJECT: MESSAGE" as one line on standard error for whatever a command caught, the
// layer's exceptions and the standard library's alike, and returns the failure status.
int ReportFailure(const std::string& subject, const std::exception& e);
