#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestEnvironment.h"
#include "core/ClassRegistry.h"
#include "core/SystemFiles.h"

namespace {

TEST(SystemFiles, TheTemporaryAndConfigurationFoldersFollowTheEnvironment) {
  struct TCase {
    const char* tmpdir;
    const char* xdgConfig;
    const char* home;
    const char* temporary;
    const char* configuration;
  } cases[] = {
      {"/var/tmp/t", "/cfg", "/home/u", "/var/tmp/t", "/cfg"},
      {nullptr, nullptr, "/home/u", "/tmp", "/home/u/.config"},
      // An empty variable is no setting at all.
      {"", "", "/home/u", "/tmp", "/home/u/.config"},
      // A relative configuration folder is ignored, as the XDG rules say.
      {nullptr, "cfg", "/home/u", "/tmp", "/home/u/.config"},
      // Without a home there is nowhere to keep settings: no folder rather than a relative one.
      {nullptr, nullptr, nullptr, "/tmp", ""},
  };
  for (const TCase& c : cases) {
    const TScopedEnvironment tmpdir("TMPDIR", c.tmpdir);
    const TScopedEnvironment xdgConfig("XDG_CONFIG_HOME", c.xdgConfig);
    const TScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(TemporaryFolder(), c.temporary) << (c.tmpdir ? c.tmpdir : "(unset)");
    EXPECT_EQ(ConfigurationFolder(), c.configuration) << (c.home ? c.home : "(no home)");
  }
}

TEST(SystemFiles, TheProgramAndALibraryAreFoundWhereTheyWereLoadedFrom) {
  const std::filesystem::path program = ExecutablePath();
  EXPECT_EQ(program.filename(), "test_core");
  EXPECT_TRUE(program.is_absolute()) << program;
  // TComponent's code is in the core library, which the tests load from the build's lib folder.
  const std::filesystem::path folder = ModuleFolderOf(reinterpret_cast<const void*>(&GetClass));
  EXPECT_TRUE(std::filesystem::exists(folder / CORE_LIBRARY_FILE)) << folder;
  EXPECT_EQ(ModuleFolderOf(nullptr), "");
}

TEST(SystemFiles, OnlyAnExistingRegularFileIsAFile) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "system-files-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  EXPECT_TRUE(IsRegularFile((dir / "file").string()));
  EXPECT_FALSE(IsRegularFile(dir.string()));
  EXPECT_FALSE(IsRegularFile((dir / "missing").string()));
  EXPECT_FALSE(IsRegularFile(""));
  std::filesystem::remove_all(dir);
}

}  // namespace
