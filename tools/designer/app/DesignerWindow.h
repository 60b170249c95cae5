#pragma once

#include <memory>
#include <string>

#include "SelectionMarks.h"
#include "controls/ShortCut.h"
#include "ui/Form.h"

class TFormDesigner;
class TMainMenu;
class TMenuItem;
class TInspectorGrid;
class TPaletteBar;

// The designer's main window: the menu bar of commands (File: New, Open, Save, Save As,
// Install package, Exit; Edit: Undo, Redo, Cut, Copy, Paste, Delete, creation and tab order;
// each with its shortcut), the palette and the inspector. The form being designed is a window of its own beside it, its components
// live, whose mouse and keyboard input the design surface takes.
class TDesignerWindow : public TForm {
 public:
  explicit TDesignerWindow(TComponent* owner);
  ~TDesignerWindow() override;

  TFormDesigner& Designer() { return *FDesigner; }
  // Opens a form file, as File > Open does once the file is picked; one that cannot be read is
  // reported in an error box and the form stays as it was.
  void OpenFile(const std::string& path);

 protected:
  bool CloseQuery() override;
  void Resize() override;

 private:
  TMenuItem* AddCommand(TMenuItem* menu, const char* caption, TShortCut shortCut,
                        void (TDesignerWindow::*command)());
  void MakeMenu();
  // Takes the designed form's input and, for its window, the menu's shortcuts; true for what
  // it took.
  bool FilterInput(const TBackendEvent& e);
  // An Edit command while the inspector edits a value is the line's own: its key goes to the
  // line instead. True when it went.
  bool ToEditLine(TShortCut shortCut);
  std::string AskFile(bool save, const std::string& title, const std::string& filter,
                      const std::string& proposal);
  void Exit();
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
  TMainMenu* FMainMenu = nullptr;
  TMenuItem* FUndoItem = nullptr;
  TMenuItem* FRedoItem = nullptr;
  TSelectionMarks* FMarks = nullptr;
  TPaletteBar* FPalette = nullptr;
  TInspectorGrid* FInspector = nullptr;
  bool FMouseDown = false;
};
