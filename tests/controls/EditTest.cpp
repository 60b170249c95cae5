/*
 * Checks a single-line edit against injected keys, text commits, compositions, clipboard traffic
 * and mouse events. It then inspects the text model, the drawn pixels and what a form file stores.
 * MakeEdit builds a fresh form for each edit and focuses it, which lets AutoSelect select the
 * text, and then places the caret at the end. Tests that need another selection set it afterwards
 * through the model. Ink and Darkest sample only the presented pixels of the caret's row, so they
 * measure the one text line. Table cases delete the form after each run so the next MakeEdit
 * starts clean.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "controls/Edit.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

class EditTest : public UiTest {
 protected:
  // An edit at (4, 4) of a white form, focused, its caret at the end of the text.
  TEdit* MakeEdit(std::int32_t w, const std::string& text) {
    // The form leaves 4 pixels around the 21-pixel-high edit: its width is w + 8 and its height 4
    // + 21 + 4 = 29.
    Form = MakeForm(w + 8, 29);
    auto* edit = new TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(4, 4, w, 21);
    edit->SetText(text);
    Form->Show();
    Application->ProcessMessages();
    // Focus is given once the form has processed its show, so the edit is visible when it takes
    // it.
    edit->SetFocus();
    // Moving the caret to End keeps the anchor AutoSelect set, so the text stays selected, as the
    // pixel test relies on.
    edit->Model().SetCaret(edit->Model().End());
    Application->ProcessMessages();
    return edit;
  }
  void Run(const std::vector<TStep>& steps) { RunSteps(*Backend, steps); }

  // The pixels of one colour (black by default) in the edit's text row between two client x.
  int Ink(const TEdit* edit, std::int32_t x0, std::int32_t x1, std::uint32_t ink = 0x000000) {
    const TRect row = edit->CaretRect();
    int n = 0;
    for (std::int32_t y = row.Top; y < row.Bottom; ++y)
      for (std::int32_t x = x0; x < x1; ++x)
        if (Pixel(Form, edit->Left() + x, edit->Top() + y) == ink) ++n;
    return n;
  }

  // The darkest grey level (the lowest channel) in the text row: near 0 for black text.
  int Darkest(const TEdit* edit) {
    const TRect row = edit->CaretRect();
    int darkest = 255;
    for (std::int32_t y = row.Top; y < row.Bottom; ++y)
      for (std::int32_t x = edit->TextArea().Left; x < edit->TextArea().Right; ++x) {
        const std::uint32_t p = Pixel(Form, edit->Left() + x, edit->Top() + y);
        // Each pixel contributes its lowest red, green or blue byte: a pixel 0x406080 counts as
        // 0x40.
        darkest = std::min({darkest, int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)});
      }
    return darkest;
  }

  TForm* Form = nullptr;
};

TEST_F(EditTest, KeysAndTextEditOneLine) {
  struct Case {
    const char* Name;
    std::string Start;
    std::int32_t Anchor, Caret;
    std::vector<TStep> Steps;
    std::string Want;
    std::int32_t WantAnchor, WantCaret;
  };
  // In the emoji case, Delete removes both four-byte code points together. In the cut case, "ab"
  // is cut, End moves to 4, and the paste gives "cdefab" with the caret at 6.
  const Case cases[] = {
      {"typing inserts at the caret", "ad", 1, 1, {Commit("bc")}, "abcd", 3, 3},
      {"Backspace takes a whole Hangul syllable", "한글", 6, 6, {Key(vk::Back)}, "한", 3, 3},
      {"Delete takes an emoji with its skin tone", "\U0001F44D\U0001F3FDa", 0, 0, {Key(vk::Delete)}, "a", 0, 0},
      {"Shift+Right selects a whole syllable", "한글", 0, 0, {Key(vk::Right, kShift)}, "한글", 0, 3},
      {"Shift+End selects to the end", "abcd", 1, 1, {Key(vk::End, kShift)}, "abcd", 1, 4},
      {"Shift+Home from the end selects back", "abcd", 4, 4, {Key(vk::Home, kShift)}, "abcd", 4, 0},
      {"Left collapses a selection to its start", "abcdef", 1, 4, {Key(vk::Left)}, "abcdef", 1, 1},
      {"Ctrl+Left goes to the word's start", "one two", 7, 7, {Key(vk::Left, kCtrl)}, "one two", 4, 4},
      {"Ctrl+A then typing replaces everything", "abc", 1, 1, {Key('A', kCtrl), Commit("z")}, "z", 1, 1},
      {"a run of typing undoes in one step", "", 0, 0,
       {Commit("a"), Commit("b"), Key('Z', kCtrl)}, "", 0, 0},
      {"Ctrl+Y redoes", "abc", 3, 3, {Key(vk::Back), Key('Z', kCtrl), Key('Y', kCtrl)}, "ab", 2, 2},
      {"cut then paste moves text", "abcdef", 0, 2, {Key('X', kCtrl), Key(vk::End), Key('V', kCtrl)},
       "cdefab", 6, 6},
      {"Return and Tab type nothing", "ab", 2, 2, {Key(vk::Return), Key(vk::Tab, kShift)}, "ab", 2, 2},
      {"a commit with a line break types a space", "", 0, 0, {Commit("a\r\nb")}, "a b", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TEdit* edit = MakeEdit(120, c.Start);
    // Selecting after MakeEdit overrides the select-all and end caret set up there.
    edit->Model().Select({0, c.Anchor}, {0, c.Caret});
    Run(c.Steps);
    EXPECT_EQ(edit->Text(), c.Want);
    EXPECT_EQ(edit->Model().Anchor().Offset, c.WantAnchor);
    EXPECT_EQ(edit->Model().Caret().Offset, c.WantCaret);
    // Whatever the steps, including a commit holding a line break, the model keeps exactly one
    // line.
    EXPECT_EQ(edit->Model().LineCount(), 1);
    delete Form;
  }
}

TEST_F(EditTest, ThePasteKeepsOneLineAndTheLimitsHold) {
  TEdit* edit = MakeEdit(120, "x");
  CurrentBackend().SetClipboardText("one\ntwo\r\nthree");
  Run({Key(vk::Insert, kShift)});
  // Both a lone \n and \r\n become a single space: one\ntwo\r\nthree gives "one two three" after
  // the x.
  EXPECT_EQ(edit->Text(), "xone two three");
  edit->SetText("ab");
  edit->SetMaxLength(4);
  Run({Key(vk::End), Commit("한글xyz")});
  // MaxLength is counted in characters here: "ab" plus two syllables make four, so "xyz" is
  // dropped even though the text is 8 bytes.
  EXPECT_EQ(edit->Text(), "ab한글") << "cut at the limit, never inside a syllable";
  edit->SetReadOnly(true);
  // The clipboard is emptied so the check below can tell whether the cut wrote anything.
  CurrentBackend().SetClipboardText("");
  // None of the editing keys or commits changes a read-only edit.
  Run({Key(vk::Back), Commit("q"), Key('A', kCtrl), Key('X', kCtrl), Key(vk::Delete)});
  EXPECT_EQ(edit->Text(), "ab한글");
  EXPECT_EQ(CurrentBackend().ClipboardText(), "") << "a read-only edit cuts nothing";
  Run({Key('C', kCtrl)});
  EXPECT_EQ(CurrentBackend().ClipboardText(), "ab한글") << "but copies";
  // The backend's text input is left off at this point.
  EXPECT_FALSE(Backend->TextInputActive());
}

TEST_F(EditTest, OnChangeFollowsEveryChangeOfTheText) {
  TEdit* edit = MakeEdit(120, "ab");
  int changes = 0;
  edit->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  Run({Commit("c"), Key(vk::Left), Key(vk::Back), Key(vk::Home, kShift)});
  // Commit "c" gives "abc" (change 1), Left only moves, Backspace deletes "b" for "ac" (change 2),
  // and Shift+Home only selects.
  EXPECT_EQ(changes, 2) << "a caret move is no change";
  EXPECT_TRUE(edit->Modified());
  // SetText counts as a change but clears Modified, and leaves SelStart at 3, the end of "new".
  edit->SetText("new");
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(edit->Modified());
  EXPECT_EQ(edit->SelStart(), 3);
}

TEST_F(EditTest, ThePasswordCharHidesTheTextAndKeepsItOffTheClipboard) {
  TEdit* plain = MakeEdit(120, "비밀");
  // With the caret at the end, its distance from the text area's left edge is the drawn width of
  // the text.
  const std::int32_t plainWidth = plain->CaretRect().Left - plain->TextArea().Left;
  delete Form;
  TEdit* edit = MakeEdit(120, "비밀");
  // Only the first character of the given string is kept.
  edit->SetPasswordChar("*#");
  EXPECT_EQ(edit->PasswordChar(), "*");
  Application->ProcessMessages();
  // Two characters show as two stars.
  std::vector<TCaretStop> stars;
  edit->Canvas()->CaretStops("**", stars);
  // The last caret stop is the full width of "**"; two syllables show as two stars.
  const std::int32_t starWidth = stars.back().X;
  EXPECT_EQ(edit->CaretRect().Left - edit->TextArea().Left, starWidth);
  EXPECT_NE(starWidth, plainWidth);
  CurrentBackend().SetClipboardText("kept");
  // Select all, copy and cut leave the clipboard at "kept" and the text whole.
  Run({Key('A', kCtrl), Key('C', kCtrl), Key('X', kCtrl)});
  EXPECT_EQ(CurrentBackend().ClipboardText(), "kept");
  EXPECT_EQ(edit->Text(), "비밀");
  // The whole text is still selected after Ctrl+A, so one Backspace clears it before "pw" is
  // typed.
  Run({Key(vk::Back), Commit("pw")});
  EXPECT_EQ(edit->Text(), "pw");
}

TEST_F(EditTest, TheViewScrollsToKeepTheCaretInSight) {
  // A 60-pixel edit cannot show 26 letters, so typing them must scroll.
  TEdit* edit = MakeEdit(60, "");
  const TRect area = edit->TextArea();
  Run({Commit("abcdefghijklmnopqrstuvwxyz")});
  const TRect caret = edit->CaretRect();
  EXPECT_GT(edit->ScrollX(), 0);
  EXPECT_GE(caret.Left, area.Left);
  EXPECT_LT(caret.Left, area.Right);
  Run({Key(vk::Home)});
  EXPECT_EQ(edit->ScrollX(), 0);
  EXPECT_EQ(edit->CaretRect().Left, area.Left);
  Run({Key(vk::End)});
  EXPECT_LT(edit->CaretRect().Left, area.Right);
  // Deleting back to a short text leaves no empty field to the left of it.
  Run({Key(vk::Home, kShift), Commit("ab")});
  EXPECT_EQ(edit->ScrollX(), 0);
}

TEST_F(EditTest, TheMouseSetsTheCaretDragsASelectionAndDoubleClickSelectsAWord) {
  TEdit* edit = MakeEdit(160, "hello big world");
  const std::int32_t y = edit->Top() + 10;
  const std::int32_t x0 = edit->Left() + edit->TextArea().Left;
  // Form x just after a prefix, measured with the edit's canvas from the text area's left edge.
  const auto xAfter = [&](const char* prefix) { return x0 + edit->Canvas()->TextWidth(prefix); };
  ClickAt(*Backend, {xAfter("hello b"), y});
  EXPECT_EQ(edit->Model().Caret().Offset, 7);
  EXPECT_FALSE(edit->Model().HasSelection()) << "the click ends AutoSelect's selection";
  ClickAt(*Backend, {xAfter("hello big wor"), y}, kShift);
  EXPECT_EQ(edit->SelText(), "ig wor");
  // Two clicks inside "big" select the whole word.
  ClickAt(*Backend, {xAfter("hello bi"), y}, 0, 2);
  EXPECT_EQ(edit->SelText(), "big");
  TBackendEvent e;
  e.Button = 1;
  // A raw press at the text start, a move far past the right edge, and a release there; the
  // selection covers the whole text.
  for (auto [kind, x] : {std::pair{TBackendEventKind::MouseDown, x0},
                         std::pair{TBackendEventKind::MouseMove, x0 + 400},
                         std::pair{TBackendEventKind::MouseUp, x0 + 400}}) {
    e.Kind = kind;
    e.Pos = {x, y};
    Backend->Inject(e);
  }
  Application->ProcessMessages();
  EXPECT_EQ(edit->SelText(), "hello big world");
}

TEST_F(EditTest, TheCompositionShowsUnderlinedAtTheCaretUntilCommitted) {
  TEdit* edit = MakeEdit(120, "ab");
  const std::int32_t before = edit->CaretRect().Left;
  // Compositions only replace the pending text; the edit's text stays "ab" until a commit.
  Run({Compose("ㅎ"), Compose("한")});
  EXPECT_EQ(edit->Text(), "ab");
  EXPECT_EQ(edit->Composition(), "한");
  const std::int32_t after = edit->CaretRect().Left;
  ASSERT_GT(after, before + 4);
  // The underline row lies two pixels above the caret rect's bottom.
  const std::int32_t underline = edit->Top() + edit->CaretRect().Bottom - 2;
  int dark = 0;
  for (std::int32_t x = before + 1; x < after - 1; ++x)
    if (Pixel(Form, edit->Left() + x, underline) == 0x000000) ++dark;
  // Every pixel between the old and new caret x, less one at each end, is black: a 12-pixel
  // composition needs 10.
  EXPECT_EQ(dark, after - before - 2);
  Run({Key(vk::Back)});
  EXPECT_EQ(edit->Composition(), "한") << "keys during a composition are the input method's";
  Run({Commit("한"), Compose("ㄱ"), Compose("글"), Commit("글")});
  EXPECT_EQ(edit->Text(), "ab한글");
  // The input method's rectangle follows the caret, in form coordinates.
  EXPECT_EQ(Backend->TextInputRect().Left, edit->ClientToForm({edit->CaretRect().Left, 0}).X);
}

TEST_F(EditTest, PixelsShowTheFrameTheSelectionTheCaretAndTheDisabledLook) {
  TEdit* edit = MakeEdit(80, "WWW");
  // The sunken frame: dark shadow at the top left, highlight at the bottom right.
  EXPECT_EQ(Pixel(Form, 4, 4), Px(clBtnShadow));
  EXPECT_EQ(Pixel(Form, 5, 5), Px(cl3DDkShadow));
  // 4 + 79 and 4 + 20 are the last column and row of the 80 by 21 edit placed at (4, 4).
  EXPECT_EQ(Pixel(Form, 4 + 79, 4 + 20), Px(clBtnHighlight));
  // AutoSelect selected everything as the focus came in.
  const std::int32_t w = edit->Canvas()->TextWidth("WWW");
  const TRect area = edit->TextArea();
  // Both the selection background and the selected text colour appear within the width of "WWW".
  EXPECT_GT(Ink(edit, area.Left, area.Left + w, Px(clHighlight)), 0);
  EXPECT_GT(Ink(edit, area.Left, area.Left + w, Px(clHighlightText)), 0);
  Run({Key(vk::End)});
  EXPECT_EQ(Ink(edit, area.Left, area.Right, Px(clHighlight)), 0);
  EXPECT_LT(Darkest(edit), 0x40) << "black text";
  const TRect caret = edit->CaretRect();
  // The caret is a black line at its rect's left edge, sampled three rows below its top.
  EXPECT_EQ(Pixel(Form, 4 + caret.Left, 4 + caret.Top + 3), 0x000000u) << "the caret";
  // Without the focus no caret; disabled, the field is grey and the text in grey text.
  Form->SetFocus();
  edit->SetEnabled(false);
  Application->ProcessMessages();
  // A pixel just inside the text area's right edge shows the disabled field's background.
  EXPECT_EQ(Pixel(Form, 4 + area.Right - 1, 4 + area.Top + 1), Px(clBtnFace));
  EXPECT_GE(Darkest(edit), 0x6D) << "no caret and no text darker than grey text";
  EXPECT_GT(Ink(edit, area.Left, area.Left + w, Px(clGrayText)), 0);
}

TEST_F(EditTest, EnterStillClicksTheDefaultButton) {
  TEdit* edit = MakeEdit(80, "a");
  auto* ok = new TButton(Form);
  ok->SetParent(Form);
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  Run({Key(vk::Return)});
  EXPECT_EQ(clicks, 1);
  // Enter reaches the default button and types nothing into the edit.
  EXPECT_EQ(edit->Text(), "a");
}

TEST_F(EditTest, FormFilesStoreWhatDiffers) {
  TForm form(nullptr);
  auto* plain = new TEdit(&form);
  plain->SetParent(&form);
  plain->SetName("Plain");
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetName("Edit1");
  edit->SetText("이름");
  edit->SetMaxLength(12);
  edit->SetPasswordChar("*");
  edit->SetReadOnly(true);
  edit->SetAutoSelect(false);

  const std::string text = WriteComponent(form);
  const std::size_t plainAt = text.find("TEdit Plain");
  const std::size_t editAt = text.find("TEdit Edit1");
  ASSERT_NE(plainAt, std::string::npos) << text;
  const std::string plainText = text.substr(plainAt, editAt - plainAt);
  // TabStop is in the list though neither edit changes it, so Plain's block must stay empty of
  // every default.
  for (const char* absent : {"Text", "MaxLength", "PasswordChar", "ReadOnly", "AutoSelect", "TabStop"})
    EXPECT_EQ(plainText.find(absent), std::string::npos) << absent << " in\n" << plainText;

  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TEdit*>(again.FindComponent("Edit1"));
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(back->Text(), "이름");
  EXPECT_EQ(back->MaxLength(), 12);
  EXPECT_EQ(back->PasswordChar(), "*");
  EXPECT_TRUE(back->ReadOnly());
  EXPECT_FALSE(back->AutoSelect());
}

}  // namespace
