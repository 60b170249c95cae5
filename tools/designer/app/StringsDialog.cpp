/*
 * Shows the caller's lines in a memo on a modal box built for the call, and writes the memo's
 * lines back into the caller's vector only when OK closes it.
 */
#include "StringsDialog.h"

#include "controls/Button.h"
#include "controls/Memo.h"
#include "ui/Form.h"

bool EditStrings(const std::string& caption, std::vector<std::string>& lines) {
  TForm box(nullptr);
  box.SetCaption(caption);
  box.SetPosition(poScreenCenter);
  box.SetClientWidth(400);
  box.SetClientHeight(260);
  auto* memo = new TMemo(&box);
  memo->SetParent(&box);
  memo->SetBounds(8, 8, 384, 208);
  // On cancel the caller's vector is never touched.
  memo->Lines()->SetStoredStrings(lines);
  auto* ok = new TButton(&box);
  ok->SetParent(&box);
  ok->SetCaption("OK");
  ok->SetBounds(236, 226, 75, 25);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(&box);
  cancel->SetParent(&box);
  cancel->SetCaption("Cancel");
  cancel->SetBounds(317, 226, 75, 25);
  cancel->SetModalResult(mrCancel);
  // OK is not made the default button, so Enter is left to the memo.
  cancel->SetCancel(true);
  box.SetActiveControl(memo);
  if (box.ShowModal() != mrOk) return false;
  // Copied out before return destroys the box and its memo.
  lines = memo->Lines()->Items();
  return true;
}
