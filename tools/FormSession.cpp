#include "FormSession.h"

#include <cstdio>
#include <string_view>

#include "FormFileLoader.h"
#include "PropertyPath.h"
#include "ToolCommands.h"
#include "backend/headless/HeadlessBackend.h"
#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "streaming/FormParser.h"
#include "streaming/FormReader.h"
#include "ui/Form.h"

namespace {

constexpr std::size_t kPathQuoteLength = 4096;

// A --set argument is one line, so the reader's "Line 1, " in front of its column says nothing.
std::string WithoutFirstLine(std::string message) {
  constexpr std::string_view kLine = "Line 1, ";
  if (message.starts_with("Line 1, column")) message.erase(0, kLine.size());
  return message;
}

}  // namespace

TFormSession::TFormSession(const TCommandLine& line)
    : FLine(line),
      // A path is quoted whole up to the longest a system takes, a longer one shortened.
      FSource(line.Demo ? "--demo" : QuoteForMessage(line.FormPath, kPathQuoteLength)),
      FDialogs(line.Strict) {}

// The form goes before the dialog report, whose handlers its destruction might still reach.
TFormSession::~TFormSession() { FRoot.reset(); }

TForm* TFormSession::Form() const { return dynamic_cast<TForm*>(FRoot.get()); }

bool TFormSession::Open() {
  try {
    Load();
  } catch (const std::exception& e) {
    ReportFailure(FSource, e);
    return false;
  }
  for (const std::string& assignment : FLine.Sets) {
    try {
      Apply(assignment);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "--set %s: %s\n", QuoteForMessage(assignment).c_str(),
                   WithoutFirstLine(ExceptionMessage(e)).c_str());
      return false;
    }
  }
  return true;
}

void TFormSession::Load() {
  // The resolution is the screen's, so it must be in place before the form exists: a form
  // scales itself as it loads.
  if (FLine.PixelsPerInch) {
    auto* headless = dynamic_cast<THeadlessBackend*>(&CurrentBackend());
    if (!headless) throw Exception("no headless backend to load the form on");
    headless->SetPixelsPerInch(FLine.PixelsPerInch);
  }
  FDialogs.ReadingForm(FSource);
  if (!FLine.Demo) {
    FRoot = LoadFormText(ReadFileText(FLine.FormPath));
    return;
  }
  // The demo's form is made as its program makes it: the constructor reads the compiled-in
  // description and binds the track bar's handler.
  const TClassInfo* cls = GetClass(kDemoFormClass);
  if (!cls || !cls->Creator())
    throw Exception(std::string("the demo's form ") + kDemoFormClass + " is not linked in");
  FRoot.reset(cls->Creator()(nullptr));
}

void TFormSession::Apply(const std::string& assignment) {
  FDialogs.ApplyingSet(assignment);
  TFormProperty line = ParseFormProperty(assignment);
  // The path as a whole names the component; the reader sets what follows its name.
  std::string path;
  for (const std::string& part : line.Path) path += (path.empty() ? "" : ".") + part;
  TPropertyPath target = SplitPropertyPath(*FRoot, path);
  line.Path = std::move(target.Path);
  ReadProperty(*FRoot, *target.Component, line);
}
