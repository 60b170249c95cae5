/*
 * Tests MessageDlg and ShowException through the headless backend. A dialog call runs its own loop
 * until the box closes, so the test's answer has to come from inside that loop. WatchDialog
 * installs an OnIdle hook for this: the first time the loop goes idle, it records the active
 * form's title, screen bounds, modality, focused button and one icon pixel into a TSeen. It then
 * calls the test's answer, which injects the key, click or close that ends the box.
 * SetDialogHandler and TDialogRecorder swap the handler MessageDlg goes through.
 */
#include "DialogRecorder.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "controls/Dialogs.h"
#include "controls/MessageForm.h"

namespace {
// What the dialog looked like the first time the loop had nothing to do.
struct TSeen {
  // Set on the first idle even when no form is active, so the hook acts only once.
  bool Seen = false;
  std::string Title;
  TRect Bounds;
  bool Modal = false;
  std::string FocusedCaption;
  std::uint32_t IconPixel = 0;
  TPoint ButtonCentre;
};

// The hook keeps a reference to seen, so the TSeen must outlive any idle the backend still runs.
void WatchDialog(THeadlessBackend& b, TSeen& seen,
                 std::function<void(THeadlessBackend&, TSeen&)> answer) {
  b.OnIdle = [&seen, answer](THeadlessBackend& backend) {
    // Without this guard the answer would be injected again at every later idle.
    if (seen.Seen) return;
    seen.Seen = true;
    TForm* dialog = Application->ActiveForm();
    if (!dialog) return;
    const auto* w = backend.Window(dialog->WindowId());
    seen.Title = w->Title;
    seen.Bounds = w->ScreenBounds;
    seen.Modal = w->Modal;
    // Caption and centre are filled only when the active control is a button that really has the
    // focus.
    if (auto* focused = dynamic_cast<TButton*>(dialog->ActiveControl());
        focused && focused->Focused()) {
      seen.FocusedCaption = focused->Caption();
      // The centre is in form client coordinates, the form InjectClick uses in
      // AClickOnTheButtonClosesTheDialog.
      seen.ButtonCentre = focused->ClientToForm({focused->Width() / 2, focused->Height() / 2});
    }
    // The upper part of the icon's disc, clear of the cross.
    const TPoint icon =
        dialog->ClientToForm({TMessageForm::kMargin + 16, TMessageForm::kMargin + 4});
    // The pixel is read from what was last presented, so it shows the painted icon, not a model of
    // it.
    seen.IconPixel = backend.PresentedPixel(dialog->WindowId(), icon.X, icon.Y);
    answer(backend, seen);
  };
}
}  // namespace

TEST_F(UiTest, AnErrorDialogIsModalCentredAndClosedByEachOfItsKeys) {
  Backend->SetScreenRect({0, 0, 800, 600});
  for (std::uint16_t key : {vk::Return, vk::Space, vk::Escape}) {
    SCOPED_TRACE(key);
    TSeen seen;
    WatchDialog(*Backend, seen, [key](THeadlessBackend& b, TSeen&) { b.InjectKey(key); });
    EXPECT_EQ(MessageDlg("Value must be between 0 and 1", mtError, {mbOK}, 0), mrOk);
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Title, "Error");
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.FocusedCaption, "OK");
    EXPECT_EQ(seen.IconPixel, 0xD02020u);
    // Centred: the whole window, frame included, sits in the middle of the screen.
    const std::int32_t outerLeft = seen.Bounds.Left - TForm::kFrameWidth;
    const std::int32_t outerWidth = seen.Bounds.Width() + 2 * TForm::kFrameWidth;
    const std::int32_t outerTop = seen.Bounds.Top - TForm::kFrameWidth - TForm::kCaptionHeight;
    const std::int32_t outerHeight =
        seen.Bounds.Height() + 2 * TForm::kFrameWidth + TForm::kCaptionHeight;
    // Centred means left * 2 + width equals the screen width: an outer width of 300 on 800 needs
    // left 250, since 250 * 2 + 300 = 800. The test allows 1 for rounding.
    EXPECT_LE(std::abs(outerLeft * 2 + outerWidth - 800), 1);
    EXPECT_LE(std::abs(outerTop * 2 + outerHeight - 600), 1);
    // Each of Return, Space and Escape must close the box, return mrOk and leave no window.
    EXPECT_TRUE(Backend->WindowIds().empty()) << "the dialog's window is gone once it returns";
  }
}

TEST_F(UiTest, AClickOnTheButtonClosesTheDialog) {
  TSeen seen;
  WatchDialog(*Backend, seen, [](THeadlessBackend& b, TSeen& s) { b.InjectClick(s.ButtonCentre); });
  EXPECT_EQ(MessageDlg("text", mtError, {mbOK}, 0), mrOk);
  EXPECT_TRUE(seen.Seen);
}

TEST_F(UiTest, DialogResultsFollowTheButtonPressed) {
  struct Case {
    TMsgDlgButtons buttons;
    std::uint16_t key;
    int result;
  };
  const Case cases[] = {
      {{mbYes, mbNo}, vk::Return, mrYes},  // the first button has the focus
      {{mbYes, mbNo}, vk::Escape, mrNo},   // no Cancel: No cancels
      {{mbOK, mbCancel}, vk::Escape, mrCancel},
      {{mbOK, mbCancel}, vk::Tab, mrCancel},  // Tab moves to Cancel, then Space presses it
  };
  for (const Case& c : cases) {
    TSeen seen;
    WatchDialog(*Backend, seen, [c](THeadlessBackend& b, TSeen&) {
      b.InjectKey(c.key);
      if (c.key == vk::Tab) b.InjectKey(vk::Space);
    });
    // The same question text gives a different result for each button set and key.
    EXPECT_EQ(MessageDlg("?", mtConfirmation, c.buttons, 0), c.result);
  }
}

TEST_F(UiTest, ClosingTheDialogWindowCountsAsEscape) {
  TSeen seen;
  WatchDialog(*Backend, seen, [](THeadlessBackend& b, TSeen&) {
    TBackendEvent close;
    close.Kind = TBackendEventKind::CloseRequest;
    b.Inject(close);
  });
  // An OK-only box answers a close request with mrOk, as it does Escape.
  EXPECT_EQ(MessageDlg("?", mtError, {mbOK}, 0), mrOk);
  EXPECT_TRUE(seen.Seen);
}

TEST_F(UiTest, TheMainFormTakesNoInputWhileADialogIsOpen) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  auto* button = new TButton(form);
  button->SetParent(form);
  int clicks = 0;
  button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  form->Show();
  TSeen seen;
  WatchDialog(*Backend, seen, [form](THeadlessBackend& b, TSeen&) {
    // This click on the main form's button arrives while the box is modal, so it must not reach
    // the button; Return then closes the box.
    b.InjectClick({10, 10}, form->WindowId());  // on the main form's button
    b.InjectKey(vk::Return);
  });
  MessageDlg("x", mtError, {mbOK}, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ARecorderTakesTheDialogsAndPutsBackTheHandlerBefore) {
  std::vector<std::string> outer;
  // The outer handler answers mrCancel, so a later mrCancel shows it is back in place.
  TDialogHandler previous =
      SetDialogHandler([&](const std::string& text, TMsgDlgType, TMsgDlgButtons) {
        outer.push_back(text);
        return static_cast<int>(mrCancel);
      });
  {
    TDialogRecorder recorder;
    // The recorder answers each box with its first button: mrOk for {mbOK}, mrYes for {mbYes,
    // mbNo}.
    EXPECT_EQ(MessageDlg("one", mtError, {mbOK}, 0), mrOk);
    EXPECT_EQ(MessageDlg("two", mtWarning, {mbYes, mbNo}, 0), mrYes);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(recorder.Types(), (std::vector<TMsgDlgType>{mtError, mtWarning}));
  }
  // Once the recorder has gone out of scope, its destructor has put the outer handler back.
  EXPECT_EQ(MessageDlg("three", mtError, {mbOK}, 0), mrCancel);
  EXPECT_EQ(outer, (std::vector<std::string>{"three"}));
  SetDialogHandler(previous);
}

TEST_F(UiTest, ShowExceptionCaptionsTheErrorBoxWithTheTitle) {
  // The application title becomes the error box's caption instead of "Error".
  Application->SetTitle("Gaugedemo");
  TSeen seen;
  std::string text;
  WatchDialog(*Backend, seen, [&text](THeadlessBackend& b, TSeen&) {
    if (auto* box = dynamic_cast<TMessageForm*>(Application->ActiveForm())) text = box->Text();
    b.InjectKey(vk::Return);
  });
  Application->ShowException(EConvertError("Invalid value"));
  EXPECT_EQ(seen.Title, "Gaugedemo");
  // ShowException adds the full stop, as WithFullStop does.
  EXPECT_EQ(text, "Invalid value.");
  EXPECT_EQ(seen.IconPixel, 0xD02020u);
}
