/*
 * Tests component packages: what the palette holds, installing shared libraries into it, and the
 * file that remembers them between starts. Install loads a library, adds its classes to palette
 * pages and writes its canonical path to the list file. A new TFormDesigner built on that file
 * shows only the stock classes until LoadRemembered is called. Every failure is expected to give
 * exactly one mtError dialog, which the fixture records. The last tests cover the list's text
 * format and the form tool's palette command, run as a child process.
 */
#include <fstream>

#include "ChildProcess.h"
#include "DesignerFixture.h"
#include "PackageList.h"
#include "graphics/Bitmap.h"

namespace {

// The stock palette has two pages, with Standard first. Every stock item carries a palette icon
// kIconSize wide, and none of them has OwnIcon set.
TEST_F(DesignerTest, PaletteStartsWithTheLayersControlsAndTheStockGauge) {
  const std::vector<std::string> standard = PageClasses("Standard");
  for (const char* name : {"TLabel", "TMemo", "TButton", "TImage", "TTrackBar"})
    EXPECT_NE(std::find(standard.begin(), standard.end(), name), standard.end()) << name;
  EXPECT_EQ(PageClasses("Samples"), std::vector<std::string>{"TCGauge"});
  ASSERT_EQ(Designer->Palette().Pages().size(), 2u);
  EXPECT_EQ(Designer->Palette().Pages()[0].Name, "Standard");
  for (const auto& page : Designer->Palette().Pages())
    for (const auto& item : page.Items) {
      ASSERT_NE(item.Icon, nullptr);
      EXPECT_EQ(item.Icon->Width(), TDesignerPalette::kIconSize);
      EXPECT_FALSE(item.OwnIcon);
    }
}

TEST_F(DesignerTest, InstallingTheGaugesPackagePutsItOnSamplesAfterTheStockGauge) {
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  EXPECT_TRUE(Dialogs.empty());
  EXPECT_EQ(PageClasses("Samples"), (std::vector<std::string>{"TCGauge", "TUserColorGauge"}));
  // A second install of the same package adds nothing.
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  EXPECT_EQ(PageClasses("Samples").size(), 2u);
  EXPECT_EQ(ReadPackageList(ListFile()),
            std::vector<std::string>{std::filesystem::canonical(GAUGE_PACKAGE).string()});
}

TEST_F(DesignerTest, AnInstalledPackageIsLoadedAtTheNextStart) {
  ASSERT_TRUE(Designer->Packages().Install(GAUGE_PACKAGE));
  // Replacing the designer is a fresh start on the same list file. Nothing is loaded until
  // LoadRemembered.
  Designer = std::make_unique<TFormDesigner>(ListFile());
  EXPECT_EQ(PageClasses("Samples"), std::vector<std::string>{"TCGauge"});
  Designer->Packages().LoadRemembered();
  EXPECT_EQ(PageClasses("Samples"), (std::vector<std::string>{"TCGauge", "TUserColorGauge"}));
  EXPECT_TRUE(Dialogs.empty());
}

// Of the two remembered paths, only the missing one fails. It is reported once, removed when the
// list is rewritten, and the gauge still loads, so Samples holds two classes. At the next start
// the list no longer names it, so no new dialog appears.
TEST_F(DesignerTest, ARememberedPackageThatNoLongerLoadsIsReportedOnceAndDropped) {
  const std::string gone = File("gone.so");
  const std::string gauge = std::filesystem::canonical(GAUGE_PACKAGE).string();
  WritePackageList(ListFile(), {gone, gauge});
  Designer->Packages().LoadRemembered();
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Type, mtError);
  EXPECT_NE(Dialogs[0].Text.find(gone), std::string::npos) << Dialogs[0].Text;
  EXPECT_EQ(ReadPackageList(ListFile()), std::vector<std::string>{gauge});
  EXPECT_EQ(PageClasses("Samples").size(), 2u);
  Designer = std::make_unique<TFormDesigner>(ListFile());
  Designer->Packages().LoadRemembered();
  EXPECT_EQ(Dialogs.size(), 1u);
}

// Each case parses to its expected paths and must read back unchanged after PackageListText writes
// it. Trailing CRs and blank lines are dropped, but a CR inside a path is kept.
TEST(PackageListTest, ReadsALineAPathAndWritesWhatReadsBack) {
  struct Case {
    const char* Name;
    std::string Text;
    std::vector<std::string> Want;
  };
  const Case cases[] = {
      {"lines, blank ones skipped", "/a.so\n\n/b.so", {"/a.so", "/b.so"}},
      {"a list edited on Windows", "/a.so\r\n/b.so\r\n", {"/a.so", "/b.so"}},
      // A list converted to CRLF twice: the path is still the file's, not one ending in a CR.
      {"CRs at a line's end", "/a.so\r\r\n\r\n", {"/a.so"}},
      {"a CR inside a path is the path's", "/a\rb.so\n", {"/a\rb.so"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> paths = ParsePackageList(c.Text);
    EXPECT_EQ(paths, c.Want);
    EXPECT_EQ(ParsePackageList(PackageListText(paths)), paths);
  }
  // A path ending in CR, a path holding a newline, or an empty path cannot be held by the list,
  // and writing any of them throws.
  for (const char* path : {"/a.so\r", "/a\nb.so", ""}) {
    EXPECT_FALSE(PackageListHolds(path)) << path;
    EXPECT_THROW(PackageListText({"/ok.so", path}), Exception) << path;
  }
}

TEST_F(DesignerTest, APackageWhosePathTheListCannotHoldIsNotInstalled) {
  // Remembered, either path would read back at the next start as another file.
  for (const std::string& name : {std::string("gauge.so\r"), std::string("gau\nge.so")}) {
    SCOPED_TRACE(name);
    Dialogs.clear();
    // Install refuses such a path before anything is remembered, so the list file is never
    // created.
    EXPECT_FALSE(Designer->Packages().Install(File(name)));
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Type, mtError);
    EXPECT_NE(Dialogs[0].Text.find("line break"), std::string::npos) << Dialogs[0].Text;
    EXPECT_TRUE(Designer->Packages().Installed().empty());
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
  }
}

TEST_F(DesignerTest, APackageMaySupplyItsOwnIcon) {
  ASSERT_TRUE(Designer->Packages().Install(ICON_PACKAGE));
  const auto* item = Designer->Palette().FindItem("TTestTile");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->OwnIcon);
  // The pixel at (12,12) comes from the package's own icon. Its page, Tiles, is added after the
  // stock pages.
  EXPECT_EQ(item->Icon->ScanLine(12)[12], 0xFF123456u);
  EXPECT_EQ(Designer->Palette().Pages().back().Name, "Tiles");
}

// Each library that is not a working package gives one error box naming it, installs nothing,
// is not remembered, and the designer goes on placing components.
TEST_F(DesignerTest, ALibraryThatIsNotAWorkingPackageGivesAnErrorBoxAndTheDesignerGoesOn) {
  // For each broken library, Install returns false and gives one error naming the cause. The page
  // count and the list file stay unchanged, so nothing is added or remembered.
  const std::string text = File("notes.so");
  std::ofstream(text) << "not a shared library\n";
  struct TCase {
    std::string Path;
    std::string Says;
  } cases[] = {
      {text, "not a component package"},
      {File("missing.so"), "not a component package"},
      {PLAIN_LIBRARY, "no registration entry"},
      {RAISING_PACKAGE, "the tile refuses to register"},
      {RAW_THROW_PACKAGE, "raised something that is not an exception"},
      {NULL_CLASS_PACKAGE, "a null class for page Tiles"},
      // The entry's name is exported, but as data: it is no registration entry.
      {DATA_ENTRY_PACKAGE, "no registration entry"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    Dialogs.clear();
    const std::size_t pages = Designer->Palette().Pages().size();
    EXPECT_FALSE(Designer->Packages().Install(c.Path));
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Type, mtError);
    EXPECT_NE(Dialogs[0].Text.find(c.Says), std::string::npos) << Dialogs[0].Text;
    EXPECT_EQ(Designer->Palette().Pages().size(), pages);
    EXPECT_TRUE(ReadPackageList(ListFile()).empty());
  }
  // After all the failures, no tile class is on the palette, and the stock gauge can still be
  // placed.
  EXPECT_EQ(Designer->Palette().FindItem("TTestTile"), nullptr);
  const auto* stock = Designer->Palette().FindItem("TCGauge");
  ASSERT_NE(stock, nullptr);
  EXPECT_NE(Designer->Surface().Place(*stock->Class, {8, 8}), nullptr);
}

// The form tool's palette command calls the entry a user names: a broken package ends it with
// exit 1 and one line that names the package, never a signal.
TEST_F(DesignerTest, TheFormToolRefusesABrokenPackageWithOneLineNamingIt) {
  // Each case names a broken package and the text its error must contain. The entry name passed is
  // uTestTile_Register.
  struct TCase {
    const char* Path;
    const char* Says;
  } cases[] = {
      {RAISING_PACKAGE, "the tile refuses to register"},
      {RAW_THROW_PACKAGE, "its entry uTestTile_Register raised something that is not an exception"},
      {NULL_CLASS_PACKAGE, "a null class for page Tiles"},
      {DATA_ENTRY_PACKAGE, "has no entry function uTestTile_Register"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    const std::string out = File("palette.out"), err = File("palette.err");
    const TChildRun run =
        RunChildProcess(FORMTOOL, {"palette", c.Path, "uTestTile_Register"}, out, err);
    // A zero Fault means the child ended by exiting rather than by a signal.
    EXPECT_EQ(run.Fault, 0u);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(Read(out), "");
    const std::string said = Read(err);
    // rfind from position 0 returns 0 only when the output starts with "formtool: ".
    EXPECT_EQ(said.rfind("formtool: ", 0), 0u) << said;
    EXPECT_NE(said.find(c.Path), std::string::npos) << said;
    EXPECT_NE(said.find(c.Says), std::string::npos) << said;
    // Exactly one newline means the error is a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
