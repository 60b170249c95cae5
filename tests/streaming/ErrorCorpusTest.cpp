#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestComponents.h"
#include "core/Exceptions.h"
#include "streaming/FormReader.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file in bad/ must fail with the message in the .error file beside it, and leave the form
// as empty as it was: no component created on the way survives. The same folder seeds the
// reader's fuzz target.
TEST(FormErrorCorpus, EachBadFileRaisesItsMessageAndLeavesNothingBehind) {
  const fs::path dir = fs::path(TEST_DATA_DIR) / "bad";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".form") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    fs::path expectedFile = file;
    expectedFile.replace_extension(".error");
    std::string expected = ReadFile(expectedFile);
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    EXPECT_FALSE(expected.empty()) << "no " << expectedFile.filename();

    TTestForm form(nullptr);
    std::string message = "(no error)";
    try {
      ReadComponent(ReadFile(file), form);
    } catch (const EReadError& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, expected);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(TTestWidget::Live, 0);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  }
}

}  // namespace
