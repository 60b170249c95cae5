#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "FormSession.h"
#include "OutputFile.h"
#include "PropertyPath.h"
#include "ToolCommands.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"

int GetCommand(const TCommandLine& line) {
  TFormSession session(line);
  if (!session.Open()) return 1;
  if (session.Dialogs().Failed()) return 1;
  // Every value is found before anything is printed, so that a bad name leaves no half answer
  // on standard output.
  std::string out;
  for (const std::string& name : line.Names) {
    try {
      const TPropertyTarget target = FindPropertyTarget(SplitPropertyPath(session.Root(), name));
      out += PropertyValueText(target, name) + "\n";
    } catch (const std::exception& e) {
      return ReportFailure(QuoteForMessage(name), e);
    }
  }
  if (WriteStandardOutput(out)) return 0;
  std::fprintf(stderr, "formtool: cannot write to standard output\n");
  return 1;
}
