#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ToolRunner.h"
#include "core/SystemFiles.h"
#include "graphics/Bitmap.h"
#include "graphics/Color.h"
#include "graphics/ImageFiles.h"

namespace {

// A file name in Korean, in a folder named in Korean, reaches the files it names on every
// system: the tool's argument, the form it reads, the picture it writes, and the layer's own
// picture files. Windows would read such a name through its code page, which holds none of it.
TEST(FileNames, AFormAndPicturesNamedInKoreanAreWrittenAndReadBack) {
  const std::string folder = TempPath("_\xED\x95\x9C\xEA\xB8\x80 \xED\x8F\xB4\xEB\x8D\x94");
  std::filesystem::remove_all(SystemPath(folder));
  ASSERT_TRUE(std::filesystem::create_directory(SystemPath(folder)));
  // "게이지 양식.form" and "그림.png".
  const std::string form =
      folder + "/\xEA\xB2\x8C\xEC\x9D\xB4\xEC\xA7\x80 \xEC\x96\x91\xEC\x8B\x9D.form";
  const std::string png = folder + "/\xEA\xB7\xB8\xEB\xA6\xBC.png";
  // A gauge full in red, its text red as well, so that every pixel inside its bevel is red.
  WriteWholeFile(form,
                 "TForm F {\n  Width = 108\n  Height = 87\n  BorderWidth = 2\n"
                 "  TUserColorGauge G {\n    Left = 4\n    Top = 3\n    Width = 12\n"
                 "    Height = 6\n    GGMaxValue = 100\n    GGProgress = 100\n"
                 "    GGForeColor = clRed\n    GGForeTextColor = clRed\n  }\n}\n");

  const TToolRun run = RunTool({"render", form, "--out", png});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  TBitmap image;
  LoadFromPNGFile(png, image);
  ASSERT_EQ(image.Width(), 100);
  ASSERT_EQ(image.Height(), 60);
  // The gauge at (4, 3) of the client area, inside the two-pixel border.
  for (int x = 7; x <= 16; ++x) ASSERT_EQ(image.ScanLine(8)[x], ColorToPixel(clRed)) << x;

  // The layer writes and reads a picture by such a name in the test's own process too.
  const std::string copy = folder + "/\xEB\xB3\xB5\xEC\x82\xAC\xEB\xB3\xB8.png";
  SaveToPNGFile(image, copy);
  TBitmap back;
  LoadFromPNGFile(copy, back);
  ASSERT_EQ(back.Width(), image.Width());
  ASSERT_EQ(back.Height(), image.Height());
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      ASSERT_EQ(back.ScanLine(y)[x], image.ScanLine(y)[x]) << x << "," << y;
  std::filesystem::remove_all(SystemPath(folder));
}

}  // namespace
