/*
 * Tests the include-direction check from LayerRules. FileViolations judges each include line of a
 * file's text against the file's layer, resolving quoted paths through the existence check it is
 * given, and LayerOf tells which layer a path belongs to. One test reads one-line cases from a
 * data file and judges them against a small fixed set of paths. Another pins line numbers and what
 * counts as an include on a hand-written text. The last checks every .h and .cpp file under the
 * source folders and gathers every fault into one report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "LayerRules.h"

namespace {

// A few files of the real layout, for the rule cases to resolve against.
bool FakeTreeHas(const std::string& path) {
  // The only paths the case tests treat as existing; being static, the set is built on the first
  // call.
  static const std::set<std::string> files = {
      "platform/core/Object.h",       "platform/graphics/Canvas.h",
      "platform/backend/Backend.h",   "platform/backend/sdl/SdlBackend.h",
      "platform/ui/Form.h",           "platform/streaming/FormReader.h",
      "platform/controls/Button.h",   "platform/designer/Designer.h",
      "gauge/GaugeMetrics.h",         "gauge/uUserColorGauge.h",
      "tests/support/HeadlessTest.h", "platform/graphics/text/TextEngine.h"};
  return files.count(path) > 0;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// Only spaces are trimmed, so a tab around a field stays part of it.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// Each case is one include line in a file of its own, through the same reading as the tree's.
TEST(IncludeDirection, EachLayerIncludesOnlyTheLayersBelowIt) {
  std::istringstream cases(ReadText(TEST_DATA_DIR "/include-cases.txt"));
  int checked = 0;
  // Each row reads "from | include | expected", where expected is either allowed or a piece of the
  // fault's message; blank rows and rows starting with # are skipped.
  for (std::string row; std::getline(cases, row);) {
    if (row.empty() || row.front() == '#') continue;
    const std::size_t bar1 = row.find(" | ");
    const std::size_t bar2 = row.find(" | ", bar1 + 3);
    ASSERT_NE(bar2, std::string::npos) << "a case needs three fields: " << row;
    const std::string from = Trimmed(std::string_view(row).substr(0, bar1));
    const std::string include = Trimmed(std::string_view(row).substr(bar1 + 3, bar2 - bar1 - 3));
    const std::string expected = Trimmed(std::string_view(row).substr(bar2 + 3));
    const std::vector<std::string> found =
        FileViolations(from, "\n#include " + include + "\n", &FakeTreeHas);
    ++checked;
    if (expected == "allowed") {
      EXPECT_TRUE(found.empty()) << row << "\n gave: " << (found.empty() ? "" : found[0]);
      continue;
    }
    // A forbidden include must give exactly one fault, and that fault must contain the expected
    // words.
    ASSERT_EQ(found.size(), 1u) << row;
    EXPECT_TRUE(found[0].starts_with(from + ":2: ")) << found[0];
    EXPECT_NE(found[0].find(expected), std::string::npos) << row << "\n gave: " << found[0];
  }
  EXPECT_GT(checked, 0) << "no cases read";
}

TEST(IncludeDirection, AFileIsReadLineByLineWithItsLineNumbers) {
  const std::string text =
      "#include <vector>\n"
      "// #include \"ui/Form.h\" in a comment is not an include\n"
      "  #  include \"ui/Form.h\"  // the window layer\n"
      "#include \"core/Object.h\"\n"
      "#include <SDL.h>";
  const std::vector<std::string> found =
      FileViolations("platform/streaming/FormReader.cpp", text, &FakeTreeHas);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0].starts_with("platform/streaming/FormReader.cpp:3: ")) << found[0];
  EXPECT_TRUE(found[1].starts_with("platform/streaming/FormReader.cpp:5: <SDL.h>")) << found[1];
}

// The tree itself: every source file under the layer's and the programs' folders.
TEST(IncludeDirection, TheTreeKeepsToTheLayers) {
  namespace fs = std::filesystem;
  const fs::path root = SOURCE_DIR;
  // Here existence is checked against the real checkout under SOURCE_DIR rather than the fake set.
  auto exists = [&](const std::string& path) { return fs::is_regular_file(root / path); };
  std::vector<std::string> found;
  int files = 0;
  // A missing top folder is skipped, but the later check that at least one file was found keeps a
  // wrong SOURCE_DIR from passing with nothing read.
  for (const char* top : {"platform", "gauge", "tools", "app", "tests", "bench", "fuzz"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      // Paths are made relative to the root with forward slashes, so each file's path has the same
      // shape on every system.
      const std::string from = fs::relative(e.path(), root).generic_string();
      // A new folder must take its place in the order before its includes can be judged.
      if (!LayerOf(from)) found.push_back(from + ": in no layer of LayerRules.cpp");
      for (std::string& v : FileViolations(from, ReadText(e.path().string()), exists))
        found.push_back(std::move(v));
    }
  }
  ASSERT_GT(files, 0) << "no sources under " << root;
  std::string report;
  for (const std::string& v : found) report += v + "\n";
  EXPECT_TRUE(found.empty()) << report;
}
