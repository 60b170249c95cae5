#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ToolRunner.h"
#include "graphics/Bitmap.h"
#include "graphics/Color.h"
#include "graphics/ImageFiles.h"

namespace {

const std::uint32_t kSampleFore = ColorToPixel(ColorOf(16096582));
const std::uint32_t kSampleBack = ColorToPixel(ColorOf(14737632));

std::unique_ptr<TBitmap> Render(const std::vector<std::string>& args) {
  const std::string png = TempPath(".png");
  std::vector<std::string> all = {"render"};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--out", png});
  const TToolRun run = RunToolArgs(all);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  auto image = std::make_unique<TBitmap>();
  if (run.ExitCode == 0) LoadFromPNGFile(png, *image);
  return image;
}

// Every pixel of part equals the pixel of whole at (left + x, top + y).
void ExpectCutFrom(const TBitmap& part, const TBitmap& whole, int left, int top) {
  ASSERT_LE(left + part.Width(), whole.Width());
  ASSERT_LE(top + part.Height(), whole.Height());
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      ASSERT_EQ(part.ScanLine(y)[x], whole.ScanLine(top + y)[left + x]) << x << "," << y;
}

// The fill of the demo's bevelled gauge on a row clear of the text: inner columns 1 to filled
// in the fore colour, the rest of the inner width in the back colour.
void ExpectFill(const TBitmap& gauge, int y, int filled) {
  const int inner = gauge.Width() - 2;
  for (int x = 1; x <= filled; ++x) ASSERT_EQ(gauge.ScanLine(y)[x], kSampleFore) << x;
  for (int x = filled + 1; x <= inner; ++x) ASSERT_EQ(gauge.ScanLine(y)[x], kSampleBack) << x;
}

// The demo's form with its track bar set: the gauge's rectangle alone is the 401 x 50 gauge as it
// stands on the whole render (at Left 24, Top 40 inside the form's one-pixel border), filled to
// 57 of 100: 399 * 57 / 100 = 227 inner columns.
TEST(FormToolRenderControl, TheGaugeAloneIsItsRectangleOfTheRenderedDemo) {
  const auto whole = Render({"--demo", "--set", "TrackBar1.Position=57"});
  const auto gauge =
      Render({"--demo", "--set", "TrackBar1.Position=57", "--control", "UserColorGauge1"});
  ASSERT_EQ(whole->Width(), 452);
  ASSERT_EQ(whole->Height(), 424);
  ASSERT_EQ(gauge->Width(), 401);
  ASSERT_EQ(gauge->Height(), 50);
  ExpectCutFrom(*gauge, *whole, 25, 41);
  ExpectFill(*gauge, 2, 227);
  ExpectFill(*gauge, 47, 227);
}

// A small form with a two-pixel border: a window of 100 x 60 (the form's 108 x 87 less its
// frame and caption), with gauges inside, across the right edge and far away, and a hidden button.
constexpr const char* kSmallForm =
    "TForm F {\n  Width = 108\n  Height = 87\n  BorderWidth = 2\n"
    "  TUserColorGauge G {\n    Left = 4\n    Top = 3\n    Width = 12\n    Height = 6\n"
    "    GGMaxValue = 100\n    GGProgress = 50\n  }\n"
    "  TUserColorGauge Edge {\n    Left = 90\n    Top = 20\n    Width = 40\n    Height = 6\n  }\n"
    "  TButton Hidden {\n    Left = 4\n    Top = 30\n    Width = 12\n    Height = 6\n"
    "    Visible = False\n  }\n"
    "  TUserColorGauge Away {\n    Left = 5000\n    Top = 30\n    Width = 12\n    Height = 6\n  }\n"
    "}\n";

TEST(FormToolRenderControl, TheRectangleIsCutToTheWindowAndMustShow) {
  const std::string form = TempPath(".form");
  WriteWholeFile(form, kSmallForm);
  const auto whole = Render({form});
  ASSERT_EQ(whole->Width(), 100);
  ASSERT_EQ(whole->Height(), 60);
  struct TCase {
    const char* Control;
    int Left, Top, Width, Height;  // in the whole render
  };
  for (const TCase& c :
       {TCase{"G", 6, 5, 12, 6}, TCase{"Edge", 92, 22, 8, 6}, TCase{"F", 0, 0, 100, 60}}) {
    SCOPED_TRACE(c.Control);
    const auto part = Render({form, "--control", c.Control});
    ASSERT_EQ(part->Width(), c.Width);
    ASSERT_EQ(part->Height(), c.Height);
    ExpectCutFrom(*part, *whole, c.Left, c.Top);
  }

  struct TFailure {
    const char* Control;
    std::string Message;
  };
  for (const TFailure& f : {TFailure{"Hidden", "Hidden is hidden, so no part of the form shows it"},
                            TFailure{"Away", "Away lies outside the form's window"},
                            TFailure{"Nobody", "the form has no component named Nobody"}}) {
    const std::string png = TempPath(".png");
    std::remove(png.c_str());
    const TToolRun run = RunTool({"render", form, "--control", f.Control, "--out", png});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, form + ": " + f.Message + "\n");
    EXPECT_TRUE(ReadWholeFile(png).empty()) << f.Control;
  }
}

// At 120 pixels per inch the demo's form text height goes from 13 to 16, and every edge of the
// form and its controls scales by 16 / 13: the window becomes 556 x 521, the gauge runs from
// 30 to 523 across and 49 to 111 down, and its 491 inner columns fill to 491 * 57 / 100 = 279.
TEST(FormToolRenderPpi, TheDemoLoadsScaledToTheResolution) {
  const auto whole = Render({"--demo", "--ppi", "120", "--set", "TrackBar1.Position=57"});
  EXPECT_EQ(whole->Width(), 556);
  EXPECT_EQ(whole->Height(), 521);
  const auto gauge = Render(
      {"--demo", "--ppi", "120", "--set", "TrackBar1.Position=57", "--control", "UserColorGauge1"});
  ASSERT_EQ(gauge->Width(), 493);
  ASSERT_EQ(gauge->Height(), 62);
  ExpectCutFrom(*gauge, *whole, 31, 50);
  ExpectFill(*gauge, 2, 279);

  const TToolRun fonts = RunTool(
      {"get", "--demo", "--ppi", "120", "PixelsPerInch", "TextHeight", "CGauge1.Font.Height"});
  EXPECT_EQ(fonts.ExitCode, 0) << fonts.Err;
  EXPECT_EQ(fonts.Out, "120\n16\n-33\n");
}

// A form file is loaded at the resolution too, from the one it was designed at.
TEST(FormToolRenderPpi, AFileLoadsScaledFromItsDesignedResolution) {
  const std::string form = TempPath(".form");
  WriteWholeFile(form,
                 "TForm F {\n  PixelsPerInch = 96\n  TextHeight = 13\n"
                 "  TUserColorGauge G {\n    Left = 13\n    Top = 26\n    Width = 13\n"
                 "    Height = 39\n  }\n}\n");
  const TToolRun doubled = RunTool(
      {"get", form, "--ppi", "192", "G.Left", "G.Top", "G.Width", "G.Height", "TextHeight"});
  EXPECT_EQ(doubled.ExitCode, 0) << doubled.Err;
  EXPECT_EQ(doubled.Out, "26\n52\n26\n78\n26\n");
  const TToolRun designed = RunTool({"get", form, "G.Left", "G.Width"});
  EXPECT_EQ(designed.Out, "13\n13\n");
}

// The demo's form description read as a file is the form --demo makes: the file takes the place
// of the compiled-in description instead of being read over it.
TEST(FormToolRenderDemo, TheDemosFormFileRendersAsTheDemo) {
  const std::string demo = TempPath("-demo.png");
  const std::string file = TempPath("-file.png");
  const TToolRun a = RunTool({"render", "--demo", "--out", demo});
  const TToolRun b = RunTool({"render", DEMO_FORM, file});
  ASSERT_EQ(a.ExitCode, 0) << a.Err;
  ASSERT_EQ(b.ExitCode, 0) << b.Err;
  EXPECT_EQ(b.Err, "");
  const std::string png = ReadWholeFile(demo);
  EXPECT_FALSE(png.empty());
  EXPECT_TRUE(png == ReadWholeFile(file)) << "the two renders differ";
}

// A dialog while loading is a failure under --strict: its line is printed and no image written.
TEST(FormToolRenderStrict, ADialogWhileLoadingWritesNoImage) {
  const std::string form = TempPath(".form");
  WriteWholeFile(form,
                 "TForm F {\n  TUserColorGauge G {\n    Width = 12\n    Height = 6\n"
                 "    GGBevelWidth = 2\n  }\n}\n");
  const std::string png = TempPath(".png");
  std::remove(png.c_str());
  const TToolRun run = RunTool({"render", form, "--strict", "--out", png});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, form +
                         ": Line 5, column 20, property G.GGBevelWidth: Error: Value must be "
                         "between 0 and 1\n");
  EXPECT_TRUE(ReadWholeFile(png).empty());
}

}  // namespace
