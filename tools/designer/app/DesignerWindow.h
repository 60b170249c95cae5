#pragma once

#include <memory>
#include <string>

#include "SelectionMarks.h"
#include "ui/Form.h"

class TButton;
class TFormDesigner;
class TInspectorGrid;
class TPaletteBar;

// The designer's main window: the commands (New, Open, Save, Save As, Install package, Undo,
// Redo, Cut, Copy, Paste, Delete, each with its shortcut; creation and tab order), the palette
// and the inspector. The form being designed is a window of its own beside it, its components
// live, whose mouse and keyboard input the design surface takes.
class TDesignerWindow : public TForm {
 public:
  explicit TDesignerWindow(TComponent* owner);
  ~TDesignerWindow() override;

  TFormDesigner& Designer() { return *FDesigner; }

 protected:
  bool CloseQuery() override;

 private:
  TButton* AddCommand(const char* caption, int x, int y, void (TDesignerWindow::*command)());
  // Takes the designed form's input and the shortcuts; true for what it took.
  bool FilterInput(const TBackendEvent& e);
  bool Shortcut(const TBackendEvent& e);
  void ShowDesignedForm();
  void Changed();

  void NewForm();
  void OpenForm();
  void SaveForm();
  void SaveFormAs();
  void InstallPackage();
  void Undo();
  void Redo();
  void Cut();
  void Copy();
  void Paste();
  void Delete();
  // The selected control one place earlier or later among the form's components (the order
  // they are made and written in), or in its parent's tab order.
  void MoveInOrder(bool tabOrder, int step);
  void CreateEarlier();
  void CreateLater();
  void TabEarlier();
  void TabLater();

  std::unique_ptr<TFormDesigner> FDesigner;
  TSelectionMarks* FMarks = nullptr;
  TPaletteBar* FPalette = nullptr;
  TInspectorGrid* FInspector = nullptr;
  bool FMouseDown = false;
};
