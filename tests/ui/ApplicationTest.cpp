#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

#include "BmpBuilder.h"
#include "TestEnvironment.h"
#include "DialogRecorder.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "controls/Dialogs.h"
#include "ui/Timer.h"

TEST(TitleRule, TheTitleComesFromTheExecutableName) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"/usr/local/bin/Project1", "Project1"},
      {"/opt/DEMO/GAUGEDEMO.bin", "Gaugedemo"},  // the folder does not count
      {"/x/Demo.app.v2", "Demo"},                // everything from the first dot goes
      {"gauge", "gauge"},                        // the first character is kept as it is
      {"/x/.hidden", ""},
      {"/x.y/Ab", "Ab"},  // a dot in the folder does not cut
      {"", ""},
      {"/x/\xC3\x9C"
       "BER.exe",
       "\xC3\x9C"
       "ber"},  // a first character of two bytes stays whole
  };
  for (const Case& c : cases) EXPECT_EQ(TApplication::TitleFromExeName(c.path), c.title) << c.path;
}

TEST(FullStopRule, AFullStopFollowsAMessageWhoseLastCharacterSortsAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"", ""},
      {"Value must be between 0 and 1", "Value must be between 0 and 1."},
      {"Done.", "Done."},
      {"Why?", "Why?."},   // '?' sorts after '.'
      {"Stop!", "Stop!"},  // '!' sorts before it
      {"a,", "a,"},        // ',' too
      {"a-", "a-"},        // '-' just before '.'
      {"a/", "a/."},       // '/' just after '.'
      {"ends in space ", "ends in space "},
      {"\xEB\x8F\x8B\xEC\x9B\x80", "\xEB\x8F\x8B\xEC\x9B\x80."},  // a Korean last character
  };
  for (const Case& c : cases)
    EXPECT_EQ(TApplication::WithFullStop(c.message), c.shown) << c.message;
}

namespace {
class TThrowingForm : public TForm {
 public:
  explicit TThrowingForm(TComponent* owner) : TForm(owner) {
    SetClientWidth(40);
    SetClientHeight(20);
    Button = new TButton(this);
    Button->SetParent(this);
    Button->SetBounds(0, 0, 20, 10);
    Button->OnClick = TNotifyEvent([this](TObject*) {
      ++Clicks;
      if (Clicks == 1) throw EConvertError("Boom");
      if (Clicks == 2) throw 42;  // not the platform's exception: shown with no message
    });
  }
  TButton* Button;
  int Clicks = 0;
};
}  // namespace

TEST_F(UiTest, AnExceptionInAMessageHandlerIsShownAndTheLoopGoesOn) {
  TDialogRecorder recorder;
  TThrowingForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_EQ(Application->MainForm(), form);
  // Queued before Run shows the window; window 0 is whatever takes the input by then.
  Backend->InjectClick({5, 5});
  Backend->InjectClick({5, 5});
  Backend->InjectClick({5, 5});
  TBackendEvent close;
  close.Kind = TBackendEventKind::CloseRequest;
  Backend->Inject(close);
  Application->Run();
  EXPECT_EQ(form->Clicks, 3);
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Boom.", ""}));
  EXPECT_EQ(recorder.Types(), (std::vector<TMsgDlgType>{mtError, mtError}));
  EXPECT_TRUE(Application->Terminated());
}

// A failure of the standard library that leaves a handler (memory, a size too large for a
// container) is shown in the error box like the layer's own errors, in words, and not let out.
TEST_F(UiTest, AStandardExceptionInAHandlerIsShownAsAnError) {
  struct Row {
    std::function<void()> Raise;
    const char* Shown;
  };
  const Row rows[] = {
      {[] { throw std::bad_alloc(); }, "Out of resources: not enough memory."},
      {[] { throw std::bad_array_new_length(); }, "Out of resources: not enough memory."},
      {[] { throw std::length_error("vector::_M_default_append"); },
       "Out of resources: a size beyond what can be allocated."},
      {[] { throw std::runtime_error("The disk is full"); }, "The disk is full."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Shown);
    TDialogRecorder recorder;
    EXPECT_NO_THROW(Application->Guard(row.Raise));
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{row.Shown}));
    EXPECT_EQ(recorder.Types(), (std::vector<TMsgDlgType>{mtError}));
  }
}

TEST_F(UiTest, RunShowsTheMainFormAndEndsWhenTheSessionEnds) {
  TForm* first = nullptr;
  TForm* second = nullptr;
  Application->CreateForm(first);
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), first);
  // Nothing queued: the headless backend reports that nothing can happen any more.
  Application->Run();
  EXPECT_TRUE(first->Showing());
  EXPECT_FALSE(second->Showing());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(UiTest, TheEnvironmentChoosesTheStateTheMainFormStartsIn) {
  struct Case {
    const char* value;
    TBackendWindowState shown;
  };
  const Case cases[] = {
      {"maximized", TBackendWindowState::Maximized},
      {"MINIMIZED", TBackendWindowState::Minimized},
      {"normal", TBackendWindowState::Normal},
      {"sideways", TBackendWindowState::Normal},  // reported and ignored
      {"", TBackendWindowState::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetTestEnvironment("COLORGAUGE_WINDOW_STATE", c.value);
    Application->Initialize();
    TForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
    ASSERT_TRUE(form->Showing());
    EXPECT_EQ(Backend->Window(form->WindowId())->State, c.shown);
    delete form;
  }
  SetTestEnvironment("COLORGAUGE_WINDOW_STATE", nullptr);
}

TEST_F(UiTest, TheProgramsIconReachesEveryWindow) {
  // A 32 x 32 picture in 16 colours whose each row is one palette colour.
  std::vector<std::vector<std::uint32_t>> rows(32);
  for (std::uint32_t y = 0; y < 32; ++y) rows[y].assign(32, y % 16);
  const std::vector<std::uint8_t> file = bmptest::Bmp(
      {32, 32, 4, {std::begin(bmptest::kPalette16), std::end(bmptest::kPalette16)}}, rows);
  TForm* before = new TForm(Application);
  before->Show();  // a window made before the icon is set gets it as well
  TApplication::RegisterIconResource(file);
  Application->Initialize();
  TApplication::RegisterIconResource({});
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  for (const TForm* f : {before, form}) {
    const THeadlessBackend::TWindowInfo* w = Backend->Window(f->WindowId());
    ASSERT_EQ(w->IconSize, (TSize{32, 32}));
    for (std::int32_t y : {0, 9, 31}) EXPECT_EQ(w->Icon[y * 32 + 5], bmptest::kPalette16[y % 16]);
  }
  // Without a registered picture a program's windows get no icon.
  HeadlessTest::TearDown();
  HeadlessTest::SetUp();
  Application->Initialize();
  TForm* plain = nullptr;
  Application->CreateForm(plain);
  plain->Show();
  EXPECT_TRUE(Backend->Window(plain->WindowId())->Icon.empty());
}

TEST_F(UiTest, RunReportsAMainFormTooLargeToShowAndEnds) {
  TDialogRecorder recorder;
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetBounds(0, 0, 100000, 100000);
  Application->Run();
  EXPECT_FALSE(form->Showing());
  ASSERT_EQ(recorder.Types(), std::vector<TMsgDlgType>{mtError});
  EXPECT_NE(recorder.Texts()[0].find("Cannot make a window of"), std::string::npos)
      << recorder.Texts()[0];
}

TEST_F(UiTest, TimersFireOnTheLoopUntilStopped) {
  TForm* form = MakeForm(10, 10);
  auto* timer = new TTimer(form);
  int ticks = 0;
  timer->SetInterval(50);
  timer->SetOnTimer(TNotifyEvent([&](TObject*) { ++ticks; }));
  Backend->AdvanceTime(49);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 0);
  Backend->AdvanceTime(1);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 1);
  Backend->AdvanceTime(100);  // fell behind: one event, as a real timer coalesces
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 2);
  timer->SetEnabled(false);
  Backend->AdvanceTime(500);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Backend->ActiveTimerCount(), 0);
}

namespace {
class TTicking : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::vector<std::uint32_t> Ids;

 protected:
  void WMTimer(TWMTimer& m) override { Ids.push_back(m.TimerID); }
};
}  // namespace

TEST_F(UiTest, AControlTimerSendsItsIdAndGoesWithTheControl) {
  TForm* form = MakeForm(10, 10);
  auto* control = new TTicking(form);
  Application->SetTimer(control, 7, 10);
  Backend->AdvanceTime(10);
  Application->ProcessMessages();
  EXPECT_EQ(control->Ids, (std::vector<std::uint32_t>{7}));
  delete control;
  EXPECT_EQ(Backend->ActiveTimerCount(), 0);
  Backend->AdvanceTime(10);
  Application->ProcessMessages();  // nothing left to reach a deleted control
}

TEST_F(UiTest, AReleasedFormLivesUntilItsHandlerHasReturnedToTheOutermostLoop) {
  struct Case {
    const char* name;
    bool messageBox;  // the handler runs a modal box after Release, else ProcessMessages
  };
  const Case cases[] = {{"a message box", true}, {"ProcessMessages", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = MakeForm(40, 20);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(0, 0, 30, 14);
    bool aliveAfterNestedLoop = false;
    button->OnClick = TNotifyEvent([&](TObject*) {
      form->Release();
      if (c.messageBox) {
        Backend->InjectKey(vk::Return);  // for the box, which has the input by then
        MessageDlg("Saved", mtInformation, {mbOK}, 0);
      } else {
        TBackendEvent move;
        move.Kind = TBackendEventKind::MouseMove;
        move.Window = form->WindowId();
        Backend->Inject(move);  // something for the nested loop to handle
        Application->ProcessMessages();
      }
      const auto& forms = Application->Forms();
      aliveAfterNestedLoop = std::find(forms.begin(), forms.end(), form) != forms.end();
      form->SetCaption("done");  // the handler still works on its form
    });
    form->Show();
    Backend->InjectClick({5, 5}, form->WindowId());
    Application->ProcessMessages();
    EXPECT_TRUE(aliveAfterNestedLoop);
    const auto& forms = Application->Forms();
    EXPECT_EQ(std::find(forms.begin(), forms.end(), form), forms.end())
        << "released once the outermost loop had the message back";
  }
}

TEST_F(UiTest, AnErrorBoxThatFailsFallsBackToStandardErrorAndTheLoopGoesOn) {
  // An error display that cannot show anything, as when the display has gone away.
  struct TFailingDisplay {
    TFailingDisplay() {
      Previous = SetDialogHandler([](const std::string&, TMsgDlgType, TMsgDlgButtons) -> int {
        throw EInvalidOperation("No display");
      });
    }
    ~TFailingDisplay() { SetDialogHandler(std::move(Previous)); }
    TDialogHandler Previous;
  } display;
  TForm* form = MakeForm(40, 20);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(0, 0, 30, 14);
  int clicks = 0;
  button->OnClick = TNotifyEvent([&](TObject*) {
    if (++clicks == 1) throw EConvertError("Boom");
    throw 42;  // not the platform's exception: it has no message
  });
  form->Show();
  Backend->InjectClick({5, 5}, form->WindowId());
  Backend->InjectClick({5, 5}, form->WindowId());
  testing::internal::CaptureStderr();
  try {
    Application->ProcessMessages();
  } catch (...) {
    ADD_FAILURE() << "an exception left the loop";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(err, "Error: Boom\nError\n");
}

namespace {
// An application as a program has it before it installs the standard dialogs.
class BareApplicationTest : public HeadlessTest {};
}  // namespace

TEST_F(BareApplicationTest, WithoutTheStandardDialogsAnErrorGoesToStandardError) {
  testing::internal::CaptureStderr();
  Application->ShowException(EConvertError("Invalid value"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Invalid value\n");
  EXPECT_TRUE(Backend->WindowIds().empty()) << "no box was opened";

  // Installed, the same error opens the box, here answered by Enter.
  InstallStandardDialogs();
  Backend->OnIdle = [](THeadlessBackend& b) {
    if (!b.WindowIds().empty()) b.InjectKey(vk::Return);
  };
  testing::internal::CaptureStderr();
  Application->ShowException(EConvertError("Invalid value"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_GE(Backend->PresentCount(), 1);
}

// A host's input filter sees a form's input first: what it takes never reaches the form's
// controls, and what it leaves, and every event once the filter is gone, does.
TEST_F(UiTest, AnInputFilterTakesTheEventsItReturnsTrueFor) {
  TForm* form = MakeForm(40, 30);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(0, 0, 40, 30);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  std::vector<TBackendEventKind> seen;
  bool take = true;
  Application->SetInputFilter([&](const TBackendEvent& e) {
    seen.push_back(e.Kind);
    return take && e.Window == form->WindowId();
  });
  auto click = [&] {
    for (auto kind : {TBackendEventKind::MouseDown, TBackendEventKind::MouseUp}) {
      TBackendEvent e;
      e.Kind = kind;
      e.Window = form->WindowId();
      e.Pos = {5, 5};
      e.Button = 1;
      e.Shift = kind == TBackendEventKind::MouseDown ? 1u << ssLeft : 0;
      Application->DispatchEvent(e);
    }
  };
  click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(seen, (std::vector{TBackendEventKind::MouseDown, TBackendEventKind::MouseUp}));
  take = false;
  click();
  EXPECT_EQ(clicks, 1);
  Application->SetInputFilter({});
  click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(seen.size(), 4u);
  delete form;
}

namespace {
// A control whose paint fails while Fail is set, as one too large for its bitmap does.
class TFailingPaint : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  bool Fail = false;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    if (Fail) throw EOutOfResources("Out of resources: the bitmap is too large");
  }
};
}  // namespace

// A control that cannot paint fails again at every paint, and an error box's own loop paints
// what the box uncovers: the failure is shown once, not once a paint, and the loop goes on.
TEST_F(UiTest, APaintThatFailsIsShownOnceNotAtEveryPaint) {
  TForm* form = MakeForm(60, 40);
  auto* control = new TFailingPaint(form);
  control->SetParent(form);
  control->SetBounds(4, 4, 30, 20);
  form->Show();
  Application->ProcessMessages();
  control->Fail = true;
  std::vector<std::string> shown;
  const TDialogHandler previous =
      SetDialogHandler([&](const std::string& text, TMsgDlgType, TMsgDlgButtons) {
        shown.push_back(text);
        // The box's loop, with the box uncovering the control now and then.
        for (int i = 0; i < 3 && shown.size() < 10; ++i) {
          control->Invalidate();
          Application->ProcessMessages();
        }
        return mrOk;
      });
  for (int i = 0; i < 3; ++i) {
    control->Invalidate();
    Application->ProcessMessages();
  }
  SetDialogHandler(previous);
  EXPECT_EQ(shown, std::vector<std::string>{"Out of resources: the bitmap is too large."});
  EXPECT_GE(control->Paints, 6) << "it is painted, and fails, at every round";
}
