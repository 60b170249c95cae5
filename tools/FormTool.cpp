// formtool: a command-line host for form files on the headless backend.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "ToolCommands.h"
#include "backend/headless/HeadlessBackend.h"
#include "controls/Dialogs.h"
#include "core/MessageText.h"
#include "ui/Application.h"

namespace {

constexpr const char* kUsage =
    "usage: formtool render FILE.form OUT.png [--focus NAME]\n"
    "                                           render the form to a PNG image, with the\n"
    "                                           control NAME focused\n"
    "       formtool write FILE.form            write the form back to standard output\n"
    "       formtool props CLASS                list a class's published properties\n"
    "       formtool palette PACKAGE.so [ENTRY] list what a package registers\n"
    "                                           (ENTRY defaults to uUserColorGauge_Register)\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int Run(int argc, char** argv) {
  // The libraries first, so that the tool's own choices below win over what they install: the
  // tool never opens a real window, whatever display there is, and a dialog raised while a
  // file loads (a setter rejecting a value) becomes one line on standard error instead of a
  // modal box that nobody could answer.
  Application->Initialize();
  SetCurrentBackend(std::make_unique<THeadlessBackend>());
  SetDialogHandler(StandardErrorDialogHandler());

  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "render" && argc == 4) return RenderCommand(argv[2], argv[3]);
  if (command == "render" && argc == 6 && std::string_view(argv[4]) == "--focus")
    return RenderCommand(argv[2], argv[3], argv[5]);
  if (command == "write" && argc == 3) return WriteCommand(argv[2]);
  if (command == "props" && argc == 3) return PropsCommand(argv[2]);
  if (command == "palette" && (argc == 3 || argc == 4))
    return PaletteCommand(argv[2], argc == 4 ? argv[3] : "uUserColorGauge_Register");
  return Usage();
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
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return ReportFailure("formtool", e);
  } catch (...) {
    std::fputs("formtool: an unknown error\n", stderr);
    return 1;
  }
}
