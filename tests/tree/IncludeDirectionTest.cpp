#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "LayerRules.h"

namespace {

// A few files of the real layout, for the rule cases to resolve against.
bool FakeTreeHas(const std::string& path) {
  static const std::set<std::string> files = {
      "platform/core/Object.h",       "platform/graphics/Canvas.h",
      "platform/backend/Backend.h",   "platform/backend/sdl/SdlBackend.h",
      "platform/ui/Form.h",           "platform/streaming/FormReader.h",
      "platform/controls/Button.h",   "platform/designer/Designer.h",
      "gauge/GaugeMetrics.h",         "gauge/uUserColorGauge.h",
      "tests/support/HeadlessTest.h", "platform/graphics/text/TextEngine.h"};
  return files.count(path) > 0;
}

struct TIncludeCase {
  const char* From;
  const char* Target;
  bool Angled;
  const char* Expected;  // a part of the message, or "" for an allowed include
};

}  // namespace

TEST(IncludeDirection, EachLayerIncludesOnlyTheLayersBelowIt) {
  const TIncludeCase cases[] = {
      {"platform/graphics/Canvas.cpp", "core/Object.h", false, ""},
      {"platform/ui/Form.cpp", "backend/Backend.h", false, ""},
      {"platform/controls/Button.cpp", "ui/Form.h", false, ""},
      {"gauge/uUserColorGauge.cpp", "GaugeMetrics.h", false, ""},
      {"gauge/uUserColorGauge.cpp", "designer/Designer.h", false, ""},
      {"tests/ui/FormTest.cpp", "HeadlessTest.h", false, ""},
      {"tools/FormTool.cpp", "gauge/uUserColorGauge.h", false, ""},
      {"platform/graphics/text/TextEngine.cpp", "../Canvas.h", false, ""},
      {"platform/core/Object.cpp", "ui/Form.h", false,
       "core includes \"ui/Form.h\" of ui, but core may include nothing outside its own folder"},
      {"platform/graphics/Canvas.cpp", "backend/Backend.h", false, "of backend"},
      {"platform/graphics/text/TextEngine.cpp", "../../ui/Form.h", false, "of ui"},
      {"platform/ui/Form.cpp", "backend/sdl/SdlBackend.h", false, "of backend/sdl"},
      {"platform/backend/headless/HeadlessBackend.cpp", "backend/sdl/SdlBackend.h", false,
       "of backend/sdl"},
      {"platform/streaming/FormReader.cpp", "ui/Form.h", false,
       "streaming includes \"ui/Form.h\" of ui, but streaming may include only core besides "
       "itself"},
      {"platform/designer/Designer.cpp", "graphics/Canvas.h", false, "of graphics"},
      {"platform/controls/Button.cpp", "streaming/FormReader.h", false, "of streaming"},
      {"platform/ui/Form.cpp", "controls/Button.h", false, "of controls"},
      {"platform/ui/Form.cpp", "gauge/uUserColorGauge.h", false, "of gauge"},
      {"gauge/uUserColorGauge.cpp", "backend/sdl/SdlBackend.h", false, "of backend/sdl"},
      {"platform/core/Object.cpp", "tests/support/HeadlessTest.h", false, "of top"},
      // A quoted name that is no file of the tree is the compiler's to report, not a layer's.
      {"platform/core/Object.cpp", "NotThere.h", false, ""},
      {"platform/backend/sdl/SdlBackend.cpp", "SDL.h", true, ""},
      {"platform/ui/Form.cpp", "SDL.h", true,
       "<SDL.h> may be included only in platform/backend/sdl"},
      {"platform/graphics/text/TextEngine.cpp", "hb.h", true, ""},
      {"platform/graphics/Canvas.cpp", "hb.h", true, "only in platform/graphics/text"},
      {"platform/graphics/Canvas.cpp", "fontconfig/fontconfig.h", true, "graphics/text"},
      {"tests/realwindow/XErrorTest.cpp", "X11/Xlib.h", true, ""},
      {"platform/ui/Form.cpp", "X11/Xlib.h", true, "may be included only in"},
      {"platform/ui/Form.cpp", "vector", true, ""},
  };
  for (const TIncludeCase& c : cases) {
    const std::string v = IncludeViolation(c.From, 7, c.Target, c.Angled, &FakeTreeHas);
    if (*c.Expected == '\0') {
      EXPECT_EQ(v, "") << c.From << " including " << c.Target;
    } else {
      EXPECT_NE(v.find(c.Expected), std::string::npos)
          << c.From << " including " << c.Target << " gave: " << v;
      EXPECT_TRUE(v.starts_with(std::string(c.From) + ":7: ")) << v;
    }
  }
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
  auto exists = [&](const std::string& path) { return fs::is_regular_file(root / path); };
  std::vector<std::string> found;
  int files = 0;
  for (const char* top : {"platform", "gauge", "tools", "app", "tests", "bench", "fuzz"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const std::string from = fs::relative(e.path(), root).generic_string();
      for (std::string& v : FileViolations(from, text.str(), exists)) found.push_back(std::move(v));
    }
  }
  ASSERT_GT(files, 0) << "no sources under " << root;
  std::string report;
  for (const std::string& v : found) report += v + "\n";
  EXPECT_TRUE(found.empty()) << report;
}
