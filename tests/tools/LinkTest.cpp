#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ToolRunner.h"

namespace {
// The shared libraries the dynamic loader would load for a program, by ldd.
std::string LoadedLibraries(const std::string& program) {
  std::string out;
  FILE* pipe = popen(("ldd " + Quoted(program) + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}
}  // namespace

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
    ASSERT_NE(libraries.find("libplatform_core"), std::string::npos) << c.Program << "\n"
                                                                     << libraries;
    EXPECT_EQ(libraries.find("libSDL2") != std::string::npos, c.LoadsSdl) << c.Program << "\n"
                                                                          << libraries;
  }
}
