#pragma once

#include <string>

#include "DesignDocument.h"
#include "DesignSurface.h"
#include "DesignerPalette.h"
#include "ObjectInspector.h"
#include "PackageManager.h"

// The whole designer without its window: the palette and the packages that fill it, the form
// file being designed, the design surface and the object inspector, wired so that each hears
// of the others' changes. The window shows it; the tests drive it.
class TFormDesigner {
 public:
  // packageList: the file where installed packages are remembered.
  explicit TFormDesigner(std::string packageList);

  TDesignerPalette& Palette() { return FPalette; }
  TPackageManager& Packages() { return FPackages; }
  TDesignDocument& Document() { return FDocument; }
  TDesignSurface& Surface() { return FSurface; }
  TObjectInspector& Inspector() { return FInspector; }

  // Asks whether to save a modified form before it goes (New, Open, closing the designer):
  // Yes saves it (through saveAs when it has no file yet, which returns the path chosen or an
  // empty one to cancel), No discards it, Cancel keeps it. Returns whether it may go.
  bool CloseQuery(const std::function<std::string()>& saveAs);

  // Runs after anything the window shows has changed: the title, the form, the selection, the
  // inspector's rows.
  std::function<void()> OnChanged;
  // Runs when the designed form is made anew (New, Open, Undo, Redo), the old one gone.
  std::function<void()> OnFormReplaced;

 private:
  void Changed();

  TDesignerPalette FPalette;
  TPackageManager FPackages;
  TDesignDocument FDocument;
  TDesignSurface FSurface;
  TObjectInspector FInspector;
};
