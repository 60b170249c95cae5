// Feeds arbitrary arguments to the form tool's command line and --set parsers: the input is the
// argument list, one argument a line. A line that parses is then opened as the tool opens it
// (the form read, --ppi applied, every --set assignment resolved and set through its setter) and
// get's paths are looked up, but nothing is rendered or written: the form is always the fixture
// beside this file, whatever path the arguments name, and --out is only read.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessClasses.h"
#include "core/Exceptions.h"
#include "tools/CommandLine.h"
#include "tools/FormSession.h"
#include "tools/PropertyPath.h"
#include "tools/ToolCommands.h"

// The tool's main file, which this program leaves out, reports a failure on standard error; the
// fuzzer's output would drown in it.
int ReportFailure(const std::string&, const std::exception&) { return 1; }

namespace {

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static THeadlessBackend& backend = InstallHeadlessClasses();
  (void)backend;
  TCommandLine line;
  try {
    line = ParseCommandLine(Arguments({reinterpret_cast<const char*>(data), size}));
  } catch (const EUsageError&) {
    return 0;
  }
  if (line.Command != TCommandLine::TCommand::Render &&
      line.Command != TCommandLine::TCommand::Write && line.Command != TCommandLine::TCommand::Get)
    return 0;
  line.Demo = false;
  line.FormPath = FUZZ_FIXTURES_DIR "/session.form";
  TFormSession session(line);
  if (!session.Open()) return 0;
  for (const std::string& name : line.Names) {
    try {
      volatile std::size_t n = PropertyValueText(
          FindPropertyTarget(SplitPropertyPath(session.Root(), name)), name).size();
      (void)n;
    } catch (const Exception&) {
    }
  }
  return 0;
}
