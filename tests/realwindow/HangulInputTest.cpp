// A real Korean input method on a real window: keys typed with xdotool go through the X server
// to SDL, which hands them to the Hangul engine of the input-method daemon, and the syllables
// come back to the layer as the backend's TextEditing and TextInput events, and from there to
// the focused control of a form. Run it through scripts/with-xvfb and scripts/with-hangul-ime,
// which start the display, the daemon and the engine; without them every case fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventWait.h"
#include "X11Tools.h"
#include "backend/Backend.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "ui/Application.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"
#if __has_include("controls/Memo.h")
#include "controls/Memo.h"
#endif

namespace {

using K = TBackendEventKind;

// What an editor makes of the text events: each composition replaces the one before, an empty
// one removes it and nothing else, and committed text goes in for good. Every event read is
// kept, in order, for the assertions and for a failure's account of what arrived.
struct TTypedText {
  std::string Committed;
  std::string Composing;
  std::vector<TBackendEvent> Events;

  void Apply(const TBackendEvent& e) {
    Events.push_back(e);
    if (e.Kind == K::TextEditing) Composing = e.Text;
    if (e.Kind == K::TextInput) Committed += e.Text;
  }

  std::vector<TBackendEvent> OfKind(K kind) const {
    std::vector<TBackendEvent> out;
    for (const TBackendEvent& e : Events)
      if (e.Kind == kind) out.push_back(e);
    return out;
  }

  std::string Describe() const {
    std::string s = "committed \"" + Committed + "\", composing \"" + Composing + "\"; events:";
    for (const TBackendEvent& e : Events) {
      switch (e.Kind) {
        case K::TextEditing:
          s += " edit\"" + e.Text + "\"";
          break;
        case K::TextInput:
          s += " input\"" + e.Text + "\"";
          break;
        case K::KeyDown:
        case K::KeyUp:
          s += std::string(e.Kind == K::KeyDown ? " down" : " up") + std::to_string(e.Key);
          break;
        case K::FocusIn:
        case K::FocusOut:
          s += e.Kind == K::FocusIn ? " focus-in" : " focus-out";
          break;
        case K::Timer:
          break;  // a caret's blink, which says nothing about the input
        default:
          s += " kind" + std::to_string(static_cast<int>(e.Kind));
      }
    }
    return s;
  }
};

// Where typed text goes and what it made there: Deliver takes each event of the backend, and
// Read gives the editor's account of what arrived (for a memo, its Text() and composition).
struct TTextTarget {
  std::function<void(const TBackendEvent&)> Deliver;
  std::function<TTypedText()> Read;
};

// The one place where a case reads what typing produced: it hands the backend's events to the
// target until done holds for what the target read or timeoutMs pass.
bool ReadTypedText(TBackend& backend, const TTextTarget& target,
                   const std::function<bool(const TTypedText&)>& done, int timeoutMs = 10000) {
  if (done(target.Read())) return true;
  return WaitFor(
             backend,
             [&](const TBackendEvent& e) {
               target.Deliver(e);
               return done(target.Read());
             },
             timeoutMs)
      .has_value();
}

std::function<bool(const TTypedText&)> Shows(const std::string& committed,
                                             const std::string& composing) {
  return [=](const TTypedText& t) { return t.Committed == committed && t.Composing == composing; };
}

std::function<bool(const TTypedText&)> Composes(const std::string& composing) {
  return [=](const TTypedText& t) { return t.Composing == composing; };
}

// The texts of the events of one kind, with the empty ones left out when asked.
std::vector<std::string> Texts(const std::vector<TBackendEvent>& events, bool withEmpty) {
  std::vector<std::string> out;
  for (const TBackendEvent& e : events)
    if (withEmpty || !e.Text.empty()) out.push_back(e.Text);
  return out;
}

// One SDL backend for the whole program, installed as the current one so that a form uses it
// too: the input method's connection is set up once, as in a real program.
class TSdlEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (std::unique_ptr<TBackend> sdl = CreateSdlBackend()) {
      SetCurrentBackend(std::move(sdl));
      Backend = &CurrentBackend();
    }
  }
  void TearDown() override {
    Backend = nullptr;
    SetCurrentBackend(CreateHeadlessBackend());
  }
  static inline TBackend* Backend = nullptr;
};
const testing::Environment* const gSdl = testing::AddGlobalTestEnvironment(new TSdlEnvironment);

// Makes the window with this X id the active one and checks that keys typed into it compose
// Korean. Selecting the engine once the window has the focus binds it to the window's input
// context; a consonant typed then and taken back shows that keys reach the engine in Hangul
// mode, so that a case's first key is not lost to a context still being set up. What is
// committed meanwhile is left out: a composition that a failed case left behind arrives when
// text input starts again, and must not fail the next case too. When given, focused tells
// when the window's text control has the focus, which the window's events bring about.
void MakeReadyForHangul(const std::string& xid, const TTextTarget& target,
                        const std::function<bool()>& focused = nullptr) {
  const char* module = std::getenv("SDL_IM_MODULE");
  ASSERT_TRUE(module && std::string(module) == "ibus")
      << "no input method: run this through scripts/with-xvfb scripts/with-hangul-ime";
  TBackend& backend = *TSdlEnvironment::Backend;
  ASSERT_TRUE(XDoTool("windowactivate --sync " + xid)) << "xdotool cannot activate " << xid;
  if (focused) {
    ASSERT_TRUE(ReadTypedText(
        backend, target, [&](const TTypedText&) { return focused(); }, 5000))
        << "the text control never got the focus";
  }
  const TCommandResult engine = RunCommand("ibus engine hangul 2>&1");
  ASSERT_TRUE(engine.Ok) << "ibus cannot select the Hangul engine: " << engine.Output;
  ASSERT_TRUE(XDoTool("key g"));
  ASSERT_TRUE(ReadTypedText(backend, target, Composes("ㅎ")))
      << "the Hangul engine does not compose in the window; " << target.Read().Describe();
  ASSERT_TRUE(XDoTool("key BackSpace"));
  ASSERT_TRUE(ReadTypedText(backend, target, Composes(""))) << target.Read().Describe();
}

// Types 한글 with the keys of the standard Korean layout and ends the composition.
void TypeTheWord(const TTextTarget& target) {
  TBackend& backend = *TSdlEnvironment::Backend;
  const std::string before = target.Read().Committed;
  ASSERT_TRUE(XDoTool("type --delay 150 gksrmf"));
  // The first syllable is committed once the next one's first consonant cannot join it; the
  // last stays in composition, since another key could still add to it.
  ASSERT_TRUE(ReadTypedText(backend, target, Shows(before + "한", "글")))
      << target.Read().Describe();
  // A key that adds nothing to a syllable ends the composition. The engine takes such a key and
  // hands it back to the program after the commit; Right, at the end of the text, leaves the
  // editor's text as it is whether it arrives or not, so that this holds for the backend's own
  // events too.
  ASSERT_TRUE(XDoTool("key Right"));
  ASSERT_TRUE(ReadTypedText(backend, target, Shows(before + "한글", "")))
      << target.Read().Describe();
}

// What an editor relies on in the events that typing 한글 produced; window, when not 0, is the
// one they must all be for.
void ExpectTheWord(const TTypedText& text, TBackendWindowId window) {
  // Each key shows the syllable in progress, never the Latin letter or a loose jamo beside the
  // syllable before.
  EXPECT_EQ(Texts(text.OfKind(K::TextEditing), false),
            (std::vector<std::string>{"ㅎ", "하", "한", "ㄱ", "그", "글"}))
      << text.Describe();
  // One commit a syllable, as TextInput.
  EXPECT_EQ(Texts(text.OfKind(K::TextInput), true), (std::vector<std::string>{"한", "글"}))
      << text.Describe();
  // Each commit follows an empty composition, which takes the syllable's preview away before the
  // syllable itself arrives; an editor that kept the preview would show it twice.
  const TBackendEvent* lastEditing = nullptr;
  for (const TBackendEvent& e : text.Events) {
    if (window != 0) {
      EXPECT_EQ(e.Window, window);
    }
    if (e.Kind == K::TextEditing) lastEditing = &e;
    if (e.Kind == K::TextInput) {
      ASSERT_NE(lastEditing, nullptr) << text.Describe();
      EXPECT_EQ(lastEditing->Text, "")
          << "before the commit of " << e.Text << "; " << text.Describe();
    }
  }
}

// A window of the backend alone, its events read straight from the backend.
class HangulWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(TSdlEnvironment::Backend, nullptr) << "SDL cannot open the display";
    TBackend& backend = *TSdlEnvironment::Backend;
    const std::string title =
        std::string("hangul-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    TBackendWindowParams params;
    params.Title = title;
    params.ScreenBounds = Bounds(100, 100, 160, 60);
    Window = backend.CreateWindow(params);
    backend.ShowWindow(Window, true);
    ASSERT_TRUE(WaitFor(backend, IsKind(K::Expose, Window), 5000)) << title << " never showed";
    const std::string xid = FindXWindow(title);
    ASSERT_FALSE(xid.empty()) << "xdotool does not see " << title;
    backend.StartTextInput(Window, Rect(10, 10, 11, 30));
    TTypedText probe;
    MakeReadyForHangul(xid, Into(probe));
  }

  void TearDown() override {
    if (!TSdlEnvironment::Backend) return;
    TSdlEnvironment::Backend->StopTextInput();
    if (Window) TSdlEnvironment::Backend->DestroyWindow(Window);
    Drain(*TSdlEnvironment::Backend);
  }

  static TTextTarget Into(TTypedText& text) {
    return {[&text](const TBackendEvent& e) { text.Apply(e); }, [&text] { return text; }};
  }

  TBackendWindowId Window = 0;
};

TEST_F(HangulWindowTest, SyllablesComposeInPlaceAndCommitOneByOne) {
  TTypedText text;
  TypeTheWord(Into(text));
  if (HasFatalFailure()) return;
  ExpectTheWord(text, Window);
}

TEST_F(HangulWindowTest, BackSpaceTakesBackAJamoOfTheCompositionOnly) {
  TTypedText text;
  const TTextTarget target = Into(text);
  ASSERT_TRUE(XDoTool("type --delay 150 gks"));
  ASSERT_TRUE(ReadTypedText(*TSdlEnvironment::Backend, target, Shows("", "한"))) << text.Describe();
  // Within a composition the engine takes the key: the last jamo goes, and the editor sees no
  // BackSpace that would delete a character of its text as well.
  const std::vector<std::string> steps = {"하", "ㅎ", ""};
  for (const std::string& composing : steps) {
    ASSERT_TRUE(XDoTool("key BackSpace"));
    ASSERT_TRUE(ReadTypedText(*TSdlEnvironment::Backend, target, Shows("", composing)))
        << text.Describe();
  }
  // A late commit, or the key itself, would arrive within this while.
  ReadTypedText(
      *TSdlEnvironment::Backend, target, [](const TTypedText&) { return false; }, 500);
  EXPECT_EQ(text.Committed, "") << text.Describe();
  for (const TBackendEvent& e : text.Events)
    EXPECT_FALSE(e.Kind == K::KeyDown && e.Key == vk::Back) << text.Describe();
}

// A text control that keeps what the form gives it: compositions, commits and keys, in the
// editor's account.
class TTextProbe : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  TTypedText Typed;

  bool WantsTextInput() const override { return true; }
  TRect CaretRect() const override { return Rect(4, 4, 5, 24); }

 protected:
  void CMTextInput(TCMTextInput& m) override {
    Note(K::TextInput, m.Input.Text);
    m.Message.Result = 1;  // taken as a whole, so the form sends no characters as well
  }
  void CMTextEditing(TCMTextInput& m) override { Note(K::TextEditing, m.Input.Text); }
  void KeyDown(std::uint16_t& key, TShiftState) override {
    TBackendEvent e;
    e.Kind = K::KeyDown;
    e.Key = key;
    Typed.Apply(e);
  }

 private:
  void Note(K kind, const std::string& text) {
    TBackendEvent e;
    e.Kind = kind;
    e.Text = text;
    Typed.Apply(e);
  }
};

std::unique_ptr<TForm> NewForm(const std::string& title) {
  std::unique_ptr<TForm> form(new TForm(Application));
  form->SetCaption(title);
  form->SetLeft(100);
  form->SetTop(100);
  form->SetClientWidth(200);
  form->SetClientHeight(80);
  return form;
}

TEST(HangulFormTest, TheFocusedTextControlGetsTheWord) {
  ASSERT_NE(TSdlEnvironment::Backend, nullptr) << "SDL cannot open the display";
  const char* const title = "hangul-form";
  std::unique_ptr<TForm> form = NewForm(title);
  auto* probe = new TTextProbe(form.get());
  probe->SetParent(form.get());
  probe->SetBounds(10, 10, 180, 30);
  probe->SetTabStop(true);
  form->Show();
  const std::string xid = FindXWindow(title);
  ASSERT_FALSE(xid.empty()) << "xdotool does not see the form";
  const TTextTarget target{[](const TBackendEvent& e) { Application->DispatchEvent(e); },
                           [probe] { return probe->Typed; }};
  // The form gives the focus to its text control and starts text input for it; the probe
  // composes only if both happened.
  MakeReadyForHangul(xid, target, [&] { return probe->Focused(); });
  if (testing::Test::HasFatalFailure()) return;
  probe->Typed = {};
  TypeTheWord(target);
  if (testing::Test::HasFatalFailure()) return;
  ExpectTheWord(probe->Typed, 0);
  // The engine took the letters: none reaches the control as a key of its own as well.
  for (const TBackendEvent& e : probe->Typed.OfKind(K::KeyDown))
    EXPECT_FALSE(e.Key >= 'A' && e.Key <= 'Z') << probe->Typed.Describe();
}

#if __has_include("controls/Memo.h")
// Typing into a memo through the application; the events are noted in log on their way, for a
// failure's account.
TTextTarget IntoMemo(TMemo* memo, TTypedText& log) {
  return {[&log](const TBackendEvent& e) {
            log.Apply(e);
            Application->DispatchEvent(e);
          },
          [memo, &log] {
            TTypedText t;
            t.Committed = memo->Text();
            t.Composing = memo->Composition();
            t.Events = log.Events;
            return t;
          }};
}

// The editor itself: what the user typed is the memo's text, and the syllable in progress is
// its composition until the engine commits it.
TEST(HangulMemoTest, AFocusedMemoHoldsTheTypedWord) {
  ASSERT_NE(TSdlEnvironment::Backend, nullptr) << "SDL cannot open the display";
  TBackend& backend = *TSdlEnvironment::Backend;
  const char* const title = "hangul-memo";
  std::unique_ptr<TForm> form = NewForm(title);
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetBounds(10, 10, 180, 60);
  form->Show();
  const std::string xid = FindXWindow(title);
  ASSERT_FALSE(xid.empty()) << "xdotool does not see the form";
  TTypedText log;
  const TTextTarget target = IntoMemo(memo, log);
  MakeReadyForHangul(xid, target, [&] { return memo->Focused(); });
  if (testing::Test::HasFatalFailure()) return;
  TypeTheWord(target);
  if (testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(memo->Model().Caret(), (TTextPos{0, 6})) << "the caret is not after the word";

  // BackSpace within a composition takes back its jamo and leaves the word before it alone.
  ASSERT_TRUE(XDoTool("type --delay 150 gks"));
  ASSERT_TRUE(ReadTypedText(backend, target, Shows("한글", "한"))) << target.Read().Describe();
  for (const char* composing : {"하", "ㅎ", ""}) {
    ASSERT_TRUE(XDoTool("key BackSpace"));
    ASSERT_TRUE(ReadTypedText(backend, target, Shows("한글", composing)))
        << target.Read().Describe();
  }
  // A late key would arrive within this while.
  ReadTypedText(
      backend, target, [](const TTypedText&) { return false; }, 500);
  EXPECT_EQ(memo->Text(), "한글") << target.Read().Describe();
}

// The keys that end a syllable or that the engine has no use for (Space, digits, punctuation,
// Return, BackSpace outside a composition, Home, End, Tab): the engine either hands them back to
// the program after committing what they ended, or, with that turned off, commits and leaves
// the key to the program. Either way the memo must get them, after that commit.
void TypeKeysTheEngineLeavesToTheMemo(const std::string& title) {
  ASSERT_NE(TSdlEnvironment::Backend, nullptr) << "SDL cannot open the display";
  TBackend& backend = *TSdlEnvironment::Backend;
  std::unique_ptr<TForm> form = NewForm(title);
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetBounds(10, 10, 120, 60);
  auto* next = new TMemo(form.get());
  next->SetParent(form.get());
  next->SetBounds(140, 10, 50, 60);
  ASSERT_FALSE(memo->WantTabs()) << "Tab must move the focus in this case";
  form->Show();
  const std::string xid = FindXWindow(title);
  ASSERT_FALSE(xid.empty()) << "xdotool does not see the form";
  TTypedText log;
  const TTextTarget target = IntoMemo(memo, log);
  MakeReadyForHangul(xid, target, [&] { return memo->Focused(); });
  if (testing::Test::HasFatalFailure()) return;

  // Each step types its keys into what the steps before left, and the memo then holds exactly
  // this text and composition.
  struct TStep {
    const char* Keys;  // an xdotool command
    const char* Text;
    const char* Composing;
  };
  const TStep steps[] = {
      // Space ends 한 and is itself typed after it; 글 composes until Return ends it and starts
      // a new line.
      {"type --delay 150 'gks rmf'", "한 ", "글"},
      {"key Return", "한 글\n", ""},
      // A digit and a punctuation mark end a syllable the same way.
      {"type --delay 150 gks1.", "한 글\n한1.", ""},
      // Outside a composition BackSpace is the memo's: it deletes the character before the caret.
      {"key BackSpace", "한 글\n한1", ""},
      {"key BackSpace", "한 글\n한", ""},
      // Within one it takes back the composition's jamo, and the text stays as it was.
      {"type --delay 150 rk", "한 글\n한", "가"},
      {"key --delay 150 BackSpace BackSpace", "한 글\n한", ""},
      {"key BackSpace", "한 글\n", ""},
  };
  for (const TStep& step : steps) {
    ASSERT_TRUE(XDoTool(step.Keys));
    ASSERT_TRUE(ReadTypedText(backend, target, Shows(step.Text, step.Composing)))
        << "after " << step.Keys << ": " << target.Read().Describe();
  }
  // The caret keys reach the memo too.
  ASSERT_TRUE(XDoTool("key Up Home"));
  ASSERT_TRUE(ReadTypedText(backend, target, [&](const TTypedText&) {
    return memo->Model().Caret() == TTextPos{0, 0};
  })) << target.Read().Describe();
  ASSERT_TRUE(XDoTool("key End"));
  ASSERT_TRUE(ReadTypedText(backend, target, [&](const TTypedText&) {
    return memo->Model().Caret() == TTextPos{0, 7};
  })) << target.Read().Describe();
  // A memo that does not want tabs passes the focus on with Tab, and gets it back with
  // Shift+Tab.
  ASSERT_TRUE(XDoTool("key Tab"));
  ASSERT_TRUE(ReadTypedText(backend, target, [&](const TTypedText&) { return next->Focused(); }))
      << target.Read().Describe();
  ASSERT_TRUE(XDoTool("key shift+Tab"));
  ASSERT_TRUE(ReadTypedText(backend, target, [&](const TTypedText&) { return memo->Focused(); }))
      << target.Read().Describe();
  EXPECT_EQ(memo->Text(), "한 글\n");
  EXPECT_EQ(next->Text(), "");
}

// The engine's default: it hands the key back.
TEST(HangulMemoTest, KeysTheEngineHandsBackReachTheMemoAfterTheCommit) {
  TypeKeysTheEngineLeavesToTheMemo("hangul-memo-forwarded");
}

// The engine set not to hand keys back: it commits and says it did not take the key.
TEST(HangulMemoTest, KeysTheEngineLeavesReachTheMemoAfterTheCommit) {
  const char* const setting = "gsettings set org.freedesktop.ibus.engine.hangul use-event-forwarding";
  const TCommandResult off = RunCommand(std::string(setting) + " false 2>&1");
  ASSERT_TRUE(off.Ok) << "cannot turn the engine's hand-back off: " << off.Output;
  TypeKeysTheEngineLeavesToTheMemo("hangul-memo-left");
  RunCommand(std::string(setting) + " true");
}
#endif

}  // namespace
