// Typing into the memo when the input method is not there: its daemon killed in the middle of
// a composition, or XMODIFIERS naming one that does not exist. Latin text typed afterwards must
// still arrive. The first case runs through scripts/with-xvfb and scripts/with-hangul-ime, which
// names the daemon it started in WITH_HANGUL_IME_PID; the second through scripts/with-xvfb alone
// with XMODIFIERS=@im=absent.

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "EventWait.h"
#include "X11Tools.h"
#include "backend/Backend.h"
#include "backend/sdl/SdlBackendInstall.h"
#include "controls/Memo.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

// The application's loop, for at most timeoutMs or until done holds.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
  if (done()) return true;
  return WaitFor(
             CurrentBackend(),
             [&](const TBackendEvent& e) {
               Application->DispatchEvent(e);
               Application->ProcessMessages();
               return done();
             },
             timeoutMs)
      .has_value();
}

class ImeLossTest : public testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<TBackend> sdl = CreateSdlBackend();
    ASSERT_NE(sdl, nullptr) << "SDL cannot open the display";
    SetCurrentBackend(std::move(sdl));
    Form.reset(new TForm(Application));
    const std::string title =
        std::string("ime-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    Form->SetCaption(title);
    Form->SetBounds(100, 100, 240, 120);
    Memo = new TMemo(Form.get());
    Memo->SetParent(Form.get());
    Memo->SetBounds(10, 10, 200, 80);
    Form->Show();
    Xid = FindXWindow(title);
    ASSERT_FALSE(Xid.empty()) << "xdotool does not see " << title;
    ASSERT_TRUE(XDoTool("windowactivate --sync " + Xid));
    ASSERT_TRUE(RunUntil([&] { return Memo->Focused(); }, 5000)) << "the memo has no focus";
  }
  void TearDown() override {
    Form.reset();
    SetCurrentBackend(CreateHeadlessBackend());
  }

  std::unique_ptr<TForm> Form;
  TMemo* Memo = nullptr;
  std::string Xid;
};

TEST_F(ImeLossTest, TypingGoesOnWhenTheInputMethodDiesWhileComposing) {
  const char* pid = std::getenv("WITH_HANGUL_IME_PID");
  ASSERT_NE(pid, nullptr) << "run this through scripts/with-xvfb scripts/with-hangul-ime";
  ASSERT_TRUE(RunCommand("ibus engine hangul").Ok);
  ASSERT_TRUE(XDoTool("type --delay 150 gk"));
  ASSERT_TRUE(RunUntil([&] { return Memo->Composition() == "하"; }))
      << "no composition; text \"" << Memo->Text() << "\"";
  // The daemon this run's script started, by its id.
  ASSERT_EQ(::kill(std::atoi(pid), SIGKILL), 0);
  RunUntil([] { return false; }, 1000);
  ASSERT_TRUE(XDoTool("type --delay 100 abc"));
  EXPECT_TRUE(RunUntil([&] {
    const std::string t = Memo->Text();
    return t.size() >= 3 && t.compare(t.size() - 3, 3, "abc") == 0;
  })) << "text \""
      << Memo->Text() << "\", composing \"" << Memo->Composition() << "\"";
  // What was composing is either committed or dropped, never left hanging before the letters.
  EXPECT_TRUE(Memo->Text() == "abc" || Memo->Text() == "하abc") << Memo->Text();
  EXPECT_EQ(Memo->Composition(), "");
}

TEST_F(ImeLossTest, TypingWorksWithAnInputMethodThatIsNotThere) {
  const char* modifiers = std::getenv("XMODIFIERS");
  ASSERT_TRUE(modifiers && std::string(modifiers) == "@im=absent")
      << "run this with XMODIFIERS=@im=absent";
  ASSERT_TRUE(XDoTool("type --delay 100 abc"));
  EXPECT_TRUE(RunUntil([&] { return Memo->Text() == "abc"; })) << "text \"" << Memo->Text() << "\"";
}

}  // namespace
