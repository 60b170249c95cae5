#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ToolRunner.h"
#include "graphics/Bitmap.h"
#include "graphics/Color.h"
#include "graphics/ImageFiles.h"

namespace {

// Two plain buttons, a label, a disabled button and a hidden one. Without a border the image's
// pixels are the client area's, so a button at (Left, Top) starts there in the image. A button's
// focus cue is dotted four pixels inside its edge, starting at its corner.
constexpr const char* kForm =
    "TForm F {\n"
    "  Width = 208\n  Height = 75\n"
    "  TButton First {\n    Left = 8\n    Top = 8\n    Width = 40\n    Height = 24\n"
    "    TabOrder = 0\n  }\n"
    "  TButton Second {\n    Left = 56\n    Top = 8\n    Width = 40\n    Height = 24\n"
    "    TabOrder = 1\n  }\n"
    "  TLabel Words {\n    Left = 104\n    Top = 8\n    Caption = \"Words\"\n  }\n"
    "  TButton Off {\n    Left = 152\n    Top = 8\n    Width = 40\n    Height = 24\n"
    "    Enabled = False\n    TabOrder = 2\n  }\n"
    "  TButton Gone {\n    Left = 152\n    Top = 8\n    Width = 40\n    Height = 24\n"
    "    Visible = False\n    TabOrder = 3\n  }\n"
    "}\n";

struct TButtonAt {
  const char* Name;
  std::int32_t Left, Top;
};
constexpr TButtonAt kButtons[] = {{"First", 8, 8}, {"Second", 56, 8}};

TEST(FormToolRenderFocus, TheNamedControlIsTheOneShownFocused) {
  struct Case {
    const char* name;
    std::vector<std::string> focus;  // the extra arguments
    const char* focused;             // the button that shows the cue
  };
  const Case cases[] = {
      {"by default the first in tab order", {}, "First"},
      {"the one named", {"--focus", "Second"}, "Second"},
      {"names compare without regard to case", {"--focus", "sECOND"}, "Second"},
  };
  const std::string form = TempPath(".form");
  WriteWholeFile(form, kForm);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = TempPath(".png");
    const TToolRun run = c.focus.empty() ? RunTool({"render", form, png})
                                         : RunTool({"render", form, png, c.focus[0], c.focus[1]});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    TBitmap image;
    LoadFromPNGFile(png, image);
    ASSERT_EQ(image.Width(), 200);
    for (const TButtonAt& b : kButtons) {
      const bool focused = std::string(b.Name) == c.focused;
      SCOPED_TRACE(b.Name);
      // The cue's first dots, and the black outline that a focused button wears.
      const std::uint32_t cue = ColorToPixel(focused ? clBtnText : clBtnFace);
      EXPECT_EQ(image.ScanLine(b.Top + 4)[b.Left + 4], cue);
      EXPECT_EQ(image.ScanLine(b.Top + 4)[b.Left + 6], cue);
      EXPECT_EQ(image.ScanLine(b.Top + 4)[b.Left + 5], ColorToPixel(clBtnFace));
      EXPECT_EQ(image.ScanLine(b.Top)[b.Left],
                ColorToPixel(focused ? clWindowFrame : clBtnHighlight));
    }
  }
}

TEST(FormToolRenderFocus, AControlThatCannotTakeTheFocusIsAnError) {
  struct Case {
    const char* name;
    const char* focus;
    const char* message;  // after the file's path
  };
  const Case cases[] = {
      {"no such component", "Nobody", "the form has no component named Nobody"},
      {"a windowless control", "Words", "Words is a TLabel, which cannot take the focus"},
      {"a disabled button", "Off", "Off cannot take the focus: it is disabled or hidden"},
      {"a hidden button", "Gone", "Gone cannot take the focus: it is disabled or hidden"},
  };
  const std::string form = TempPath(".form");
  WriteWholeFile(form, kForm);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TToolRun run = RunTool({"render", form, TempPath(".png"), "--focus", c.focus});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, form + ": " + c.message + "\n");
  }
  // The option without its name, or a word in its place, is a usage error.
  for (const TToolRun& run : {RunTool({"render", form, TempPath(".png"), "--focus"}),
                              RunTool({"render", form, TempPath(".png"), "--fokus", "First"})}) {
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("try 'formtool --help'"), std::string::npos) << run.Err;
  }
}

}  // namespace
