/*
 * Checks that formtool's write command, given a form with one track bar, writes only the bar's
 * properties that differ from their storage defaults, and that reading that output back writes the
 * same text again. BarForm builds the input file, WrittenBar runs the tool and cuts out the bar's
 * block, and Bar builds the expected block. Both BarForm and Bar put the same position and size
 * ahead of the properties under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ToolRunner.h"

namespace {

// A form file with one track bar whose properties follow its own position and size.
std::string BarForm(const std::string& properties) {
  return "TForm F {\n  TTrackBar T {\n    Left = 22\n    Top = 176\n    Width = 409\n"
         "    Height = 33\n" +
         properties + "  }\n}\n";
}

// The track bar's part of what the tool writes for a form file.
std::string WrittenBar(const std::string& form) {
  const std::string path = TempPath(".form");
  WriteWholeFile(path, form);
  const TToolRun run = RunTool({"write", path});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::size_t start = run.Out.find("  TTrackBar T {\n");
  // With no bar header, the whole output comes back behind a marker, so the failing comparison
  // shows what the tool did write.
  if (start == std::string::npos) return "(no track bar in)\n" + run.Out;
  // The block runs from its header to the first closing line after it; the + 4 keeps the four
  // characters of "  }\n".
  return run.Out.substr(start, run.Out.find("  }\n", start) + 4 - start);
}

std::string Bar(const std::string& properties) {
  return "  TTrackBar T {\n    Left = 22\n    Top = 176\n    Width = 409\n    Height = 33\n" +
         properties + "  }\n";
}

}  // namespace

TEST(TrackBarForm, OnlyWhatDiffersFromTheStorageDefaultsIsWrittenAndReadsBackTheSame) {
  struct Case {
    const char* name;
    std::string given;    // in the file, in any order
    std::string written;  // what the tool writes back
  };
  // The written order is the tool's own, not the file's: the third case gives its settings in
  // reverse and expects them back in a set order.
  const Case cases[] = {
      {"the demo's bar: everything else at the defaults",
       "    Max = 100\n    Position = 0\n    Frequency = 1\n    LineSize = 1\n    PageSize = 2\n"
       "    ThumbLength = 20\n    SelStart = 0\n    SelEnd = 0\n    TickMarks = tmBottomRight\n"
       "    TickStyle = tsAuto\n    TabOrder = 0\n",
       "    TabOrder = 0\n    Max = 100\n"},
      {"a range below zero, given before its position",
       "    Max = -10\n    Min = -20\n    Position = -15\n",
       "    TabOrder = 0\n    Max = -10\n    Min = -20\n    Position = -15\n"},
      {"every other setting",
       "    TickStyle = tsManual\n    TickMarks = tmBoth\n    ThumbLength = 14\n"
       "    SliderVisible = False\n    SelStart = 1\n    SelEnd = 4\n    PageSize = 3\n"
       "    Orientation = trVertical\n    LineSize = 2\n    Frequency = 5\n    TabStop = False\n"
       "    Enabled = False\n    Visible = False\n",
       "    Enabled = False\n    TabOrder = 0\n    TabStop = False\n    Visible = False\n"
       "    Frequency = 5\n    LineSize = 2\n    Orientation = trVertical\n    PageSize = 3\n"
       "    SelEnd = 4\n    SelStart = 1\n    SliderVisible = False\n    ThumbLength = 14\n"
       "    TickMarks = tmBoth\n    TickStyle = tsManual\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string written = WrittenBar(BarForm(c.given));
    // The second check feeds the written text back in, so a property that is lost or changed on a
    // second read shows up here.
    EXPECT_EQ(written, Bar(c.written));
    EXPECT_EQ(WrittenBar(BarForm(c.written)), written) << "read again, it writes the same";
  }
}
