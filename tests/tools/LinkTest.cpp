#include <gtest/gtest.h>

#include <string>

#include "LoadedLibraries.h"

// A program that needs no display loads no SDL: the SDL backend is a library of its own that
// only programs opening real windows link. The real-window program shows that the check sees
// SDL where it is.
TEST(Linking, OnlyProgramsThatOpenRealWindowsLoadSdl) {
  const struct {
    const char* Program;
    bool LoadsSdl;
  } cases[] = {{FORMTOOL, false}, {HEADLESS_TEST_PROGRAM, false}, {REALWINDOW_PROGRAM, true}};
  for (const auto& c : cases) {
    const std::string libraries = LoadedLibraries(c.Program);
    ASSERT_NE(libraries.find(CORE_LIBRARY_NAME), std::string::npos) << c.Program << "\n" << libraries;
    EXPECT_EQ(libraries.find(kSdlLibraryName) != std::string::npos, c.LoadsSdl) << c.Program << "\n"
                                                                                << libraries;
  }
}
