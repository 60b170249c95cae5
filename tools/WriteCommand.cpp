/*
 * Loads the form through a session and writes its root back as form-file text, to --out or,
 * without one, to standard output. The text is built fully before anything is written, so a failed
 * write leaves no part of it on standard output.
 */
#include <cstdio>

#include "CommandLine.h"
#include "FormSession.h"
#include "OutputFile.h"
#include "ToolCommands.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "streaming/FormWriter.h"

int WriteCommand(const TCommandLine& line) {
  TFormSession session(line);
  if (!session.Open()) return 1;
  if (session.Dialogs().Failed()) return 1;
  std::string out;
  try {
    out = WriteComponent(session.Root());
  } catch (const std::exception& e) {
    return ReportFailure(session.Source(), e);
  }
  // Written as bytes, so that a round trip can be compared byte for byte.
  if (line.Out.empty()) {
    if (WriteStandardOutput(out)) return 0;
    std::fprintf(stderr, "formtool: cannot write to standard output\n");
    return 1;
  }
  try {
    WriteOutputFile(line.Out, out);
  } catch (const std::exception& e) {
    return ReportFailure("formtool", e);
  }
  return 0;
}
