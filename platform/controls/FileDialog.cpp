/*
 * Implements the open and save dialogs. Execute builds a modal box with a folder field, a list of
 * the folder's entries, a name field and a file-type combo, runs it, and copies the chosen path
 * into FileName only when the box closes with OK. ShowFolder reads a folder into FEntries, and
 * Refill filters those by the current masks into FRows and the list's rows. FRows and the list's
 * items are kept index for index, so a row number picks its entry. Accept and TakeName use the
 * focus and the typed name to change folder, change masks or finish.
 */
#include "FileDialog.h"

#include <functional>
#include <vector>

#include "Button.h"
#include "ComboBox.h"
#include "Dialogs.h"
#include "Edit.h"
#include "FileFilter.h"
#include "FileSystem.h"
#include "Label.h"
#include "ListBox.h"
#include "ui/Form.h"

// TSaveDialog is registered with no property list of its own.
PUBLISH_CLASS(TOpenDialog, TComponent,
              PROPERTIES(Prop<&Self::DefaultExt, &Self::SetDefaultExt>("DefaultExt"),
                         Prop<&Self::FileName, &Self::SetFileName>("FileName"),
                         Prop<&Self::Filter, &Self::SetFilter>("Filter"),
                         Prop<&Self::FilterIndex, &Self::SetFilterIndex>("FilterIndex",
                                                                          kDefaultFilterIndex),
                         Prop<&Self::InitialDir, &Self::SetInitialDir>("InitialDir"),
                         Prop<&Self::Title, &Self::SetTitle>("Title")))
PUBLISH_CLASS(TSaveDialog, TOpenDialog)

namespace fss = filesystem_seam;

namespace {

// The list of a file box, which tells a double click on a row.
class TFileList : public TListBox {
 public:
  using TListBox::TListBox;
  std::function<void()> OnDouble;

 protected:
  // The list's own double-click handling is replaced, not extended: only OnDouble runs.
  void DblClick() override {
    if (OnDouble) OnDouble();
  }
};

// Text after the last '/', or the whole path when there is none: "/home/a.txt" gives "a.txt", and
// "dir/" gives "".
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The box a file dialog shows while Execute runs.
class TFileBox {
 public:
  TFileBox(const TOpenDialog& dialog, bool saving);
  bool Run(std::string& chosen);

 private:
  template <class T>
  T* Add(const char* name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
    // Each control is owned by and placed on the form, so the form's tab order and active control
    // can reach it by name.
    auto* c = new T(&FForm);
    c->SetParent(&FForm);
    c->SetName(name);
    c->SetBounds(l, t, w, h);
    return c;
  }
  void AddLabel(const char* caption, std::int32_t top, TWinControl* focus);
  bool ShowFolder(const std::string& folder);
  void Refill();
  void UseFilter(std::int32_t index);
  // The selected row's entry; false for none.
  bool Selected(fss::TFolderEntry& entry) const;
  void GoInto(const fss::TFolderEntry& entry);
  void RowChosen();
  // OK or Enter: what happens depends on where the focus is.
  void Accept();
  // The name field's text as the file, a folder or a mask.
  void TakeName();
  void Error(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }

  // Read while the box runs, so the box must not outlive the dialog; Execute keeps it local.
  const TOpenDialog& FDialog;
  bool FSaving;
  TForm FForm{nullptr};
  TEdit* FFolderEdit;
  TFileList* FList;
  TEdit* FNameEdit;
  TComboBox* FTypes;
  std::string FFolder;
  std::vector<fss::TFolderEntry> FEntries;  // every entry of the folder
  std::vector<fss::TFolderEntry> FRows;     // the rows shown: "..", folders, matching files
  std::vector<TFileFilter> FFilters;
  // The masks a file must match to be listed: the chosen filter's, or those typed into the name
  // field.
  std::vector<std::string> FMasks;
  // The full path that TakeName accepts; Run reads it only after the form closes with mrOk.
  std::string FChosen;
};

TFileBox::TFileBox(const TOpenDialog& dialog, bool saving) : FDialog(dialog), FSaving(saving) {
  // An empty Title falls back to a caption that depends on whether the box is saving.
  FForm.SetCaption(!dialog.Title().empty() ? dialog.Title() : saving ? "Save As" : "Open");
  FForm.SetPosition(poScreenCenter);
  FFolderEdit = Add<TEdit>("FolderEdit", 96, 8, 336, 21);
  FList = Add<TFileList>("FileList", 8, 36, 424, 180);
  FNameEdit = Add<TEdit>("FileNameEdit", 96, 226, 250, 21);
  FTypes = Add<TComboBox>("TypeCombo", 96, 256, 250, 21);
  FTypes->SetStyle(csDropDownList);
  AddLabel("Look &in:", 11, FFolderEdit);
  AddLabel("File &name:", 229, FNameEdit);
  AddLabel("Files of &type:", 259, FTypes);
  auto* ok = Add<TButton>("OkButton", 357, 224, 75, 25);
  ok->SetCaption(saving ? "&Save" : "&Open");
  ok->SetDefault(true);
  ok->OnClick = TNotifyEvent([this](TObject*) { Accept(); });
  auto* cancel = Add<TButton>("CancelButton", 357, 254, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  // The tab order is the order of the box from the top, the name field first.
  FNameEdit->SetTabOrder(0);
  FForm.SetClientWidth(440);
  FForm.SetClientHeight(288);

  // A click on a file copies its name into the name field; a click on a folder or ".." leaves the
  // field alone.
  FList->OnClick = TNotifyEvent([this](TObject*) {
    fss::TFolderEntry entry;
    if (Selected(entry) && !entry.Folder) FNameEdit->SetText(entry.Name);
  });
  FList->OnDouble = [this] { RowChosen(); };
  FFilters = ParseFileFilter(dialog.Filter());
  for (const TFileFilter& f : FFilters) FTypes->Items()->Add(f.Description);
  FTypes->OnChange = TNotifyEvent([this](TObject*) { UseFilter(FTypes->ItemIndex()); });

  // The start folder is InitialDir if given, else the folder of a FileName that contains a '/',
  // else the current folder. Relative paths resolve against the current folder, and a start that
  // is not a folder falls back to it.
  const std::string cwd = fss::CurrentFolder();
  std::string start = dialog.InitialDir();
  const std::string file = dialog.FileName();
  if (start.empty() && file.find('/') != std::string::npos)
    start = fss::ParentFolder(fss::AbsolutePath(file, cwd));
  start = start.empty() ? cwd : fss::AbsolutePath(start, cwd);
  if (!fss::IsFolder(start)) start = cwd;
  FNameEdit->SetText(FileNamePart(file));
  // FilterIndex counts from 1, so an index of 0 or one past the filters picks the first filter.
  const std::int32_t index = dialog.FilterIndex() - 1;
  if (!FFilters.empty()) {
    const std::int32_t pick = index >= 0 && index < static_cast<std::int32_t>(FFilters.size()) ? index : 0;
    FTypes->SetItemIndex(pick);
    FMasks = FFilters[static_cast<std::size_t>(pick)].Masks;
  }
  // If listing fails, an error box shows and the box opens with an empty list.
  ShowFolder(start);
  FForm.SetActiveControl(FNameEdit);
}

void TFileBox::AddLabel(const char* caption, std::int32_t top, TWinControl* focus) {
  auto* label = new TLabel(&FForm);
  label->SetParent(&FForm);
  label->SetCaption(caption);
  label->SetBounds(8, top, 84, 13);
  label->SetFocusControl(focus);
}

bool TFileBox::Run(std::string& chosen) {
  if (FForm.ShowModal() != mrOk) return false;
  chosen = FChosen;
  return true;
}

// The listing is made first. FFolder, the entries and the folder field change only on success, so
// a failed listing leaves the previous folder shown.
bool TFileBox::ShowFolder(const std::string& folder) {
  std::vector<fss::TFolderEntry> entries;
  std::string error;
  if (!fss::ListFolder(folder, entries, error)) {
    Error("Cannot open the folder " + folder + ": " + error);
    return false;
  }
  FFolder = folder;
  FEntries = std::move(entries);
  FFolderEdit->SetText(FFolder);
  Refill();
  return true;
}

void TFileBox::Refill() {
  FRows.clear();
  // ".." leads every folder but the root. Folders are always listed whatever the masks, and only
  // files must match.
  if (FFolder != "/") FRows.push_back({"..", true});
  for (const fss::TFolderEntry& e : FEntries)
    if (e.Folder || MatchesAnyMask(e.Name, FMasks)) FRows.push_back(e);
  std::vector<std::string> texts;
  for (const fss::TFolderEntry& e : FRows) texts.push_back(e.Folder && e.Name != ".." ? e.Name + "/" : e.Name);
  FList->Items()->SetItems(std::move(texts));
}

void TFileBox::UseFilter(std::int32_t index) {
  // Ignores -1, which the combo reports when nothing is picked.
  if (index < 0 || index >= static_cast<std::int32_t>(FFilters.size())) return;
  FMasks = FFilters[static_cast<std::size_t>(index)].Masks;
  Refill();
}

bool TFileBox::Selected(fss::TFolderEntry& entry) const {
  const std::int32_t row = FList->ItemIndex();
  if (row < 0 || row >= static_cast<std::int32_t>(FRows.size())) return false;
  entry = FRows[static_cast<std::size_t>(row)];
  return true;
}

void TFileBox::GoInto(const fss::TFolderEntry& entry) {
  const std::string to =
      entry.Name == ".." ? fss::ParentFolder(FFolder) : fss::JoinPath(FFolder, entry.Name);
  // Selecting the first row after a move keeps the list usable from the keyboard.
  if (ShowFolder(to) && FList->Items()->Count() > 0) FList->SetItemIndex(0);
}

// A folder row is entered. A file row fills the name field and goes through TakeName, so the same
// existence and overwrite checks apply.
void TFileBox::RowChosen() {
  fss::TFolderEntry entry;
  if (!Selected(entry)) return;
  if (entry.Folder) {
    GoInto(entry);
    return;
  }
  FNameEdit->SetText(entry.Name);
  TakeName();
}

void TFileBox::Accept() {
  fss::TFolderEntry entry;
  // Order matters: a focused list with a selected row wins, then a focused folder field, and
  // otherwise the name field decides.
  if (FList->Focused() && Selected(entry)) {
    RowChosen();
    return;
  }
  if (FFolderEdit->Focused()) {
    const std::string to = fss::AbsolutePath(FFolderEdit->Text(), FFolder);
    if (fss::IsFolder(to))
      ShowFolder(to);
    else
      Error("The folder " + to + " does not exist.");
    return;
  }
  TakeName();
}

void TFileBox::TakeName() {
  const std::string name = FNameEdit->Text();
  if (name.empty()) return;
  // A name with '*' or '?' becomes the masks, split at ';': "*.c;*.h" gives "*.c" and "*.h", and a
  // trailing ';' adds an empty mask.
  if (name.find_first_of("*?") != std::string::npos) {
    FMasks.clear();
    std::size_t start = 0;
    for (std::size_t at; (at = name.find(';', start)) != std::string::npos; start = at + 1)
      FMasks.push_back(name.substr(start, at - start));
    FMasks.push_back(name.substr(start));
    Refill();
    return;
  }
  // A relative name resolves against the shown folder. A name that is a folder clears the field
  // and opens that folder.
  std::string path = fss::AbsolutePath(name, FFolder);
  if (fss::IsFolder(path)) {
    FNameEdit->SetText("");
    ShowFolder(path);
    return;
  }
  // The extension is added only when saving and the last part has no dot. With DefaultExt "txt",
  // "report" becomes "report.txt" and "data.csv" stays as it is.
  if (FSaving && !FDialog.DefaultExt().empty() &&
      FileNamePart(path).find('.') == std::string::npos)
    path += "." + FDialog.DefaultExt();
  const bool exists = fss::Exists(path);
  if (!FSaving && FDialog.Options().Contains(ofFileMustExist) && !exists) {
    Error(path + "\nThe file does not exist.");
    return;
  }
  if (FSaving && !fss::IsFolder(fss::ParentFolder(path))) {
    Error(path + "\nThe folder does not exist.");
    return;
  }
  // Any answer but Yes keeps the box open for another name.
  if (FSaving && exists && FDialog.Options().Contains(ofOverwritePrompt) &&
      MessageDlg(path + " already exists.\nDo you want to replace it?", mtConfirmation,
                 {mbYes, mbNo}, 0) != mrYes)
    return;
  FChosen = path;
  // This is the only place in the box that gives mrOk, so Run returns true only after these checks
  // pass.
  FForm.SetModalResult(mrOk);
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* owner) : TOpenDialog(owner, false) {}

TOpenDialog::TOpenDialog(TComponent* owner, bool saving) : TComponent(owner), FSaving(saving) {
  // Opening defaults to requiring an existing file; saving defaults to asking before replacing
  // one.
  FOptions = saving ? TOpenOptions{ofOverwritePrompt} : TOpenOptions{ofFileMustExist};
}

bool TOpenDialog::Execute() {
  TFileBox box(*this, FSaving);
  std::string chosen;
  // FileName changes only when the box closes with OK; a cancelled box keeps the previous value.
  if (!box.Run(chosen)) return false;
  FFileName = chosen;
  return true;
}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner, true) {}
