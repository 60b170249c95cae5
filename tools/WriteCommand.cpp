#include <cstdio>

#include "FormFileLoader.h"
#include "ToolCommands.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "streaming/FormWriter.h"

int WriteCommand(const std::string& formPath) {
  std::string out;
  try {
    out = WriteComponent(*LoadFormText(ReadFileText(formPath)));
  } catch (const std::exception& e) {
    return ReportFailure(formPath, e);
  }
  // Written as bytes, so that a round trip can be compared byte for byte.
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "formtool: cannot write to standard output\n");
    return 1;
  }
  return 0;
}
