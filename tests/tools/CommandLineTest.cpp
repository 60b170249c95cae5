#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolRunner.h"

namespace {

struct TLineCase {
  const char* Name;
  std::vector<std::string> Args;
  int ExitCode;
  std::string Out;  // all of standard output
  std::string Err;  // all of standard error
};

void CheckRows(const std::vector<TLineCase>& rows) {
  for (const TLineCase& row : rows) {
    SCOPED_TRACE(row.Name);
    const TToolRun run = RunToolArgs(row.Args);
    EXPECT_EQ(run.ExitCode, row.ExitCode) << run.Err;
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err, row.Err);
  }
}

// The demo's own form, made as its program makes it: setting the track bar's position through
// its setter runs its change event, which moves both gauges; every value comes back in the form
// file's syntax, one a line, in the order asked.
TEST(FormToolGet, TheDemosHandlerIsLiveAndValuesComeInTheFileSyntax) {
  CheckRows({
      {"the track bar moves both gauges",
       {"get", "--demo", "--set", "TrackBar1.Position=57", "CGauge1.Progress",
        "UserColorGauge1.GGProgress"},
       0,
       "57\n57\n",
       ""},
      {"assignments apply in order",
       {"get", "--demo", "--set", "TrackBar1.Position=30", "--set", "TrackBar1.Position=57",
        "CGauge1.Progress", "TrackBar1.Position"},
       0,
       "57\n57\n",
       ""},
      {"the form's own properties, nested ones and an event",
       {"get", "--demo", "Caption", "Form1.Caption", "CGauge1.Font.Height",
        "UserColorGauge1.GGPercentFont.Style", "TrackBar1.OnChange",
        "UserColorGauge1.GGForeTextColor"},
       0,
       "\"Form1\"\n\"Form1\"\n-27\n[fsBold, fsItalic]\nTrackBar1Change\nclWhite\n",
       ""},
      {"a string, a set and a colour set in the file's syntax",
       {"get", "--demo", "--set", "Form1.Caption=\"Hi \\\"there\\\"\"", "--set",
        "UserColorGauge1.GGPercentFont.Style=[fsBold]", "--set", "CGauge1.ForeColor=clRed",
        "Caption", "UserColorGauge1.GGPercentFont.Style", "CGauge1.ForeColor"},
       0,
       "\"Hi \\\"there\\\"\"\n[fsBold]\nclRed\n",
       ""},
      {"a string list on one line",
       {"get", "--demo", "--set", "Memo1.Lines=(\"a\" \"\" \"b\")", "Memo1.Lines"},
       0,
       "(\"a\" \"\" \"b\")\n",
       ""},
      {"a reference to another component, resolved as the reader resolves it",
       {"get", "--demo", "--set", "Label1.FocusControl=TrackBar1", "Label1.FocusControl"},
       0,
       "TrackBar1\n",
       ""},
      {"nil clears a reference",
       {"get", "--demo", "--set", "Label1.FocusControl=TrackBar1", "--set",
        "Label1.FocusControl=nil", "Label1.FocusControl"},
       0,
       "\n",
       ""},
  });
}

// A value the control rejects shows its dialog: one line naming the argument, answered with OK
// so that the old value stays; --strict makes the same dialog a failure with no output. A value
// the syntax or the type refuses, or a name the form does not have, is an error of its own.
TEST(FormToolGet, RejectedAndBadValuesAndNames) {
  const std::string bevel =
      "--set UserColorGauge1.GGBevelWidth=30: Error: Value must be between 0 and 1\n";
  CheckRows({
      {"a rejected value shows its dialog and the tool goes on",
       {"get", "--demo", "--set", "UserColorGauge1.GGBevelWidth=30", "--set",
        "TrackBar1.Position=57", "UserColorGauge1.GGBevelWidth", "CGauge1.Progress"},
       0,
       "1\n57\n",
       bevel},
      {"--strict turns the dialog into a failure",
       {"get", "--demo", "--strict", "--set", "UserColorGauge1.GGBevelWidth=30",
        "UserColorGauge1.GGBevelWidth"},
       1,
       "",
       bevel},
      {"a value of the wrong kind",
       {"get", "--demo", "--set", "TrackBar1.Position=abc", "CGauge1.Progress"},
       1,
       "",
       "--set TrackBar1.Position=abc: column 20, property TrackBar1.Position: an integer "
       "expected, found a name\n"},
      {"a value that is out of the type's range",
       {"get", "--demo", "--set", "UserColorGauge1.GGBevelSelect=ucbsSideways", "Caption"},
       1,
       "",
       "--set UserColorGauge1.GGBevelSelect=ucbsSideways: column 31, property "
       "UserColorGauge1.GGBevelSelect: ucbsSideways is not a TUserColorBevelSelect value\n"},
      {"text after the value",
       {"get", "--demo", "--set", "TrackBar1.Position=5 6", "Caption"},
       1,
       "",
       "--set TrackBar1.Position=5 6: column 22: text after the value: '6'\n"},
      {"a reference to a component the form does not have",
       {"get", "--demo", "--set", "Label1.FocusControl=Nobody", "Label1.FocusControl"},
       1,
       "",
       "--set Label1.FocusControl=Nobody: column 21, property Label1.FocusControl: no component "
       "named Nobody\n"},
      {"a reference to a component of the wrong class",
       {"get", "--demo", "--set", "Label1.FocusControl=Image1", "Label1.FocusControl"},
       1,
       "",
       "--set Label1.FocusControl=Image1: column 21, property Label1.FocusControl: Image1 is a "
       "TImage, not a TWinControl\n"},
      {"a component the form does not have",
       {"get", "--demo", "--set", "Nobody.Caption=\"x\"", "Caption"},
       1,
       "",
       "--set Nobody.Caption=\"x\": the form has no component named Nobody\n"},
      {"a property the component does not have",
       {"get", "--demo", "CGauge1.Progress", "CGauge1.Wibble"},
       1,
       "",
       "CGauge1.Wibble: TCGauge has no property Wibble\n"},
      {"an object rather than one of its properties",
       {"get", "--demo", "CGauge1.Font"},
       1,
       "",
       "CGauge1.Font: an object: name one of its properties, as CGauge1.Font.Charset\n"},
  });
}

// A refused argument is quoted shortened, as the form reader quotes a long name: a message
// stays a readable line whatever a caller passes.
TEST(FormToolCommandLine, ALongRefusedArgumentIsQuotedShortened) {
#ifdef _WIN32
  // A Windows command line holds at most 32,767 characters: a longer argument never arrives.
  const std::string huge(10 * 1024, 'x');
#else
  const std::string huge(100 * 1024, 'x');
#endif
  // A form's path is quoted whole up to the length of the longest path a system takes.
  const std::vector<std::vector<std::string>> lines = {
      {huge},
      {"-" + huge},
      {"render", "--demo", "--" + huge},
      {"render", "--demo", "--out", "x.png", huge},
      {"render", "--demo", "--ppi", huge, "--out", "x.png"},
      {"render", "--demo", "--strict=" + huge, "--out", "x.png"},
      {"get", "--demo", "--set", "TrackBar1.Position=" + huge, "Caption"},
      {"get", "--demo", "--set", "Form1.Tag=1" + huge, "Caption"},
      {"get", "--demo", "--set", "Label1.FocusControl=" + huge, "Caption"},
      {"get", "--demo", "--strict", "--set", "Form1.Caption=\"" + huge + "\"", "--set",
       "UserColorGauge1.GGBevelWidth=3", "Caption"},
      {"get", "--demo", "--strict", "--set", "UserColorGauge1.GGBevelWidth=3" + huge, "Caption"},
      {"get", "--demo", huge},
      {"get", "--demo", "CGauge1." + huge},
      {"palette", GAUGE_PACKAGE, huge},
  };
  for (const auto& args : lines) {
    SCOPED_TRACE(args.back().substr(0, 40));
    const TToolRun run = RunToolArgs(args);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_LT(run.Err.size(), 400u) << run.Err.substr(0, 400);
    EXPECT_EQ(run.Err.find(std::string(100, 'x')), std::string::npos) << run.Err.substr(0, 400);
  }
  const TToolRun path = RunToolArgs({"get", huge + ".form", "Caption"});
  EXPECT_EQ(path.ExitCode, 1);
  EXPECT_LT(path.Err.size(), 4200u);
  EXPECT_NE(path.Err.find(std::string(4000, 'x') + "..."), std::string::npos);
}

// A bad command line says what is wrong in one line and where help is, and fails with 1; asking
// for help prints the usage on standard output and succeeds.
TEST(FormToolCommandLine, UsageErrorsFailWithAHintAndHelpSucceeds) {
  const std::string hint = "try 'formtool --help'\n";
  CheckRows({
      {"no command", {}, 1, "", "formtool: no command given\n" + hint},
      {"an unknown command",
       {"paint", SAMPLE_FORM},
       1,
       "",
       "formtool: unknown command paint\n" + hint},
      {"render without an output",
       {"render", SAMPLE_FORM},
       1,
       "",
       "formtool: render needs --out FILE.png\n" + hint},
      {"render with neither a file nor --demo",
       {"render", "--out", "x.png"},
       1,
       "",
       "formtool: render needs a form file or --demo\n" + hint},
      {"an option of another command",
       {"write", "--demo", "--control", "CGauge1"},
       1,
       "",
       "formtool: write has no option --control\n" + hint},
      {"an option without its value",
       {"render", "--demo", "--out"},
       1,
       "",
       "formtool: --out needs a file name\n" + hint},
      {"a resolution out of range",
       {"render", "--demo", "--ppi", "5", "--out", "x.png"},
       1,
       "",
       "formtool: --ppi takes a whole number from 24 to 960, not '5'\n" + hint},
      {"get with nothing to print",
       {"get", "--demo"},
       1,
       "",
       "formtool: get needs at least one OBJ.PROP to print\n" + hint},
      {"a file name beside --demo",
       {"write", "--demo", SAMPLE_FORM},
       1,
       "",
       std::string("formtool: unexpected argument '") + SAMPLE_FORM +
           "': --demo loads the demo's form instead of a file\n" + hint},
  });
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"render", "--demo", "--help"}}) {
    const TToolRun help = RunToolArgs(args);
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("usage: formtool render (FORM | --demo)", 0), 0u) << help.Out;
    for (const char* option : {"--set", "--ppi", "--control", "--focus", "--strict", "--out"})
      EXPECT_NE(help.Out.find(option), std::string::npos) << option;
  }
}

// What cannot be read or written is named with the reason, and nothing is written.
TEST(FormToolCommandLine, AFolderAndAnUnwritableOutputSayWhy) {
  const std::string folder = ::testing::TempDir();
  const std::string missing = TempPath("-no-such-folder") + "/out";
  CheckRows({
      {"a folder as the form", {"write", folder}, 1, "", folder + ": a folder, not a form file\n"},
      {"an output in a missing folder",
       {"write", "--demo", "--out", missing},
       1,
       "",
       "formtool: cannot write " + missing + ": No such file or directory\n"},
      {"an image in a missing folder",
       {"render", "--demo", "--out", missing},
       1,
       "",
       "formtool: cannot write " + missing + ": No such file or directory\n"},
      {"an image over a folder",
       {"render", "--demo", "--out", folder},
       1,
       "",
       "formtool: cannot write " + folder + ": Is a directory\n"},
  });
}

// write takes the same assignments and writes to a file; the demo's form read back from that
// file as a form file gives the same values.
TEST(FormToolWrite, TheDemoWithAnAssignmentWritesAFileThatReadsBack) {
  const std::string out = TempPath(".form");
  const TToolRun written =
      RunToolArgs({"write", "--demo", "--set", "TrackBar1.Position=57", "--out", out});
  ASSERT_EQ(written.ExitCode, 0) << written.Err;
  EXPECT_EQ(written.Out, "");
  const std::string text = ReadWholeFile(out);
  EXPECT_NE(text.find("    Position = 57\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    Progress = 57\n"), std::string::npos) << text;
  const TToolRun read = RunToolArgs({"get", out, "UserColorGauge1.GGProgress", "Form1.Caption"});
  EXPECT_EQ(read.ExitCode, 0) << read.Err;
  EXPECT_EQ(read.Out, "57\n\"Form1\"\n");
}

}  // namespace
