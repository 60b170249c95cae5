/*
 * Runs the open and save dialogs modally against a temporary folder and checks the accepted file
 * name and how many message boxes appeared. In most tests, input is queued on the headless backend
 * before Execute, so the shown dialog consumes it in order. One test instead acts from the
 * backend's idle hook: on each pass it finds the modal form, looks up its controls by name and
 * takes a single step. A last test calls the filter parser and the mask matcher directly.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DialogRecorder.h"
#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/FileDialog.h"
#include "controls/FileFilter.h"
#include "controls/ListBox.h"

namespace {

namespace fs = std::filesystem;

// A folder of a.form, b.form, notes.txt, Pic.PNG and sub/c.form.
class FileDialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The process id keeps this folder apart from other runs at the same time.
    Dir = (fs::temp_directory_path() / ("file-dialog-" + std::to_string(getpid()))).string();
    fs::create_directories(Dir + "/sub");
    // Each file holds one byte; only the names and the folder matter.
    for (const char* name : {"a.form", "b.form", "notes.txt", "Pic.PNG", "sub/c.form"})
      std::ofstream(Dir + "/" + name) << "x";
  }
  void TearDown() override {
    fs::remove_all(Dir);
    UiTest::TearDown();
  }
  // Key steps are sent as key presses; every other step is sent as a text-input event carrying its
  // text.
  static void Queue(THeadlessBackend& backend, const std::vector<TStep>& steps) {
    for (const TStep& s : steps) {
      if (s.Kind == TStep::Key) {
        backend.InjectKey(s.Code, s.Shift);
        continue;
      }
      TBackendEvent e;
      e.Kind = TBackendEventKind::TextInput;
      e.Text = s.Text;
      backend.Inject(e);
    }
  }
  // The first form that is both modal and showing, or null when no dialog is up.
  static TForm* ModalForm() {
    for (TForm* form : Application->Forms())
      if (form->Modal() && form->Showing()) return form;
    return nullptr;
  }
  static std::vector<std::string> Rows(TListBox* list) { return list->Items()->Items(); }

  std::string Dir;
};

// Pairs of a description and its masks, all separated by |.
constexpr const char* kFilter = "Form files (*.form)|*.form|All files (*)|*";

TEST_F(FileDialogTest, EnterTakesANameGoesIntoFoldersAndChecksWhatItTakes) {
  struct Case {
    const char* Name;
    bool Save;
    std::vector<TStep> Steps;
    bool WantAccepted;
    const char* WantFile;  // under Dir
    int WantDialogs;       // error boxes and questions on the way
  };
  const Case cases[] = {
      {"a typed name", false, {Commit("a.form"), Key(vk::Return)}, true, "/a.form", 0},
      {"a missing file is refused", false, {Commit("zz.form"), Key(vk::Return), Key(vk::Escape)},
       false, nullptr, 1},
      {"a typed folder is gone into", false,
       {Commit("sub"), Key(vk::Return), Commit("c.form"), Key(vk::Return)}, true, "/sub/c.form", 0},
      {"a typed path", false, {Commit("sub/../b.form"), Key(vk::Return)}, true, "/b.form", 0},
      {"Escape cancels", false, {Commit("a.form"), Key(vk::Escape)}, false, nullptr, 0},
      {"saving adds the default extension", true, {Commit("new"), Key(vk::Return)}, true,
       "/new.form", 0},
      {"saving over a file asks first", true, {Commit("a.form"), Key(vk::Return)}, true,
       "/a.form", 1},
      {"saving into a missing folder is refused", true,
       {Commit("nowhere/x.form"), Key(vk::Return), Key(vk::Escape)}, false, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TDialogRecorder boxes;
    TSaveDialog save(nullptr);
    TOpenDialog open(nullptr);
    // Both dialogs are built for every case, and the reference drives the chosen one through the
    // open dialog's interface.
    TOpenDialog& dialog = c.Save ? save : open;
    dialog.SetFilter(kFilter);
    dialog.SetDefaultExt("form");
    dialog.SetInitialDir(Dir);
    // This preset name is what FileName still reads whenever the dialog is not accepted.
    dialog.SetFileName("before");
    // Queued before Execute, the steps run once the dialog is up, until one of them closes it.
    Queue(*Backend, c.Steps);
    EXPECT_EQ(dialog.Execute(), c.WantAccepted);
    // Compared as paths: the dialog gives the system's own separators.
    EXPECT_EQ(fs::path(dialog.FileName()),
              fs::path(c.WantFile ? Dir + c.WantFile : std::string("before")));
    // A refused missing file counts one error box, which the queued Escape then closes along with
    // the dialog.
    EXPECT_EQ(static_cast<int>(boxes.Texts().size()), c.WantDialogs);
  }
}

TEST_F(FileDialogTest, AnOverwriteAnsweredNoKeepsTheBoxOpen) {
  int asked = 0;
  // Every question is answered No, so the overwrite is refused, the box stays open, and the queued
  // Escape cancels it.
  const TDialogHandler previous = SetDialogHandler([&](const std::string&, TMsgDlgType, TMsgDlgButtons) {
    ++asked;
    return static_cast<int>(mrNo);
  });
  TSaveDialog dialog(nullptr);
  dialog.SetInitialDir(Dir);
  Queue(*Backend, {Commit("a.form"), Key(vk::Return), Key(vk::Escape)});
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(asked, 1);
  // Without the option it takes the file as it is.
  dialog.SetOptions({});
  Queue(*Backend, {Commit("a.form"), Key(vk::Return)});
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(asked, 1);
  // The earlier handler is restored so later tests see the default.
  SetDialogHandler(previous);
}

TEST_F(FileDialogTest, TheListShowsWhatTheFilterLetsThroughAndDoubleClicksMoveAbout) {
  TOpenDialog dialog(nullptr);
  dialog.SetFilter("Pictures (*.png;*.bmp)|*.png;*.bmp|" + std::string(kFilter));
  // The index counts from 1: 2 picks the form files, as seen[0] shows only a.form and b.form.
  dialog.SetFilterIndex(2);
  dialog.SetInitialDir(Dir);
  std::vector<std::vector<std::string>> seen;
  int step = 0;
  Backend->OnIdle = [&](THeadlessBackend& backend) {
    TForm* form = ModalForm();
    if (!form) return;
    auto* list = dynamic_cast<TListBox*>(form->FindComponent("FileList"));
    const auto doubleClick = [&](int row) {
      const TRect r = list->ItemRect(row);
      // Only queued: the events are handled when this returns, and the next idle takes the
      // next step.
      for (int clicks : {1, 2})
        for (TBackendEventKind kind : {TBackendEventKind::MouseDown, TBackendEventKind::MouseUp}) {
          TBackendEvent e;
          e.Kind = kind;
          e.Pos = list->ClientToForm({r.Left + 4, r.Top + 3});
          e.Button = 1;
          e.Clicks = clicks;
          backend.Inject(e);
        }
    };
    // Each pass records the rows before acting, so seen[n] is the list the step n + 1 found.
    ++step;
    seen.push_back(Rows(list));
    if (step == 1) doubleClick(1);  // sub/
    if (step == 2) doubleClick(0);  // ..
    if (step == 3) {
      dynamic_cast<TWinControl*>(form->FindComponent("FileNameEdit"))->SetFocus();
      // A mask typed with Enter replaces the filter instead of opening a file.
      Queue(backend, {Commit("*.png"), Key(vk::Return)});
    }
    if (step == 4) doubleClick(2);  // Pic.PNG
  };
  EXPECT_TRUE(dialog.Execute());
  Backend->OnIdle = nullptr;
  EXPECT_EQ(fs::path(dialog.FileName()), fs::path(Dir + "/Pic.PNG"));
  ASSERT_GE(seen.size(), 4u);
  using V = std::vector<std::string>;
  EXPECT_EQ(seen[0], (V{"..", "sub/", "a.form", "b.form"}));
  EXPECT_EQ(seen[1], (V{"..", "c.form"}));
  EXPECT_EQ(seen[2], seen[0]);
  EXPECT_EQ(seen[3], (V{"..", "sub/", "Pic.PNG"})) << "a typed mask filters, case-blind";
}

TEST(FileFilter, ParsesPairsAndMatchesMasks) {
  const std::vector<TFileFilter> f = ParseFileFilter("Pictures (*.png;*.bmp)|*.png;*.bmp|All|*");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].Description, "Pictures (*.png;*.bmp)");
  EXPECT_EQ(f[0].Masks, (std::vector<std::string>{"*.png", "*.bmp"}));
  EXPECT_EQ(f[1].Masks, (std::vector<std::string>{"*"}));
  EXPECT_TRUE(ParseFileFilter("").empty());
  struct Case {
    const char* Name;
    const char* Mask;
    bool Want;
  };
  // "?" stands for exactly one character, so "ab" matches "a?" but "a" does not. "*" also matches
  // the empty name, and case is ignored.
  const Case cases[] = {{"a.form", "*.form", true},   {"a.form.bak", "*.form", false},
                        {"A.FORM", "*.form", true},   {"ab", "a?", true},
                        {"a", "a?", false},           {"x.tar.gz", "*.*.gz", true},
                        {"", "*", true},              {"abc", "a*c*", true}};
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.Name, c.Mask), c.Want) << c.Name << " " << c.Mask;
}

}  // namespace
