#include "graphics/text/AliasFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TestEnvironment.h"

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sets UCG_FONTS_DIR for one test, or clears it, and puts back what the run had.
class TFontsDirSetting : TScopedEnvironment {
 public:
  explicit TFontsDirSetting(const char* value) : TScopedEnvironment("UCG_FONTS_DIR", value) {}
};

// The text engine lives in a shared library of its own, and the build tree keeps a copy of the
// source's aliases where an installed tree keeps them, so the one rule serves both. The folder
// must be the library's, not the test program's: bin/ and lib/ both lead to the same share/.
TEST(AliasFileTest, TheBuildTreeKeepsTheAliasesBesideTheTextLibrary) {
  const TFontsDirSetting cleared(nullptr);
  const std::string folder = ThisLibraryFolder();
  EXPECT_TRUE(std::ifstream(folder + "/" GRAPHICS_LIBRARY_FILE)) << folder;
  const std::string file = FindAliasFile();
  EXPECT_EQ(file, folder + '/' + kAliasFileFromLibrary);
  const std::optional<std::string> copy = ReadFile(file);
  ASSERT_TRUE(copy) << file;
  EXPECT_EQ(copy, ReadFile(std::string(SOURCE_DIR) + "/fonts/aliases.conf"));
}

TEST(AliasFileTest, TheEnvironmentNamesTheFolderUnlessItIsEmpty) {
  struct TCase {
    const char* Value;
    std::string Expected;
  };
  const std::string beside = ThisLibraryFolder() + '/' + kAliasFileFromLibrary;
  for (const TCase& c :
       {TCase{"/elsewhere/fonts", "/elsewhere/fonts/aliases.conf"}, TCase{"", beside}}) {
    const TFontsDirSetting setting(c.Value);
    EXPECT_EQ(FindAliasFile(), c.Expected) << '"' << c.Value << '"';
  }
}

}  // namespace
