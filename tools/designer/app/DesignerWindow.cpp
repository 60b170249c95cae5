/*
 * The designer's main window: it lays out the menu, the palette bar and the inspector around one
 * TFormDesigner, and shows the designed form as a separate window. An application-wide input
 * filter set in the constructor decides, for each backend event, whether the inspector, the menu's
 * shortcuts or the design surface takes it. Mouse presses on the designed form drive the surface
 * and the selection marks. The file, edit and order commands call into the designer's document and
 * surface, and Changed then refreshes the caption, the undo and redo items, the inspector rows and
 * the marks. The destructor removes the filter before it frees the marks and the designer the
 * filter uses.
 */
#include "DesignerWindow.h"

#include <algorithm>
#include <cstdlib>

#include "ConfigFolder.h"
#include "Designer.h"
#include "InspectorGrid.h"
#include "PaletteBar.h"
#include "StringsDialog.h"
#include "backend/Backend.h"
#include "controls/ColorDialog.h"
#include "controls/Dialogs.h"
#include "controls/FileDialog.h"
#include "controls/FontDialog.h"
#include "graphics/Font.h"
#include "controls/MainMenu.h"
#include "core/Exceptions.h"
#include "ui/Application.h"
#include "ui/WinControl.h"

namespace {

// The client width; palette and inspector are inset 4 pixels on each side, so each is 392 wide.
constexpr int kWidth = 400;
constexpr const char* kFormFilter = "Form files (*.form)|*.form|All files (*)|*";

// Only these kinds can move or select controls, so only they refresh the selection marks at the
// end of FilterInput.
bool IsMouse(TBackendEventKind k) {
  return k == TBackendEventKind::MouseDown || k == TBackendEventKind::MouseUp ||
         k == TBackendEventKind::MouseMove;
}

}  // namespace

// FDesigner is built in the initialiser list because the palette, the inspector and the marks
// below each take one of its parts.
TDesignerWindow::TDesignerWindow(TComponent* owner)
    : TForm(owner),
      FDesigner(std::make_unique<TFormDesigner>(DesignerConfigFolder() + "/packages")) {
  SetAutoScroll(false);
  SetBounds(16, 40, kWidth, 640);
  // SetBounds sets the outer size; the client width is then fixed at kWidth, so the insets below
  // fit whatever border the window has.
  SetClientWidth(kWidth);
  MakeMenu();

  FPalette = new TPaletteBar(this, FDesigner->Palette());
  FPalette->SetParent(this);
  // One row of tabs plus one row of cells, with 6 pixels to spare.
  FPalette->SetBounds(4, 4, kWidth - 8,
                      TPaletteBar::kTabHeight + TPaletteBar::kCell + 6);
  // The picked class is handed to the surface, and after each mouse release FilterInput reads it
  // back into the palette.
  FPalette->OnPick = [this](const TClassInfo* cls) { FDesigner->Surface().SetPlacing(cls); };

  FInspector = new TInspectorGrid(this, FDesigner->Inspector());
  FInspector->SetParent(this);
  // The inspector starts 6 pixels below the palette and reaches to 4 above the bottom; Resize
  // keeps this top.
  const int top = FPalette->Top() + FPalette->Height() + 6;
  FInspector->SetBounds(4, top, kWidth - 8, ClientHeight() - top - 4);
  FInspector->OnAskFile = [this](const std::string& caption) {
    return AskFile(false, caption, "Pictures (*.png;*.bmp)|*.png;*.bmp|All files (*)|*", "");
  };
  FInspector->OnEditStrings = &EditStrings;
  FInspector->OnPickFont = [](const TFont& font, TFont& chosen) {
    TFontDialog dialog(nullptr);
    dialog.SetFont(&font);
    if (!dialog.Execute()) return false;
    chosen.Assign(dialog.Font());
    return true;
  };
  // The value is the property's text. A colour name known to TColor's type info, or a plain
  // decimal number such as "255", sets the dialog's colour; anything else, "-5" included, leaves
  // the dialog's own. Cancelling returns an empty string; otherwise the chosen colour comes back
  // as decimal text.
  FInspector->OnPickColor = [](const std::string& value) -> std::string {
    TColorDialog dialog(nullptr);
    if (const auto known = TypeInfoOf<TColor>::Get().ValueOf(value))
      dialog.SetColor(static_cast<TColor>(*known));
    else if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
      dialog.SetColor(static_cast<TColor>(std::strtol(value.c_str(), nullptr, 10)));
    if (!dialog.Execute()) return {};
    return std::to_string(static_cast<std::int64_t>(dialog.Color()));
  };

  // Owned by this window through a raw pointer and freed in the destructor.
  FMarks = new TSelectionMarks(FDesigner->Surface());
  FDesigner->OnChanged = [this] { Changed(); };
  // The marks drop the old form before the new one is shown and marked.
  FDesigner->OnFormReplaced = [this] {
    FMarks->FormGone();
    ShowDesignedForm();
  };
  // FilterInput returns true for an event it has taken and false to leave the event to the window
  // it was meant for.
  Application->SetInputFilter([this](const TBackendEvent& e) { return FilterInput(e); });
  // The packages of the last session; one that no longer loads is reported and dropped.
  FDesigner->Packages().LoadRemembered();
  // With the packages loaded, the palette, the designed form and the window are brought up to date
  // in that order.
  FPalette->PaletteChanged();
  ShowDesignedForm();
  Changed();
}

TDesignerWindow::~TDesignerWindow() {
  // The filter captures this window, so it is removed first; the marks go before the designer
  // because they were made from its surface.
  Application->SetInputFilter({});
  delete FMarks;
  FDesigner.reset();
}

// A null command gives an item with no click handler, which is how the menu headers and the "-"
// separators are made; every item is owned by this window.
TMenuItem* TDesignerWindow::AddCommand(TMenuItem* menu, const char* caption, TShortCut shortCut,
                                       void (TDesignerWindow::*command)()) {
  auto* item = new TMenuItem(this);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  if (command) item->OnClick = [this, command](TObject*) { (this->*command)(); };
  menu->Add(item);
  return item;
}

void TDesignerWindow::MakeMenu() {
  FMainMenu = new TMainMenu(this);
  TMenuItem* root = FMainMenu->Items();
  TMenuItem* file = AddCommand(root, "&File", scNone, nullptr);
  AddCommand(file, "&New", scCtrl | 'N', &TDesignerWindow::NewForm);
  AddCommand(file, "&Open...", scCtrl | 'O', &TDesignerWindow::OpenForm);
  AddCommand(file, "&Save", scCtrl | 'S', &TDesignerWindow::SaveForm);
  AddCommand(file, "Save &As...", scCtrl | scShift | 'S', &TDesignerWindow::SaveFormAs);
  AddCommand(file, "-", scNone, nullptr);
  AddCommand(file, "&Install package...", scNone, &TDesignerWindow::InstallPackage);
  AddCommand(file, "-", scNone, nullptr);
  AddCommand(file, "E&xit", scNone, &TDesignerWindow::Exit);
  TMenuItem* edit = AddCommand(root, "&Edit", scNone, nullptr);
  FUndoItem = AddCommand(edit, "&Undo", scCtrl | 'Z', &TDesignerWindow::Undo);
  FRedoItem = AddCommand(edit, "&Redo", scCtrl | 'Y', &TDesignerWindow::Redo);
  AddCommand(edit, "-", scNone, nullptr);
  AddCommand(edit, "Cu&t", scCtrl | 'X', &TDesignerWindow::Cut);
  AddCommand(edit, "&Copy", scCtrl | 'C', &TDesignerWindow::Copy);
  AddCommand(edit, "&Paste", scCtrl | 'V', &TDesignerWindow::Paste);
  AddCommand(edit, "&Delete", vk::Delete, &TDesignerWindow::Delete);
  AddCommand(edit, "-", scNone, nullptr);
  TMenuItem* order = AddCommand(edit, "&Order", scNone, nullptr);
  AddCommand(order, "Create &earlier", scNone, &TDesignerWindow::CreateEarlier);
  AddCommand(order, "Create &later", scNone, &TDesignerWindow::CreateLater);
  AddCommand(order, "-", scNone, nullptr);
  AddCommand(order, "Tab order &before", scNone, &TDesignerWindow::TabEarlier);
  AddCommand(order, "Tab order &after", scNone, &TDesignerWindow::TabLater);
  SetMenu(FMainMenu);
}

// Both dialogs are built and one is chosen by reference. An empty result means the dialog was
// cancelled, and each caller stops on it. Saving adds the "form" extension when none is typed.
std::string TDesignerWindow::AskFile(bool save, const std::string& title,
                                     const std::string& filter, const std::string& proposal) {
  TSaveDialog saveDialog(nullptr);
  TOpenDialog openDialog(nullptr);
  TOpenDialog& dialog = save ? saveDialog : openDialog;
  dialog.SetTitle(title);
  dialog.SetFilter(filter);
  dialog.SetFileName(proposal);
  if (save) dialog.SetDefaultExt("form");
  return dialog.Execute() ? dialog.FileName() : std::string();
}

// Resize can run before the inspector exists, during construction; the minimum of 8 keeps the size
// positive in a tiny window.
void TDesignerWindow::Resize() {
  TForm::Resize();
  // The inspector takes what the window has below the palette: a taller window shows more rows.
  if (!FInspector) return;
  const int top = FInspector->Top();
  FInspector->SetBounds(4, top, std::max(8, ClientWidth() - 8), std::max(8, ClientHeight() - top - 4));
}

void TDesignerWindow::ShowDesignedForm() {
  TDesignedForm& form = FDesigner->Document().Form();
  form.Show();
  FMarks->Update(form);
}

// Called after every change to the document, and also after a failed open or save, so the window
// always shows the document's current state.
void TDesignerWindow::Changed() {
  SetCaption(FDesigner->Document().Title());
  // Greyed while there is nothing to undo or redo (a line being edited has Ctrl+Z of its own).
  FUndoItem->SetEnabled(FDesigner->Document().CanUndo());
  FRedoItem->SetEnabled(FDesigner->Document().CanRedo());
  FInspector->RowsChanged();
  FMarks->Update(FDesigner->Document().Form());
}

bool TDesignerWindow::FilterInput(const TBackendEvent& e) {
  TDesignedForm& form = FDesigner->Document().Form();
  // While a value is being edited, Return commits it and Escape cancels it; every other key stays
  // with the edit line.
  if (e.Window == WindowId() && FInspector->Editing() && e.Kind == TBackendEventKind::KeyDown) {
    if (e.Key == vk::Return) {
      FInspector->CommitEdit();
      return true;
    }
    if (e.Key == vk::Escape) {
      FInspector->CancelEdit();
      return true;
    }
    return false;  // the line keeps its own editing keys, the clipboard's among them
  }
  // The inspector's keys move between its rows and work its lists, unless the menu is open or
  // the key is a shortcut.
  if (e.Window == WindowId() && e.Kind == TBackendEventKind::KeyDown && !FMainMenu->Tracking() &&
      !(e.Shift & ((1u << ssAlt) | (1u << ssCtrl))) && FInspector->HandleKey(e.Key))
    return true;
  // The main window's menu takes its shortcuts there itself; on the designed form they are
  // the same menu's. A dialog keeps its keys.
  if (e.Window != form.WindowId()) return false;
  // A key that is not a shortcut reaches the surface below.
  if (e.Kind == TBackendEventKind::KeyDown) {
    const TShiftState state = TShiftState::FromBits(e.Shift);
    if (TMenuItem* item = FMainMenu->FindShortCut(ShortCut(e.Key, state))) {
      item->Click();
      return true;
    }
  }
  TDesignSurface& surface = FDesigner->Surface();
  // The surface works in the form's client coordinates: a press at (30, 50) with a client offset
  // of (4, 24) reaches it as (26, 26).
  const TPoint o = form.ClientOffset();
  const TPoint p{e.Pos.X - o.X, e.Pos.Y - o.Y};
  const std::uint32_t shift = e.Shift;
  switch (e.Kind) {
    case TBackendEventKind::MouseDown:
      // Only the first button designs; other presses are swallowed so that the form's own controls
      // never receive them.
      if (e.Button != 1) return true;
      FMouseDown = true;
      // The capture keeps moves and the release coming while the pointer leaves the form;
      // FMouseDown makes moves without a press, and releases without one, do nothing.
      CurrentBackend().CaptureMouse(true);
      surface.MouseDown(p, shift);
      break;
    case TBackendEventKind::MouseMove:
      if (!FMouseDown) return true;
      surface.MouseMove(p, shift);
      break;
    case TBackendEventKind::MouseUp:
      if (!FMouseDown || e.Button != 1) return true;
      FMouseDown = false;
      CurrentBackend().CaptureMouse(false);
      surface.MouseUp(p, shift);
      // The palette then shows whether a class is still being placed.
      FPalette->SetPicked(surface.Placing());
      break;
    case TBackendEventKind::KeyDown:
      surface.KeyDown(e.Key, shift);
      break;
    case TBackendEventKind::CloseRequest:
      // The close box closes the form's file, asking first as File > New does, and leaves a
      // new form in its place; the designer goes on.
      NewForm();
      return true;
    default:
      // Text and the wheel do nothing to the designed form.
      return true;
  }
  // Key handling refreshes through Changed; here only mouse events update the marks.
  if (IsMouse(e.Kind)) FMarks->Update(form);
  return true;
}

// While the inspector edits a value in the focused line, an edit command acts on that line as its
// key would: the low byte of the shortcut is the key and its Ctrl and Shift bits become the shift
// state, so scCtrl | 'Z' sends Z with Ctrl. Returns false otherwise, and the caller then acts on
// the form.
bool TDesignerWindow::ToEditLine(TShortCut shortCut) {
  TWinControl* line = ActiveControl();
  if (!FInspector->Editing() || !line || !line->Focused()) return false;
  TShiftState shift;
  if (shortCut & scCtrl) shift.Include(ssCtrl);
  if (shortCut & scShift) shift.Include(ssShift);
  line->Perform(WM_KEYDOWN, KeyToWParam(static_cast<std::uint16_t>(shortCut & 0xFF), shift), 1);
  return true;
}

// The lambda asks for a path only when an unnamed form has to be saved, proposing Unit1.form.
bool TDesignerWindow::CloseQuery() {
  return FDesigner->CloseQuery(
      [this] { return AskFile(true, "Save form as", kFormFilter, "Unit1.form"); });
}

void TDesignerWindow::NewForm() {
  if (!CloseQuery()) return;
  FDesigner->Document().New();
  Changed();
}

void TDesignerWindow::OpenForm() {
  if (!CloseQuery()) return;
  // The file is asked for only after CloseQuery, so cancelling the save question keeps the current
  // form; the current path is proposed.
  const std::string path = AskFile(false, "Open form", kFormFilter, FDesigner->Document().Path());
  if (!path.empty()) OpenFile(path);
}

void TDesignerWindow::OpenFile(const std::string& path) {
  // A large form takes a moment to read and show: the pointer says so meanwhile, and is back
  // before an error box asks for a click.
  CurrentBackend().SetCursor(crHourGlass);
  try {
    FDesigner->Document().Open(path);
    CurrentBackend().SetCursor(crDefault);
  } catch (const Exception& e) {
    // The cursor is reset before the box appears, and Changed runs on this path too, so the window
    // matches whatever the document holds after the attempt.
    CurrentBackend().SetCursor(crDefault);
    MessageDlg("Cannot open " + path + ": " + e.Message(), mtError, {mbOK}, 0);
    Changed();
    return;
  }
  Changed();
  // A file whose events name methods the form's class lacks opens, so that they can be chosen
  // again, but no program loads it as it is: that is said at once.
  const TDesignedForm& form = FDesigner->Document().Form();
  std::string unknown;
  // Collects every handler whose error text is not empty, joined by ", ".
  for (const std::string& handler : form.Handlers())
    if (!form.HandlerError(handler).empty()) unknown += (unknown.empty() ? "" : ", ") + handler;
  if (!unknown.empty())
    MessageDlg(std::string(form.CodeClass()->Name()) + " has no published method of these " +
                   "handlers that the file's events name: " + unknown +
                   ".\nA program loads the file only once they are chosen again.",
               mtWarning, {mbOK}, 0);
}

void TDesignerWindow::SaveForm() {
  // A form that has never been saved goes through Save As, which asks for a path first.
  if (!FDesigner->Document().HasPath()) return SaveFormAs();
  try {
    FDesigner->Document().Save();
  } catch (const Exception& e) {
    MessageDlg("Cannot save the form: " + e.Message(), mtError, {mbOK}, 0);
  }
  Changed();
}

void TDesignerWindow::SaveFormAs() {
  const std::string proposal =
      FDesigner->Document().HasPath() ? FDesigner->Document().Path() : std::string("Unit1.form");
  const std::string path = AskFile(true, "Save form as", kFormFilter, proposal);
  if (path.empty()) return;
  try {
    FDesigner->Document().SaveAs(path);
  } catch (const Exception& e) {
    MessageDlg("Cannot save " + path + ": " + e.Message(), mtError, {mbOK}, 0);
  }
  Changed();
}

void TDesignerWindow::InstallPackage() {
  const std::string path =
      AskFile(false, "Install package", "Packages (*.so)|*.so|All files (*)|*", "");
  if (path.empty()) return;
  FDesigner->Packages().Install(path);
  // Rebuilt so that the classes the package registered appear as entries.
  FPalette->PaletteChanged();
}

void TDesignerWindow::Exit() { Close(); }

void TDesignerWindow::Undo() {
  // Each edit command goes to the value being edited first; see ToEditLine.
  if (!ToEditLine(scCtrl | 'Z')) FDesigner->Document().Undo();
}
void TDesignerWindow::Redo() {
  if (!ToEditLine(scCtrl | 'Y')) FDesigner->Document().Redo();
}
void TDesignerWindow::Cut() {
  if (!ToEditLine(scCtrl | 'X')) FDesigner->Surface().Cut();
}
void TDesignerWindow::Copy() {
  if (!ToEditLine(scCtrl | 'C')) FDesigner->Surface().Copy();
}
void TDesignerWindow::Paste() {
  if (!ToEditLine(scCtrl | 'V')) FDesigner->Surface().Paste();
}
void TDesignerWindow::Delete() {
  if (!ToEditLine(vk::Delete)) FDesigner->Surface().DeleteSelection();
}

// Acts only when exactly one control is selected. Tab order changes only for windowed controls.
// The creation index is the control's position among the form's components: index 3 with step -1
// asks for 2. Both are clamped at 0, with no upper clamp here.
void TDesignerWindow::MoveInOrder(bool tabOrder, int step) {
  const std::vector<TControl*> selected = FDesigner->Surface().Selection();
  if (selected.size() != 1) return;
  TControl& control = *selected[0];
  TDesignedForm& form = FDesigner->Document().Form();
  if (tabOrder) {
    if (auto* win = dynamic_cast<TWinControl*>(&control))
      FDesigner->Surface().SetTabOrder(control, std::max(0, win->TabOrder() + step));
    return;
  }
  int index = 0;
  while (index < form.ComponentCount() && form.Components(index) != &control) ++index;
  FDesigner->Surface().SetCreationOrder(control, std::max(0, index + step));
}

void TDesignerWindow::CreateEarlier() { MoveInOrder(false, -1); }
void TDesignerWindow::CreateLater() { MoveInOrder(false, 1); }
void TDesignerWindow::TabEarlier() { MoveInOrder(true, -1); }
void TDesignerWindow::TabLater() { MoveInOrder(true, 1); }
