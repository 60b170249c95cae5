#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/SystemFiles.h"

namespace {

// Sets or clears environment variables for one case and puts back what the run had.
class TEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~TEnvironment() {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      if (it->second)
        setenv(it->first, it->second->c_str(), 1);
      else
        unsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> FSaved;
};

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
      // Without a home there is nowhere to keep settings: no folder rather than a relative one.
      {nullptr, nullptr, nullptr, "/tmp", ""},
  };
  for (const TCase& c : cases) {
    TEnvironment env;
    env.Set("TMPDIR", c.tmpdir);
    env.Set("XDG_CONFIG_HOME", c.xdgConfig);
    env.Set("HOME", c.home);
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
  EXPECT_TRUE(std::filesystem::exists(folder / "libplatform_core.so")) << folder;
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
