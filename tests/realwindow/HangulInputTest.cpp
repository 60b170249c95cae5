// A real Korean input method on a real window: keys typed with xdotool go through the X server
// to SDL, which hands them to the Hangul engine of the input-method daemon, and the syllables
// come back to the layer as the backend's TextEditing and TextInput events. Run it through
// scripts/with-xvfb and scripts/with-hangul-ime, which start the display, the daemon and the
// engine; without them every case fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EventWait.h"
#include "X11Tools.h"
#include "backend/Backend.h"
#include "backend/sdl/SdlBackendInstall.h"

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
        default:
          s += " kind" + std::to_string(static_cast<int>(e.Kind));
      }
    }
    return s;
  }
};

// The one place where the test reads what typing produced: it takes the backend's events into
// text until done holds or timeoutMs pass. On a form with a memo this would pump the
// application instead and look at the memo's Text().
bool ReadTypedText(TBackend& backend, TTypedText& text,
                   const std::function<bool(const TTypedText&)>& done, int timeoutMs = 10000) {
  if (done(text)) return true;
  return WaitFor(
             backend,
             [&](const TBackendEvent& e) {
               text.Apply(e);
               return done(text);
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

class HangulInputTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Backend = CreateSdlBackend().release(); }
  static void TearDownTestSuite() {
    delete Backend;
    Backend = nullptr;
  }

  void SetUp() override {
    const char* module = std::getenv("SDL_IM_MODULE");
    ASSERT_TRUE(module && std::string(module) == "ibus")
        << "no input method: run this through scripts/with-xvfb scripts/with-hangul-ime";
    ASSERT_NE(Backend, nullptr) << "SDL cannot open the display";
    const std::string title =
        std::string("hangul-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    TBackendWindowParams params;
    params.Title = title;
    params.ScreenBounds = Bounds(100, 100, 160, 60);
    Window = Backend->CreateWindow(params);
    Backend->ShowWindow(Window, true);
    ASSERT_TRUE(WaitFor(*Backend, IsKind(K::Expose, Window), 5000)) << title << " never showed";
    const std::string xid = FindXWindow(title);
    ASSERT_FALSE(xid.empty()) << "xdotool does not see " << title;
    // The daemon sends keys to the input context of the window that has the X focus; the window
    // manager may give it a moment late, so the window is activated explicitly.
    ASSERT_TRUE(XDoTool("windowactivate --sync " + xid)) << "xdotool cannot activate " << title;
    Backend->StartTextInput(Window, Rect(10, 10, 11, 30));
    // Selecting the engine once the window has the focus binds it to this window's input
    // context. A consonant typed then and taken back shows that keys reach the engine in Hangul
    // mode, so a case's first key is not lost to a context still being set up. What it commits
    // meanwhile is left out: a composition a failed case left behind arrives when text input
    // starts again, and must not fail the next case too.
    const TCommandResult engine = RunCommand("ibus engine hangul 2>&1");
    ASSERT_TRUE(engine.Ok) << "ibus cannot select the Hangul engine: " << engine.Output;
    TTypedText probe;
    ASSERT_TRUE(XDoTool("key g"));
    ASSERT_TRUE(ReadTypedText(*Backend, probe, Composes("ㅎ")))
        << "the Hangul engine does not compose in the window; " << probe.Describe();
    ASSERT_TRUE(XDoTool("key BackSpace"));
    ASSERT_TRUE(ReadTypedText(*Backend, probe, Composes(""))) << probe.Describe();
  }

  void TearDown() override {
    if (!Backend) return;
    Backend->StopTextInput();
    if (Window) Backend->DestroyWindow(Window);
    Drain(*Backend);
  }

  static inline TBackend* Backend = nullptr;
  TBackendWindowId Window = 0;
};

TEST_F(HangulInputTest, SyllablesComposeInPlaceAndCommitOneByOne) {
  // The keys of the standard Korean layout for 한글, the name of the Korean script.
  ASSERT_TRUE(XDoTool("type --delay 150 gksrmf"));
  TTypedText text;
  // The first syllable is committed once the next one's first consonant cannot join it; the
  // last stays in composition, since another key could still add to it.
  ASSERT_TRUE(ReadTypedText(*Backend, text, Shows("한", "글"))) << text.Describe();
  // A key that adds nothing to a syllable ends the composition. The engine takes such a key and
  // hands it back to the program after the commit, and this SDL drops a key handed back, so the
  // key chosen is one whose loss leaves an editor's text as it is.
  ASSERT_TRUE(XDoTool("key Right"));
  ASSERT_TRUE(ReadTypedText(*Backend, text, Shows("한글", ""))) << text.Describe();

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
    EXPECT_EQ(e.Window, Window);
    if (e.Kind == K::TextEditing) lastEditing = &e;
    if (e.Kind == K::TextInput) {
      ASSERT_NE(lastEditing, nullptr) << text.Describe();
      EXPECT_EQ(lastEditing->Text, "")
          << "before the commit of " << e.Text << "; " << text.Describe();
    }
  }
}

TEST_F(HangulInputTest, BackSpaceTakesBackAJamoOfTheCompositionOnly) {
  ASSERT_TRUE(XDoTool("type --delay 150 gks"));
  TTypedText text;
  ASSERT_TRUE(ReadTypedText(*Backend, text, Shows("", "한"))) << text.Describe();
  // Within a composition the engine takes the key: the last jamo goes, and the editor sees no
  // BackSpace that would delete a character of its text as well.
  const std::vector<std::string> steps = {"하", "ㅎ", ""};
  for (const std::string& composing : steps) {
    ASSERT_TRUE(XDoTool("key BackSpace"));
    ASSERT_TRUE(ReadTypedText(*Backend, text, Shows("", composing))) << text.Describe();
  }
  // A late commit, or the key itself, would arrive within this while.
  ReadTypedText(
      *Backend, text, [](const TTypedText&) { return false; }, 500);
  EXPECT_EQ(text.Committed, "") << text.Describe();
  for (const TBackendEvent& e : text.Events)
    EXPECT_FALSE(e.Kind == K::KeyDown && e.Key == vk::Back) << text.Describe();
}

}  // namespace
