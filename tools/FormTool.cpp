// formtool: a command-line host for form files on the headless backend.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ToolCommands.h"
#include "ToolConsole.h"
#include "backend/headless/HeadlessBackend.h"
#include "controls/Dialogs.h"
#include "core/MessageText.h"
#include "ui/Application.h"

namespace {

int Run(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("formtool %s\n", USERCOLORGAUGE_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  TCommandLine line;
  try {
    line = ParseCommandLine(args);
  } catch (const EUsageError& e) {
    std::fprintf(stderr, "formtool: %s\ntry 'formtool --help'\n", e.Message().c_str());
    return 1;
  }
  using TCommand = TCommandLine::TCommand;
  if (line.Command == TCommand::Help) {
    std::fputs(kUsageText, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }

  // The libraries first, so that the tool's own choices below win over what they install: the
  // tool never opens a real window, whatever display there is, and a dialog raised outside a
  // command's own report becomes one line on standard error instead of a modal box that nobody
  // could answer.
  Application->Initialize();
  SetCurrentBackend(std::make_unique<THeadlessBackend>());
  SetDialogHandler(StandardErrorDialogHandler());

  switch (line.Command) {
    case TCommand::Render:
      return RenderCommand(line);
    case TCommand::Write:
      return WriteCommand(line);
    case TCommand::Get:
      return GetCommand(line);
    case TCommand::Props:
      return PropsCommand(line.Names[0]);
    case TCommand::Palette:
      return PaletteCommand(line.Names[0],
                            line.Names.size() > 1 ? line.Names[1] : "uUserColorGauge_Register");
    case TCommand::Help:
      break;
  }
  return 0;
}

}  // namespace

int ReportFailure(const std::string& subject, const std::exception& e) {
  std::fprintf(stderr, "%s: %s\n", subject.c_str(), ExceptionMessage(e).c_str());
  return 1;
}

int main(int argc, char** argv) {
  // Each command reports its own errors with the file they concern; this is for what escapes
  // elsewhere (setting up, or tearing down what a command made), so that the tool fails with a
  // message instead of aborting.
  UseBinaryStandardStreams();
  try {
    return Run(ToolArguments(argc, argv));
  } catch (const std::exception& e) {
    return ReportFailure("formtool", e);
  } catch (...) {
    std::fputs("formtool: an unknown error\n", stderr);
    return 1;
  }
}
