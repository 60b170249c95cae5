#include <gtest/gtest.h>

#include <string>

#include "ToolRunner.h"

namespace {

// The gallery names a control of every standard class in its states; a renamed property, an
// unregistered class or a value that a setter now refuses shows here as a failed run or a
// complaint on standard error, before anyone looks at the picture.
TEST(GalleryForm, RendersEveryControlWithoutAComplaint) {
  const std::string form = std::string(SOURCE_DIR) + "/tools/samples/gallery.form";
  const TToolRun run = RunTool({"render", form, TempPath(".png"), "--focus", "TrackBarFocused"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
}

}  // namespace
