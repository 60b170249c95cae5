#include "PathPrompt.h"

#include "controls/Button.h"
#include "controls/Memo.h"
#include "ui/Application.h"
#include "ui/Form.h"

std::string PromptForPath(const std::string& caption, const std::string& proposal) {
  TForm box(nullptr);
  box.SetCaption(caption);
  box.SetPosition(poScreenCenter);
  box.SetClientWidth(480);
  box.SetClientHeight(76);
  auto* line = new TMemo(&box);
  line->SetParent(&box);
  line->SetBounds(8, 8, 464, 24);
  line->SetText(proposal);
  line->SelectAll();
  auto* ok = new TButton(&box);
  ok->SetParent(&box);
  ok->SetCaption("OK");
  ok->SetBounds(316, 42, 75, 25);
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  auto* cancel = new TButton(&box);
  cancel->SetParent(&box);
  cancel->SetCaption("Cancel");
  cancel->SetBounds(397, 42, 75, 25);
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  box.SetActiveControl(line);
  if (box.ShowModal() != mrOk) return {};
  std::string path = line->Text();
  // The line is a memo, where Return breaks the line: a line break is no part of a path.
  std::erase(path, '\n');
  std::erase(path, '\r');
  return path;
}
