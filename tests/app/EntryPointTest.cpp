#include <string>

#include "DemoFixture.h"
#include "DemoMain.h"
#include "controls/MessageForm.h"
#include "core/FormResources.h"

// The title the program's captions get from its file name: the name without its folder and
// without everything from its first dot, its first character kept as it is and the rest in
// lower case.
TEST(DemoTitle, TheTitleComesFromTheProgramsFileName) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"/usr/bin/colorgauge", "colorgauge"},  // the installed program
      {"COLORGAUGE.EXE", "Colorgauge"},       // no folder; the extension goes
      {"a.b.c", "a"},                         // everything from the first dot goes
      {"", ""},
      {".hidden", ""},         // nothing before the dot: no title, rather than the extension
      {"dir.d/prog", "prog"},  // a dot in a folder does not cut the name
      {"/opt/app/", ""},       // a folder names no program
      {"한글.bin", "한글"},    // Korean has no case and stays whole
      {"/x/\xC3\xA9"
       "COLE",
       "\xC3\xA9"
       "cole"},  // a non-ASCII first letter keeps its case
      {"Project1", "Project1"},
      {"9lives", "9lives"},
      {"my-Tool_X", "my-tool_x"},
  };
  for (const Case& c : cases) EXPECT_EQ(TApplication::TitleFromExeName(c.path), c.title) << c.path;
}

namespace {

// A main form whose description is broken: the value of a property it names cannot be read.
class TBrokenDemoForm : public TForm {
  DECLARE_CLASS(TBrokenDemoForm)
 public:
  using TForm::TForm;
};
PUBLISH_CLASS(TBrokenDemoForm, TForm)

}  // namespace

// An error while the main form loads reaches the entry point, which shows it in the error box,
// captioned with the program's title and ending in a full stop, and still returns 0.
TEST_F(DemoTest, AnErrorWhileTheMainFormLoadsIsShownAndTheProgramEndsWithZero) {
  RegisterFormResource("TBrokenDemoForm",
                       "TBrokenDemoForm Broken {\n  Width = 460\n  BorderWidth = wide\n}\n");
  std::string caption, text;
  int boxes = 0;
  Backend->OnIdle = [&](THeadlessBackend& b) {
    auto* box = dynamic_cast<TMessageForm*>(Application->ActiveForm());
    if (!box) return;
    ++boxes;
    caption = b.Window(box->WindowId())->Title;
    text = box->Text();
    b.InjectKey(vk::Return);
  };
  TBrokenDemoForm* form = nullptr;
  EXPECT_EQ(RunDemo(form), 0);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(caption, Application->Title());
  EXPECT_EQ(caption, "test_app");
  // The reader's message names the place and the property; the box adds the full stop.
  EXPECT_EQ(text,
            "Line 3, column 17, property Broken.BorderWidth: an integer expected, found a "
            "name.");
}

// When the error box cannot be shown either (here its handler fails, as the box does where no
// font can draw its text), the entry point writes the message on standard error as one line
// and still returns 0: the failure of the display must not end the program by a signal.
TEST_F(DemoTest, AnErrorThatTheErrorBoxCannotShowGoesToStandardErrorAsOneLine) {
  RegisterFormResource("TBrokenDemoForm",
                       "TBrokenDemoForm Broken {\n  Width = 460\n  BorderWidth = wide\n}\n");
  int attempts = 0;
  const TDialogHandler previous =
      SetDialogHandler([&](const std::string&, TMsgDlgType, TMsgDlgButtons) -> int {
        ++attempts;
        throw EInvalidOperation("No installed font can draw text in \"MS Sans Serif\"");
      });
  TBrokenDemoForm* form = nullptr;
  testing::internal::CaptureStderr();
  int rc = -1;
  try {
    rc = RunDemo(form);
  } catch (...) {
    ADD_FAILURE() << "an exception left the entry point";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  SetDialogHandler(previous);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(attempts, 1);
  // The error that was to be shown, not the box's own.
  EXPECT_EQ(err,
            "Error: Line 3, column 17, property Broken.BorderWidth: an integer expected, found a "
            "name\n");
}
