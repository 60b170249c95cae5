#include <fstream>
#include <iterator>

#include "ChildProcess.h"
#include "DesignerFixture.h"
#include "core/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

// What formtool writes for a form file, as the form tool's own reader and writer see it.
std::string FormToolWrite(const std::string& path, const std::string& outPath) {
  const TChildRun run = RunChildProcess(FORMTOOL, {"write", path}, outPath, "");
  EXPECT_EQ(run.ExitCode, 0) << path;
  std::ifstream in(SystemPath(outPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DesignerTest, ASavedFormReloadsAndSavesBackByteForByteAndTheFormToolReadsItUnchanged) {
  PlaceGauge({16, 16});
  ASSERT_TRUE(Set("GGProgress", "57"));
  ASSERT_TRUE(Set("GGBevelSelect", "ucbsOuter"));
  TDesignDocument& doc = Designer->Document();
  const std::string first = File("Unit2.form");
  doc.SaveAs(first);
  EXPECT_FALSE(doc.Modified());
  const std::string saved = Read(first);
  EXPECT_NE(saved.find("GGProgress = 57"), std::string::npos) << saved;
  doc.New();
  doc.Open(first);
  EXPECT_FALSE(doc.Modified());
  ASSERT_NE(doc.Form().FindComponent("UserColorGauge1"), nullptr);
  doc.SaveAs(File("again.form"));
  EXPECT_EQ(Read(File("again.form")), saved);
  EXPECT_EQ(FormToolWrite(first, File("formtool.out")), saved);
}

// Files that the form tool writes (the demo's form, the sample gauges) load in the designer and
// save back as they were.
TEST_F(DesignerTest, FilesTheFormToolWritesSaveBackByteForByte) {
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  for (const char* source : {DEMO_FORM, SAMPLE_FORM}) {
    SCOPED_TRACE(source);
    const std::string written = FormToolWrite(source, File("formtool.out"));
    ASSERT_FALSE(written.empty());
    const std::string path = File("written.form");
    std::ofstream(path, std::ios::binary) << written;
    Designer->Document().Open(path);
    EXPECT_FALSE(Designer->Document().Modified());
    Designer->Document().Save();
    EXPECT_EQ(Read(path), written);
  }
  EXPECT_TRUE(Dialogs.empty());
}

TEST_F(DesignerTest, TheTitleShowsTheFileAndAMarkForUnsavedChanges) {
  TDesignDocument& doc = Designer->Document();
  EXPECT_EQ(doc.Title(), "Untitled - Form Designer");
  PlaceGauge();
  EXPECT_EQ(doc.Title(), "Untitled * - Form Designer");
  doc.SaveAs(File("Unit3.form"));
  EXPECT_EQ(doc.Title(), "Unit3.form - Form Designer");
  // Undoing back to what was saved is no change.
  ASSERT_TRUE(Designer->Surface().KeyDown(vk::Right, 0));
  EXPECT_EQ(doc.Title(), "Unit3.form * - Form Designer");
  doc.Undo();
  EXPECT_FALSE(doc.Modified());
}

TEST_F(DesignerTest, ClosingWithUnsavedChangesAsks) {
  PlaceGauge();
  struct TCase {
    int Answer;
    bool MayClose;
    bool Saved;
  } cases[] = {{mrCancel, false, false}, {mrNo, true, false}, {mrYes, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer);
    Answer = c.Answer;
    Dialogs.clear();
    std::filesystem::remove(File("closing.form"));
    EXPECT_EQ(Designer->CloseQuery([&] { return File("closing.form"); }), c.MayClose);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Type, mtConfirmation);
    EXPECT_EQ(std::filesystem::exists(File("closing.form")), c.Saved);
    if (c.Saved) {
      EXPECT_FALSE(Designer->Document().Modified());
      // Nothing unsaved: no question.
      EXPECT_TRUE(Designer->CloseQuery({}));
      EXPECT_EQ(Dialogs.size(), 1u);
    }
  }
}

TEST_F(DesignerTest, AFileThatIsNotAFormLeavesTheDocumentAsItWas) {
  PlaceGauge();
  const std::string before = Designer->Document().Text();
  std::ofstream(File("bad.form")) << "TForm1 Form1 {\n  Width = \n}\n";
  EXPECT_THROW(Designer->Document().Open(File("bad.form")), EReadError);
  EXPECT_THROW(Designer->Document().Open(File("absent.form")), Exception);
  EXPECT_EQ(Designer->Document().Text(), before);
  EXPECT_FALSE(Designer->Document().HasPath());
}

// A form that reads but cannot be shown (its gauge too large for any bitmap) is a failed open
// too: the form it made is destroyed with its window, and the one designed before is back,
// shown as the designer's window shows every form it designs.
TEST_F(DesignerTest, AFormThatCannotBeShownLeavesTheDocumentAsItWas) {
  Designer->OnFormReplaced = [this] { Designer->Document().Form().Show(); };
  PlaceGauge();
  Designer->Document().Form().Show();
  Application->ProcessMessages();
  const std::string before = Designer->Document().Text();
  const TForm* designed = &Designer->Document().Form();
  const std::size_t forms = Application->Forms().size();
  std::ofstream(File("huge.form")) << "TForm1 Form1 {\n  Width = 300\n  Height = 200\n"
                                      "  TUserColorGauge G {\n    Width = 32767\n"
                                      "    Height = 32767\n  }\n}\n";
  EXPECT_THROW(Designer->Document().Open(File("huge.form")), Exception);
  EXPECT_EQ(&Designer->Document().Form(), designed);
  EXPECT_TRUE(designed->Showing());
  EXPECT_EQ(Application->Forms().size(), forms);
  EXPECT_EQ(Designer->Document().Text(), before);
  EXPECT_FALSE(Designer->Document().HasPath());
  Application->ProcessMessages();
  EXPECT_TRUE(Dialogs.empty());
}

// A form with as many tab sheets as a form may hold opens, is shown and paints in about the time
// of a small form: each tab is measured once, not again for every tab before it.
TEST_F(DesignerTest, AFormWithNineThousandTabSheetsOpensAndPaints) {
  Designer->OnFormReplaced = [this] { Designer->Document().Form().Show(); };
  std::ofstream out(File("tabs.form"));
  out << "TForm1 Form1 {\n  Width = 600\n  Height = 300\n"
         "  TPageControl P {\n    Width = 500\n    Height = 200\n";
  for (int i = 0; i < 9000; ++i)
    out << "    TTabSheet T" << i << " {\n      Caption = \"Page " << i << "\"\n    }\n";
  out << "  }\n}\n";
  out.close();
  Designer->Document().Open(File("tabs.form"));
  Application->ProcessMessages();
  EXPECT_TRUE(Designer->Document().Form().Showing());
  EXPECT_TRUE(Dialogs.empty());
  EXPECT_NE(Designer->Document().Form().FindComponent("T8999"), nullptr);
}

}  // namespace
