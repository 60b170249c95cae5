/*
 * Wires the designer's parts together. A document change or a selection change refreshes the
 * inspector before OnChanged runs, and a replaced form does the same before OnFormReplaced runs.
 * CloseQuery decides whether a modified form may be dropped.
 */
#include "Designer.h"

#include "controls/Dialogs.h"
#include "core/Exceptions.h"

// Members are built in declaration order, and the inspector reads the document and the surface
// while it is built, so both must be declared before it.
TFormDesigner::TFormDesigner(std::string packageList)
    : FPackages(FPalette, std::move(packageList)),
      FSurface(FDocument),
      FInspector(FDocument, FSurface) {
  FDocument.OnFormReplaced = [this] {
    FInspector.Refresh();
    if (OnFormReplaced) OnFormReplaced();
  };
  FDocument.OnChanged = [this] { Changed(); };
  FSurface.OnSelectionChanged = [this] { Changed(); };
}

void TFormDesigner::Changed() {
  FInspector.Refresh();
  if (OnChanged) OnChanged();
}

bool TFormDesigner::CloseQuery(const std::function<std::string()>& saveAs) {
  if (!FDocument.Modified()) return true;
  const int answer =
      MessageDlg("Save the changes to " +
                     (FDocument.HasPath() ? FDocument.Path() : std::string("Untitled")) + "?",
                 mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
  if (answer == mrNo) return true;
  // Cancel, or any answer other than Yes and No, keeps the form.
  if (answer != mrYes) return false;
  try {
    if (FDocument.HasPath()) {
      FDocument.Save();
    } else {
      const std::string path = saveAs ? saveAs() : std::string();
      if (path.empty()) return false;
      FDocument.SaveAs(path);
    }
  } catch (const Exception& e) {
    MessageDlg("Cannot save the form: " + e.Message(), mtError, {mbOK}, 0);
    return false;
  }
  return true;
}
