#include "DialogReport.h"

#include <cstdio>

#include "controls/Dialogs.h"
#include "streaming/FormReader.h"
#include "ui/Application.h"
#include "core/MessageText.h"

namespace {

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

TDialogReport::TDialogReport(bool strict) : FStrict(strict) {
  // The message dialogs and the error box are two hooks: a setter calls MessageDlg itself,
  // while the loop's guard shows an escaped exception through the application's error box.
  SetDialogHandler([this](const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    Report(DialogCaption(type), text);
    return static_cast<int>(DefaultDialogResult(buttons));
  });
  Application->SetExceptionDialog(
      [this](const std::string& text, const std::string&) { Report("Error", text); });
}

TDialogReport::~TDialogReport() {
  // The handlers point at this object; what the tool tears down afterwards goes to standard
  // error plainly.
  SetDialogHandler(StandardErrorDialogHandler());
  Application->SetExceptionDialog({});
}

void TDialogReport::ReadingForm(std::string source) {
  FSource = std::move(source);
  FFormPlace = true;
}

void TDialogReport::ApplyingSet(std::string argument) {
  FSource = "--set " + QuoteForMessage(argument);
  FFormPlace = false;
}

void TDialogReport::Report(const std::string& caption, const std::string& text) {
  ++FCount;
  std::string line = FSource.empty() ? std::string("formtool") : FSource;
  if (const TReadPlace* place = FFormPlace ? CurrentReadPlace() : nullptr) {
    line += ": Line " + std::to_string(place->Pos.Line) + ", column " +
            std::to_string(place->Pos.Column);
    if (!place->Property.empty()) line += ", property " + std::string(place->Property);
  }
  line += ": ";
  if (!caption.empty()) line += caption + ": ";
  line += OneLine(text);
  std::fprintf(stderr, "%s\n", line.c_str());
}
