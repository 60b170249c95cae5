#include "DesignerWindow.h"

#include <algorithm>
#include <cstdlib>

#include "ConfigFolder.h"
#include "Designer.h"
#include "InspectorGrid.h"
#include "PaletteBar.h"
#include "PathPrompt.h"
#include "StringsDialog.h"
#include "controls/Button.h"
#include "controls/ColorDialog.h"
#include "controls/Dialogs.h"
#include "core/Exceptions.h"
#include "ui/Application.h"
#include "ui/WinControl.h"

namespace {

constexpr int kWidth = 400, kCommandWidth = 64, kCommandHeight = 25;
constexpr std::uint32_t kCtrl = 1u << ssCtrl, kShift = 1u << ssShift;

bool IsMouse(TBackendEventKind k) {
  return k == TBackendEventKind::MouseDown || k == TBackendEventKind::MouseUp ||
         k == TBackendEventKind::MouseMove;
}

}  // namespace

TDesignerWindow::TDesignerWindow(TComponent* owner)
    : TForm(owner),
      FDesigner(std::make_unique<TFormDesigner>(DesignerConfigFolder() + "/packages")) {
  SetAutoScroll(false);
  SetBounds(16, 40, kWidth, 640);
  SetClientWidth(kWidth);
  const int row2 = 8 + kCommandHeight + 4;
  AddCommand("New", 8, 8, &TDesignerWindow::NewForm);
  AddCommand("Open...", 8 + kCommandWidth, 8, &TDesignerWindow::OpenForm);
  AddCommand("Save", 8 + 2 * kCommandWidth, 8, &TDesignerWindow::SaveForm);
  AddCommand("Save As...", 8 + 3 * kCommandWidth, 8, &TDesignerWindow::SaveFormAs);
  AddCommand("Install...", 8 + 4 * kCommandWidth + 8, 8, &TDesignerWindow::InstallPackage);
  AddCommand("Undo", 8, row2, &TDesignerWindow::Undo);
  AddCommand("Redo", 8 + kCommandWidth, row2, &TDesignerWindow::Redo);
  AddCommand("Cut", 8 + 2 * kCommandWidth, row2, &TDesignerWindow::Cut);
  AddCommand("Copy", 8 + 3 * kCommandWidth, row2, &TDesignerWindow::Copy);
  AddCommand("Paste", 8 + 4 * kCommandWidth, row2, &TDesignerWindow::Paste);
  AddCommand("Delete", 8 + 5 * kCommandWidth, row2, &TDesignerWindow::Delete);
  const int row3 = row2 + kCommandHeight + 4;
  AddCommand("Earlier", 8, row3, &TDesignerWindow::CreateEarlier);
  AddCommand("Later", 8 + kCommandWidth, row3, &TDesignerWindow::CreateLater);
  AddCommand("Tab -", 8 + 2 * kCommandWidth, row3, &TDesignerWindow::TabEarlier);
  AddCommand("Tab +", 8 + 3 * kCommandWidth, row3, &TDesignerWindow::TabLater);

  FPalette = new TPaletteBar(this, FDesigner->Palette());
  FPalette->SetParent(this);
  FPalette->SetBounds(4, row3 + kCommandHeight + 8, kWidth - 8,
                      TPaletteBar::kTabHeight + TPaletteBar::kCell + 6);
  FPalette->OnPick = [this](const TClassInfo* cls) { FDesigner->Surface().SetPlacing(cls); };

  FInspector = new TInspectorGrid(this, FDesigner->Inspector());
  FInspector->SetParent(this);
  const int top = FPalette->Top() + FPalette->Height() + 6;
  FInspector->SetBounds(4, top, kWidth - 8, ClientHeight() - top - 4);
  FInspector->OnAskFile = [](const std::string& caption) { return PromptForPath(caption, ""); };
  FInspector->OnEditStrings = &EditStrings;
  FInspector->OnPickColor = [](const std::string& value) -> std::string {
    TColorDialog dialog(nullptr);
    if (const auto known = TypeInfoOf<TColor>::Get().ValueOf(value))
      dialog.SetColor(static_cast<TColor>(*known));
    else if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
      dialog.SetColor(static_cast<TColor>(std::strtol(value.c_str(), nullptr, 10)));
    if (!dialog.Execute()) return {};
    return std::to_string(static_cast<std::int64_t>(dialog.Color()));
  };

  FMarks = new TSelectionMarks(FDesigner->Surface());
  FDesigner->OnChanged = [this] { Changed(); };
  FDesigner->OnFormReplaced = [this] {
    FMarks->FormGone();
    ShowDesignedForm();
  };
  Application->SetInputFilter([this](const TBackendEvent& e) { return FilterInput(e); });
  // The packages of the last session; one that no longer loads is reported and dropped.
  FDesigner->Packages().LoadRemembered();
  FPalette->PaletteChanged();
  ShowDesignedForm();
  Changed();
}

TDesignerWindow::~TDesignerWindow() {
  Application->SetInputFilter({});
  delete FMarks;
  FDesigner.reset();
}

TButton* TDesignerWindow::AddCommand(const char* caption, int x, int y,
                                     void (TDesignerWindow::*command)()) {
  auto* button = new TButton(this);
  button->SetParent(this);
  button->SetCaption(caption);
  button->SetBounds(x, y, kCommandWidth - 4, kCommandHeight);
  button->OnClick = [this, command](TObject*) { (this->*command)(); };
  return button;
}

void TDesignerWindow::ShowDesignedForm() {
  TDesignedForm& form = FDesigner->Document().Form();
  form.Show();
  FMarks->Update(form);
}

void TDesignerWindow::Changed() {
  SetCaption(FDesigner->Document().Title());
  FInspector->RowsChanged();
  FMarks->Update(FDesigner->Document().Form());
}

bool TDesignerWindow::FilterInput(const TBackendEvent& e) {
  TDesignedForm& form = FDesigner->Document().Form();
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
  // The shortcuts are the designer's two windows' own: a dialog keeps its keys.
  const bool ours = e.Window == WindowId() || e.Window == form.WindowId();
  if (ours && e.Kind == TBackendEventKind::KeyDown && Shortcut(e)) return true;
  if (e.Window != form.WindowId()) return false;
  TDesignSurface& surface = FDesigner->Surface();
  const TPoint o = form.ClientOffset();
  const TPoint p{e.Pos.X - o.X, e.Pos.Y - o.Y};
  const std::uint32_t shift = e.Shift;
  switch (e.Kind) {
    case TBackendEventKind::MouseDown:
      if (e.Button != 1) return true;
      FMouseDown = true;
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
      FPalette->SetPicked(surface.Placing());
      break;
    case TBackendEventKind::KeyDown:
      surface.KeyDown(e.Key, shift);
      break;
    default:
      // Text, the wheel and the close box of the designed form do nothing to it.
      return true;
  }
  if (IsMouse(e.Kind)) FMarks->Update(form);
  return true;
}

bool TDesignerWindow::Shortcut(const TBackendEvent& e) {
  const bool ctrl = e.Shift & kCtrl, shift = e.Shift & kShift;
  if (!ctrl) return false;
  switch (e.Key) {
    case 'N':
      NewForm();
      return true;
    case 'O':
      OpenForm();
      return true;
    case 'S':
      shift ? SaveFormAs() : SaveForm();
      return true;
    case 'Z':
      shift ? Redo() : Undo();
      return true;
    case 'Y':
      Redo();
      return true;
    case 'X':
      Cut();
      return true;
    case 'C':
      Copy();
      return true;
    case 'V':
      Paste();
      return true;
    default:
      return false;
  }
}

bool TDesignerWindow::CloseQuery() {
  return FDesigner->CloseQuery([] { return PromptForPath("Save form as", "Unit1.form"); });
}

void TDesignerWindow::NewForm() {
  if (!CloseQuery()) return;
  FDesigner->Document().New();
  Changed();
}

void TDesignerWindow::OpenForm() {
  if (!CloseQuery()) return;
  const std::string path = PromptForPath("Open form", FDesigner->Document().Path());
  if (path.empty()) return;
  try {
    FDesigner->Document().Open(path);
  } catch (const Exception& e) {
    MessageDlg("Cannot open " + path + ": " + e.Message(), mtError, {mbOK}, 0);
  }
  Changed();
}

void TDesignerWindow::SaveForm() {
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
  const std::string path = PromptForPath("Save form as", proposal);
  if (path.empty()) return;
  try {
    FDesigner->Document().SaveAs(path);
  } catch (const Exception& e) {
    MessageDlg("Cannot save " + path + ": " + e.Message(), mtError, {mbOK}, 0);
  }
  Changed();
}

void TDesignerWindow::InstallPackage() {
  const std::string path = PromptForPath("Install package", "");
  if (path.empty()) return;
  FDesigner->Packages().Install(path);
  FPalette->PaletteChanged();
}

void TDesignerWindow::Undo() { FDesigner->Document().Undo(); }
void TDesignerWindow::Redo() { FDesigner->Document().Redo(); }
void TDesignerWindow::Cut() { FDesigner->Surface().Cut(); }
void TDesignerWindow::Copy() { FDesigner->Surface().Copy(); }
void TDesignerWindow::Paste() { FDesigner->Surface().Paste(); }
void TDesignerWindow::Delete() { FDesigner->Surface().DeleteSelection(); }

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
