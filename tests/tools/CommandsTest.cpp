#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whitespace-separated fields of each line of props' output.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(text)) {
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string f; fields >> f;) row.push_back(f);
    rows.push_back(row);
  }
  return rows;
}

// The sample is kept in the writer's own form, so writing it back gives the same bytes, and
// the output read again gives them once more.
TEST(FormToolWrite, TheSampleRoundTripsByteForByte) {
  const std::string original = ReadWholeFile(SAMPLE_FORM);
  ASSERT_FALSE(original.empty());
  const TToolRun first = RunTool({"write", SAMPLE_FORM});
  ASSERT_EQ(first.ExitCode, 0) << first.Err;
  EXPECT_EQ(first.Out, original);
  EXPECT_EQ(first.Err, "");

  // A hand-written file in another order and spacing comes out in the writer's form.
  const std::string loose = TempPath(".form");
  WriteWholeFile(loose,
                 "\xEF\xBB\xBFTForm F {\r\n\tTUserColorGauge G { GGProgress = 30\r\n"
                 "  Width = 12\r\n  GGPercentFont.Name = \"\xEB\x8F\x8B\xEC\x9B\x80\" }\r\n}\r\n");
  const TToolRun normalised = RunTool({"write", loose});
  ASSERT_EQ(normalised.ExitCode, 0) << normalised.Err;
  EXPECT_NE(normalised.Out.find("    Width = 12\n"), std::string::npos) << normalised.Out;
  EXPECT_LT(normalised.Out.find("Width = 12"), normalised.Out.find("GGProgress = 30"))
      << "published order, not file order";
  WriteWholeFile(loose, normalised.Out);
  EXPECT_EQ(RunTool({"write", loose}).Out, normalised.Out);
}

TEST(FormToolProps, TheGaugeListsItsPublishedPropertiesInOrder) {
  const TToolRun run = RunTool({"props", "TUserColorGauge"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::vector<std::vector<std::string>> expected = {
      {"Name", "tkString", "none"},
      {"Tag", "tkInteger", "0"},
      {"Left", "tkInteger", "none"},
      {"Top", "tkInteger", "none"},
      {"Width", "tkInteger", "none"},
      {"Height", "tkInteger", "none"},
      {"Cursor", "tkInteger", "crDefault"},
      {"Hint", "tkString", "none"},
      {"HelpType", "tkEnumeration", "htContext"},
      {"HelpKeyword", "tkString", "none"},
      {"HelpContext", "tkInteger", "0"},
      {"GGKind", "tkEnumeration", "ucgkHorizontalBar"},
      {"GGMaxValue", "tkInteger", "0"},
      {"GGMinValue", "tkInteger", "0"},
      {"GGProgress", "tkInteger", "0"},
      {"GGForeColor", "tkInteger", "clBlack"},
      {"GGForeTextColor", "tkInteger", "clBlack"},
      {"GGBackColor", "tkInteger", "clBlack"},
      {"GGBackTextColor", "tkInteger", "clBlack"},
      {"GGBevelLTColor", "tkInteger", "clBlack"},
      {"GGBevelRBColor", "tkInteger", "clBlack"},
      {"GGBevelWidth", "tkInteger", "1"},
      {"GGBevelSelect", "tkEnumeration", "Select"},
      {"GGPercentFont", "tkClass", "none"},
  };
  EXPECT_EQ(Rows(run.Out), expected);
}

// TForm, the root of a file whose class is not registered, is known by name as well.
TEST(FormToolProps, TheFormIsKnownAndAnUnknownClassFails) {
  const TToolRun run = RunTool({"props", "TForm"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const auto rows = Rows(run.Out);
  const std::vector<std::string> color = {"Color", "tkInteger", "clBtnFace"};
  const std::vector<std::string> border = {"BorderWidth", "tkInteger", "0"};
  EXPECT_NE(std::find(rows.begin(), rows.end(), color), rows.end()) << run.Out;
  EXPECT_NE(std::find(rows.begin(), rows.end(), border), rows.end()) << run.Out;
  const TToolRun unknown = RunTool({"props", "TNoSuchClass"});
  EXPECT_EQ(unknown.ExitCode, 1);
  EXPECT_EQ(unknown.Out, "");
  EXPECT_NE(unknown.Err.find("Class TNoSuchClass not found"), std::string::npos) << unknown.Err;
}

// The tool names no symbol of the controls library and links it with --as-needed; its
// classes are known because Application->Initialize installs every layer library it links.
TEST(FormToolProps, TheClassesOfEveryLinkedLibraryAreInstalled) {
  const struct {
    const char* Class;
    const char* Property;
  } cases[] = {{"TButton", "Caption"}, {"TUserColorGauge", "GGProgress"}};
  for (const auto& c : cases) {
    const TToolRun run = RunTool({"props", c.Class});
    EXPECT_EQ(run.ExitCode, 0) << c.Class << ": " << run.Err;
    EXPECT_NE(run.Out.find(c.Property), std::string::npos) << c.Class << ": " << run.Out;
  }
}

TEST(FormToolPalette, TheGaugesPackagePutsItOnTheSamplesPage) {
  const TToolRun run = RunTool({"palette", GAUGE_PACKAGE});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Samples: TUserColorGauge\n");
}

TEST(FormToolPalette, AMissingPackageOrEntryFails) {
  const TToolRun missing = RunTool({"palette", TempPath("-none.so")});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_NE(missing.Err.find("-none.so"), std::string::npos) << missing.Err;
  const TToolRun noEntry = RunTool({"palette", GAUGE_PACKAGE, "NoSuchEntry"});
  EXPECT_EQ(noEntry.ExitCode, 1);
  EXPECT_NE(noEntry.Err.find("NoSuchEntry"), std::string::npos) << noEntry.Err;
  EXPECT_EQ(noEntry.Out, "");
}

// Every way a file can fail to load: exit status 1, nothing on standard output or in the image
// file, and the reader's message naming the place on standard error.
TEST(FormToolErrors, ABadFileExitsOneWithAMessageNamingTheLine) {
  struct TCase {
    const char* Text;
    const char* Message;
  };
  const TCase cases[] = {
      {"TForm F {\n  Width = 100\n  Wibble = 3\n}\n",
       "Line 3, column 3, property F.Wibble: TForm has no property Wibble"},
      {"TForm F {\n  Width = 100\n", "Line 3, column 1: unexpected end of file"},
      {"TForm F {\n  TUserColorGauge G {\n    GGKind = ucgkDiagonal\n  }\n}\n",
       "Line 3, column 14, property G.GGKind"},
      {"TForm F {\n  TNoSuchControl X {\n  }\n}\n", "Line 2, column 3"},
      {"TUnknownForm F {\n}\n", "Line 1, column 1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string path = TempPath(".form");
    const std::string png = TempPath(".png");
    WriteWholeFile(path, c.Text);
    std::remove(png.c_str());
    for (const TToolRun& run : {RunTool({"write", path}), RunTool({"render", path, png})}) {
      EXPECT_EQ(run.ExitCode, 1);
      EXPECT_EQ(run.Out, "");
      EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
      EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    }
    EXPECT_TRUE(ReadWholeFile(png).empty()) << "no image for a bad file";
  }
}

TEST(FormToolErrors, AFileThatCannotBeReadOrARootThatIsNotAFormFails) {
  const TToolRun missing = RunTool({"write", TempPath("-none.form")});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_NE(missing.Err.find("-none.form"), std::string::npos) << missing.Err;

  const std::string button = TempPath(".form");
  WriteWholeFile(button, "TButton B {\n}\n");
  const TToolRun render = RunTool({"render", button, TempPath(".png")});
  EXPECT_EQ(render.ExitCode, 1);
  EXPECT_NE(render.Err.find("not a form"), std::string::npos) << render.Err;
}

// A setter that rejects a value shows its dialog, which the tool prints as one line naming the
// file, the place and the property, and the load goes on: the file still renders and the
// rejected value is not written.
TEST(FormToolErrors, ADialogWhileLoadingGoesToStandardErrorAndLoadingGoesOn) {
  const std::string path = TempPath(".form");
  WriteWholeFile(path,
                 "TForm F {\n  TUserColorGauge G {\n    Width = 12\n    Height = 6\n"
                 "    GGBevelWidth = 2\n    GGProgress = 50\n  }\n}\n");
  const std::string dialog =
      path + ": Line 5, column 20, property G.GGBevelWidth: Error: Value must be between 0 and 1\n";
  const TToolRun written = RunTool({"write", path});
  ASSERT_EQ(written.ExitCode, 0) << written.Err;
  EXPECT_EQ(written.Err, dialog);
  EXPECT_EQ(written.Out.find("GGBevelWidth"), std::string::npos) << written.Out;
  EXPECT_NE(written.Out.find("GGProgress = 50"), std::string::npos) << written.Out;
  const TToolRun rendered = RunTool({"render", path, TempPath(".png")});
  EXPECT_EQ(rendered.ExitCode, 0);
  EXPECT_EQ(rendered.Err, dialog);
}

}  // namespace
