/*
 * Builds a modal box for each call, with an edit line and OK and Cancel buttons made with the box
 * as owner, and returns the line's text only when OK closes it.
 */
#include "PathPrompt.h"

#include "controls/Button.h"
#include "controls/Edit.h"
#include "ui/Application.h"
#include "ui/Form.h"

std::string PromptForPath(const std::string& caption, const std::string& proposal) {
  TForm box(nullptr);
  box.SetCaption(caption);
  box.SetPosition(poScreenCenter);
  box.SetClientWidth(480);
  box.SetClientHeight(76);
  auto* line = new TEdit(&box);
  line->SetParent(&box);
  line->SetBounds(8, 8, 464, 24);
  line->SetText(proposal);
  // The proposal starts selected, so typing replaces it whole.
  line->SelectAll();
  auto* ok = new TButton(&box);
  ok->SetParent(&box);
  ok->SetCaption("OK");
  ok->SetBounds(316, 42, 75, 25);
  ok->SetModalResult(mrOk);
  // Enter presses OK and Escape presses Cancel, each ending ShowModal with its modal result.
  ok->SetDefault(true);
  auto* cancel = new TButton(&box);
  cancel->SetParent(&box);
  cancel->SetCaption("Cancel");
  cancel->SetBounds(397, 42, 75, 25);
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  box.SetActiveControl(line);
  if (box.ShowModal() != mrOk) return {};
  // Read before return, while the box still holds the line.
  return line->Text();
}
