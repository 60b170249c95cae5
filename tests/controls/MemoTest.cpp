/*
 * Drives a TMemo through the test backend and checks what it shows and holds. Each test builds a
 * form with one focused memo and feeds it steps: keys, input-method compose and commit events,
 * clicks, wheel turns and clock advances. It then checks the memo's text, the model's anchor and
 * caret, the clipboard, the scroll position and pixels read back from the form. Positions are
 * (paragraph, byte offset) pairs into UTF-8 text, so one Hangul syllable spans 3 bytes. The
 * table-driven tests build a new memo for each case and delete Form when the case is done.
 */
#include <string>
#include <vector>

#include "InputSteps.h"
#include "UiFixture.h"
#include "controls/Memo.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "ui/Application.h"

namespace {

// Fixture that owns the form under test and wraps the backend helpers so each test can pass one
// step or a list.
class MemoTest : public UiTest {
 protected:
  // Makes the form 20 pixels larger than the memo in each direction. Messages are processed after
  // Show and again after SetFocus, so layout and focus have both taken effect before a test sends
  // its first step. Form is overwritten on each call.
  TMemo* MakeMemo(std::int32_t w, std::int32_t h, const std::string& text) {
    Form = MakeForm(w + 20, h + 20);
    auto* memo = new TMemo(Form);
    memo->SetParent(Form);
    memo->SetBounds(0, 0, w, h);
    memo->SetText(text);
    Form->Show();
    Application->ProcessMessages();
    memo->SetFocus();
    Application->ProcessMessages();
    return memo;
  }

  void Run(const TStep& s) { RunSteps(*Backend, {s}); }
  void Run(const std::vector<TStep>& steps) { RunSteps(*Backend, steps); }
  void Click(TPoint p, std::uint32_t shift = 0, int clicks = 1) { ClickAt(*Backend, p, shift, clicks); }

  // The form built by the most recent MakeMemo call.
  TForm* Form = nullptr;
};

// The place of a byte offset in a one-paragraph start text, written "text|" for the caret.
TTextPos At(std::int32_t line, std::int32_t offset) { return {line, offset}; }

TEST_F(MemoTest, KeysAndTextEditAsAnEditorDoes) {
  // Anchor and Caret set the selection before the steps run; WantAnchor and WantCaret are the
  // expected ends after them.
  struct Case {
    const char* Name;
    std::string Start;
    TTextPos Anchor, Caret;
    std::vector<TStep> Steps;
    std::string Want;
    TTextPos WantAnchor, WantCaret;
  };
  // Offsets count bytes. "한글" ends at 6, and one Backspace leaves 3. 'a' plus a thumbs-up with a
  // skin tone (4 + 4 bytes) ends at 9. 'x' plus the joined family (4+3+4+3+4 bytes) ends at 19. In
  // "pasting twice", Shift+Right selects and copies "]", Left collapses to offset 1, and two
  // pastes give "[]]]" with the caret at 3.
  const Case cases[] = {
      {"typing inserts at the caret", "ad", At(0, 1), At(0, 1), {Commit("bc")}, "abcd", At(0, 3), At(0, 3)},
      {"Backspace takes a whole Hangul syllable", "한글", At(0, 6), At(0, 6), {Key(vk::Back)}, "한", At(0, 3), At(0, 3)},
      {"Backspace takes an emoji with its skin tone", "a\U0001F44D\U0001F3FD", At(0, 9), At(0, 9),
       {Key(vk::Back)}, "a", At(0, 1), At(0, 1)},
      {"Backspace takes a joined family emoji", "x\U0001F468\u200D\U0001F469\u200D\U0001F467", At(0, 19),
       At(0, 19), {Key(vk::Back)}, "x", At(0, 1), At(0, 1)},
      {"Delete takes a flag", "\U0001F1F0\U0001F1F7!", At(0, 0), At(0, 0), {Key(vk::Delete)}, "!", At(0, 0), At(0, 0)},
      {"Backspace at a paragraph's start joins it to the one before", "ab\ncd", At(1, 0), At(1, 0),
       {Key(vk::Back)}, "abcd", At(0, 2), At(0, 2)},
      {"typing replaces the selection", "hello world", At(0, 0), At(0, 5), {Commit("bye")}, "bye world",
       At(0, 3), At(0, 3)},
      {"Return splits the paragraph", "abcd", At(0, 2), At(0, 2), {Key(vk::Return)}, "ab\ncd", At(1, 0), At(1, 0)},
      {"Shift+Right selects a whole character", "한글", At(0, 0), At(0, 0), {Key(vk::Right, kShift)}, "한글",
       At(0, 0), At(0, 3)},
      {"Left collapses a selection to its start", "abcdef", At(0, 1), At(0, 4), {Key(vk::Left)}, "abcdef",
       At(0, 1), At(0, 1)},
      {"Ctrl+Right goes to the next word", "one two", At(0, 0), At(0, 0), {Key(vk::Right, kCtrl)}, "one two",
       At(0, 4), At(0, 4)},
      {"Ctrl+End and Ctrl+Home", "ab\ncd\nef", At(1, 1), At(1, 1), {Key(vk::End, kCtrl)}, "ab\ncd\nef",
       At(2, 2), At(2, 2)},
      {"Ctrl+Shift+Home selects to the start", "ab\ncd", At(1, 1), At(1, 1), {Key(vk::Home, kCtrl | kShift)},
       "ab\ncd", At(1, 1), At(0, 0)},
      {"Ctrl+A then typing replaces everything", "ab\ncd", At(0, 0), At(0, 0), {Key('A', kCtrl), Commit("z")},
       "z", At(0, 1), At(0, 1)},
      {"a run of typing undoes in one step", "", At(0, 0), At(0, 0),
       {Commit("a"), Commit("b"), Commit("c"), Key('Z', kCtrl)}, "", At(0, 0), At(0, 0)},
      {"undo after a caret move undoes only the second run", "", At(0, 0), At(0, 0),
       {Commit("ab"), Key(vk::Left), Commit("x"), Key('Z', kCtrl)}, "ab", At(0, 1), At(0, 1)},
      {"redo puts the edit and the caret back", "abc", At(0, 3), At(0, 3),
       {Key(vk::Back), Key('Z', kCtrl), Key('Y', kCtrl)}, "ab", At(0, 2), At(0, 2)},
      {"undo restores a replaced selection", "hello world", At(0, 6), At(0, 11),
       {Commit("there"), Key('Z', kCtrl)}, "hello world", At(0, 6), At(0, 11)},
      {"cut then paste moves text", "abcdef", At(0, 0), At(0, 2),
       {Key('X', kCtrl), Key(vk::End), Key('V', kCtrl)}, "cdefab", At(0, 6), At(0, 6)},
      {"pasting twice", "[]", At(0, 1), At(0, 1),
       {Key(vk::Right, kShift), Key('C', kCtrl), Key(vk::Left), Key('V', kCtrl), Key('V', kCtrl)},
       "[]]]", At(0, 3), At(0, 3)},
  };
  // The selection is set on the model directly, so the only steps that run are the ones in the
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemo* memo = MakeMemo(200, 60, c.Start);
    memo->Model().Select(c.Anchor, c.Caret);
    Run(c.Steps);
    EXPECT_EQ(memo->Text(), c.Want);
    EXPECT_EQ(memo->Model().Anchor(), c.WantAnchor);
    EXPECT_EQ(memo->Model().Caret(), c.WantCaret);
    // Deleting Form lets the next case's MakeMemo start from a new form.
    delete Form;
  }
}

TEST_F(MemoTest, PasteBringsLineBreaksAndCopyLeavesTheText) {
  TMemo* memo = MakeMemo(200, 60, "start");
  // The clipboard mixes a CR LF and a bare LF; both must become paragraph breaks. The caret ends
  // after "three", at (2, 5).
  CurrentBackend().SetClipboardText("one\r\ntwo\nthree");
  Run({Key(vk::End, kCtrl), Key('V', kCtrl)});
  EXPECT_EQ(memo->Text(), "startone\ntwo\nthree");
  EXPECT_EQ(memo->Model().Caret(), At(2, 5));
  ASSERT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(1), "two");
  // Ctrl+Home then Shift+End selects only the first paragraph, so the copy must not carry its line
  // break.
  Run({Key(vk::Home, kCtrl), Key(vk::End, kShift), Key('C', kCtrl)});
  EXPECT_EQ(CurrentBackend().ClipboardText(), "startone");
  EXPECT_EQ(memo->Text(), "startone\ntwo\nthree");
}

TEST_F(MemoTest, InputMethodEventsComposeAtTheCaretAndCommitInOrder) {
  struct Case {
    const char* Name;
    std::string Start;
    std::vector<TStep> Steps;
    std::string Want;
    std::string WantComposition;
  };
  // A 300-byte commit, so a single commit event can be much longer than one character.
  const std::string longCommit(300, 'k');
  const Case cases[] = {
      {"composing shows, the text waits", "a", {Compose("ㅎ"), Compose("하"), Compose("한")}, "a", "한"},
      {"the commit replaces the composition", "a", {Compose("한"), Compose(""), Commit("한")}, "a한", ""},
      {"an empty composition removes nothing", "ab", {Compose(""), Compose(""), Key(vk::Left), Compose("")},
       "ab", ""},
      {"a new syllable commits the one before it in order", "",
       {Compose("ㅈ"), Compose("지"), Compose("집"), Commit("집"), Compose("ㅇ")}, "집", "ㅇ"},
      {"the next syllable then commits after it", "",
       {Compose("집"), Commit("집"), Compose("ㅇ"), Compose("이"), Commit("이")}, "집이", ""},
      {"a long commit arrives whole", "", {Commit(longCommit)}, longCommit, ""},
      {"a commit split over events keeps its order", "", {Commit("한"), Commit("글")}, "한글", ""},
      {"keys during a composition are the input method's", "ab", {Compose("한"), Key(vk::Back), Key(vk::Left)},
       "ab", "한"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemo* memo = MakeMemo(200, 60, c.Start);
    // The caret is put at the end so compositions and commits land after the start text.
    memo->Model().SetCaret(memo->Model().End());
    Run(c.Steps);
    EXPECT_EQ(memo->Text(), c.Want);
    EXPECT_EQ(memo->Composition(), c.WantComposition);
    delete Form;
  }
}

TEST_F(MemoTest, TheCompositionIsDrawnUnderlinedAndTheInputWindowFollowsTheCaret) {
  TMemo* memo = MakeMemo(200, 40, "ab");
  memo->Model().SetCaret(memo->Model().End());
  const TRect area = memo->TextArea();
  // The underline is looked for two pixels above the bottom of the first row, whose height is that
  // of "Ag".
  const std::int32_t rowBottom = area.Top + memo->Canvas()->TextHeight("Ag");
  // Counts pure black pixels on the underline row in the half-open range [x0, x1).
  const auto underlined = [&](std::int32_t x0, std::int32_t x1) {
    int dark = 0;
    for (std::int32_t x = x0; x < x1; ++x)
      if (Pixel(Form, x, rowBottom - 2) == 0x000000) ++dark;
    return dark;
  };
  const std::int32_t before = memo->CaretRect().Left;
  Run(Compose("한"));
  const std::int32_t after = memo->CaretRect().Left;
  // Requiring a gap wider than 4 pixels keeps the checked range, one pixel in from each end, from
  // being empty.
  ASSERT_GT(after, before + 4) << "the caret follows the composition";
  // Every pixel under the composition is underlined, and nothing under the text before it.
  EXPECT_EQ(underlined(before + 1, after - 1), after - 1 - (before + 1));
  EXPECT_EQ(underlined(area.Left, before - 1), 0);
  EXPECT_TRUE(Backend->TextInputActive());
  // The input window's position is in form coordinates, so the caret's client X is converted
  // before comparing.
  const TPoint at = memo->ClientToForm({memo->CaretRect().Left, 0});
  EXPECT_EQ(Backend->TextInputRect().Left, at.X);
  Run(Commit("한"));
  // After the commit, no underline remains anywhere from the text area's left edge up to the end
  // of the syllable.
  EXPECT_EQ(underlined(area.Left, after - 1), 0) << "a committed syllable is plain text";
}

TEST_F(MemoTest, WordWrapBreaksAfterSpacesAndInsideAWordTooLongForTheRow) {
  struct Case {
    const char* Name;
    std::string Text;
    // The row width is set to exactly the width of this string, so it fits with no room to spare.
    std::string Fits;  // what the row must just hold
    std::vector<std::string> Rows;
  };
  const Case cases[] = {
      {"at the last space that fits", "alpha beta gamma", "alpha beta ", {"alpha beta ", "gamma"}},
      {"Korean between words", "한글 레이블이 단어", "한글 레이블이 ", {"한글 레이블이 ", "단어"}},
      {"a long word anywhere", "wwwwwwwwww", "wwww", {"wwww", "wwww", "ww"}},
      {"a syllable never split", "가나다라마", "가나", {"가나", "다라", "마"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemo* memo = MakeMemo(100, 60, "");
    const std::int32_t needed = memo->Canvas()->TextWidth(c.Fits);
    // Width minus TextArea().Width() is the memo's frame and margin overhead. Adding it to the
    // needed width makes the text area exactly as wide as Fits.
    memo->SetBounds(0, 0, needed + (memo->Width() - memo->TextArea().Width()), 60);
    memo->SetText(c.Text);
    std::vector<std::string> rows;
    // Each row is rebuilt as the byte range [Begin, End) of its paragraph. This shows that a
    // trailing space stays on the row it ends.
    for (std::int32_t i = 0; i < memo->RowCount(); ++i) {
      const TMemoRow r = memo->Row(i);
      rows.push_back(memo->Model().Line(r.Line).substr(r.Begin, r.End - r.Begin));
    }
    EXPECT_EQ(rows, c.Rows);
    delete Form;
  }
}

TEST_F(MemoTest, ATabReachesTheNextTabStop) {
  TMemo* memo = MakeMemo(300, 40, "a\tb\twide text\tc");
  // Tab stops fall every 8 widths of "x".
  const std::int32_t stop = 8 * memo->Canvas()->TextWidth("x");
  const std::int32_t left = memo->TextArea().Left;
  // Puts the caret at a byte offset of paragraph 0 and returns its X relative to the text area.
  const auto caretX = [&](std::int32_t offset) {
    memo->Model().SetCaret({0, offset});
    return memo->CaretRect().Left - left;
  };
  // In "a\tb\twide text\tc", offset 2 follows the first tab and offset 4 the second. Offsets 5 to
  // 13 hold the 9 bytes of "wide text", and offset 14 follows the third tab.
  EXPECT_EQ(caretX(1), memo->Canvas()->TextWidth("a"));
  EXPECT_EQ(caretX(2), stop);
  EXPECT_EQ(caretX(4), 2 * stop);
  // A one-pixel tolerance is allowed here.
  EXPECT_NEAR(caretX(13), 2 * stop + memo->Canvas()->TextWidth("wide text"), 1);
  EXPECT_EQ(caretX(14) % stop, 0);
  // The b is drawn at the tab stop: its column holds ink, the tab's own space none.
  const std::int32_t y0 = memo->TextArea().Top, h = memo->Canvas()->TextHeight("b");
  // Counts non-white pixels in the first row between text-area columns x0 and x1.
  const auto inkIn = [&](std::int32_t x0, std::int32_t x1) {
    int ink = 0;
    for (std::int32_t x = x0; x < x1; ++x)
      for (std::int32_t y = y0; y < y0 + h; ++y)
        if (Pixel(Form, left + x, y) != 0xFFFFFF) ++ink;
    return ink;
  };
  Run(Key(vk::Home, kCtrl));  // the caret away from the columns looked at
  // Focus is moved to the form before the pixels are read.
  Form->SetFocus();
  Application->ProcessMessages();
  // The tab's own span, one pixel in from each end, holds no ink.
  EXPECT_EQ(inkIn(memo->Canvas()->TextWidth("a") + 1, stop - 1), 0);
  EXPECT_GT(inkIn(stop, stop + memo->Canvas()->TextWidth("b")), 0);
}

TEST_F(MemoTest, EveryRowOfParagraphsFirstLaidOutByThePaintIsDrawn) {
  // Until a paint lays them out, the paragraphs count as one row each; each wraps into two.
  TMemo* memo = MakeMemo(100, 60, "");
  // A row fits "wwww ", so "wwww wwww" wraps into two rows and the three paragraphs make six.
  const std::int32_t row = memo->Canvas()->TextWidth("wwww ");
  const std::int32_t h = memo->Canvas()->TextHeight("Ag");
  // The height holds exactly six rows plus the frame above and below.
  memo->SetBounds(0, 0, row + (memo->Width() - memo->TextArea().Width()), 6 * h + 2 * TMemo::kFrame);
  memo->SetText("wwww wwww\nwwww wwww\nwwww wwww");
  Form->SetFocus();
  Application->ProcessMessages();
  const TRect area = memo->TextArea();
  // Each of the six row bands must hold some ink.
  for (std::int32_t r = 0; r < 6; ++r) {
    int ink = 0;
    for (std::int32_t y = area.Top + r * h; y < area.Top + (r + 1) * h; ++y)
      for (std::int32_t x = area.Left; x < area.Right; ++x)
        if (Pixel(Form, x, y) != 0xFFFFFF) ++ink;
    EXPECT_GT(ink, 0) << "row " << r;
  }
}

TEST_F(MemoTest, UpAndDownKeepTheColumnInPixelsAcrossWrappedRows) {
  TMemo* memo = MakeMemo(100, 80, "");
  // A row fits "wwwwwwww ", so paragraph 0 wraps into bytes 0–9 and 9–17.
  const std::int32_t row = memo->Canvas()->TextWidth("wwwwwwww ");
  memo->SetBounds(0, 0, row + (memo->Width() - memo->TextArea().Width()), 80);
  // One paragraph wrapping into two rows, a short paragraph, then a long one again.
  memo->SetText("wwwwwwww wwwwwwww\nab\nwwwwwwww");
  // Offset 6 on the first row. Down keeps its pixel column and reaches 9 + 6 = 15 on the wrapped
  // row.
  memo->Model().SetCaret({0, 6});
  const TRect start = memo->CaretRect();
  Run(Key(vk::Down));
  EXPECT_EQ(memo->Model().Caret(), At(0, 15)) << "the same column on the wrapped row";
  Run(Key(vk::Down));
  EXPECT_EQ(memo->Model().Caret(), At(1, 2)) << "the end of a shorter row";
  Run(Key(vk::Down));
  EXPECT_EQ(memo->Model().Caret(), At(2, 6)) << "the column comes back";
  // After the pass through the short "ab", the remembered column puts the caret back at its
  // starting pixel X.
  EXPECT_EQ(memo->CaretRect().Left, start.Left);
  // Shift+Up keeps the anchor where the caret was and moves only the caret.
  Run(Key(vk::Up, kShift));
  EXPECT_EQ(memo->Model().Anchor(), At(2, 6));
  EXPECT_EQ(memo->Model().Caret(), At(1, 2));
}

TEST_F(MemoTest, TheMouseSetsTheCaretSelectsByDragAndDoubleClickSelectsAWord) {
  TMemo* memo = MakeMemo(200, 60, "hello big world");
  const TRect area = memo->TextArea();
  const std::int32_t y = area.Top + 3;
  // The X just after "hello b" is the boundary at offset 7.
  const std::int32_t xBig = area.Left + memo->Canvas()->TextWidth("hello b");
  Click({xBig, y});
  EXPECT_EQ(memo->Model().Caret(), At(0, 7));
  EXPECT_FALSE(memo->Model().HasSelection());
  // A Shift+click extends from the anchor left by the plain click (offset 7) to the end of "hello
  // big wor" (offset 13).
  Click({area.Left + memo->Canvas()->TextWidth("hello big wor"), y}, kShift);
  EXPECT_EQ(memo->Model().Anchor(), At(0, 7));
  EXPECT_EQ(memo->Model().Caret(), At(0, 13));
  // A single click followed by a double click at the same point, inside "big".
  Click({xBig, y});
  Click({xBig, y}, 0, 2);
  EXPECT_EQ(memo->SelText(), "big");
  // A drag from the start to past the end selects everything.
  TBackendEvent e;
  e.Button = 1;
  // Button 1 is pressed at the text area's left edge, dragged 30 pixels past its right edge and
  // released there.
  for (auto [kind, x] : {std::pair{TBackendEventKind::MouseDown, area.Left},
                         std::pair{TBackendEventKind::MouseMove, area.Right + 30},
                         std::pair{TBackendEventKind::MouseUp, area.Right + 30}}) {
    e.Kind = kind;
    e.Pos = {x, y};
    Backend->Inject(e);
  }
  Application->ProcessMessages();
  EXPECT_EQ(memo->SelText(), "hello big world");
}

TEST_F(MemoTest, TheViewFollowsTheCaretWithoutScrollBarsAndTheBarsScrollIt) {
  TMemo* memo = MakeMemo(120, 50, "");
  // The number of whole rows that fit in the text area.
  const std::int32_t rows = memo->TextArea().Height() / memo->Canvas()->TextHeight("Ag");
  // Ten "line" + Return steps leave 11 paragraphs, the last empty, with the caret on row index 10.
  for (int i = 0; i < 10; ++i) Run({Commit("line"), Key(vk::Return)});
  EXPECT_EQ(memo->TopRow(), 11 - rows) << "the caret's row is the last one shown";
  Run(Key(vk::Home, kCtrl));
  EXPECT_EQ(memo->TopRow(), 0);

  memo->SetScrollBars(ssVertical);
  Application->ProcessMessages();
  // 4 pixels in from the right and bottom frame, where the vertical bar's down arrow is clicked.
  const std::int32_t x = memo->Width() - TMemo::kFrame - 4;
  Click({x, memo->Height() - TMemo::kFrame - 4});  // the down arrow
  EXPECT_EQ(memo->TopRow(), 1);
  EXPECT_EQ(memo->Model().Caret(), At(0, 0)) << "scrolling leaves the caret where it is";
  // The wheel scrolls three rows a notch, toward the end when turned toward the user.
  TBackendEvent wheel;
  wheel.Kind = TBackendEventKind::MouseWheel;
  wheel.Pos = {10, 10};
  // A delta of -1 is one notch toward the user, which moves TopRow from 1 to 4.
  wheel.WheelDelta = -1;
  Backend->Inject(wheel);
  Application->ProcessMessages();
  EXPECT_EQ(memo->TopRow(), 4);
}

TEST_F(MemoTest, LinesFollowEditsAndCodeThroughLinesReplacesTheText) {
  TMemo* memo = MakeMemo(200, 60, "one\ntwo");
  int changes = 0;
  memo->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  // Ctrl+End only moves the caret. The other three steps are edits, which is why OnChange fires 3
  // times.
  Run({Key(vk::End, kCtrl), Commit("!"), Key(vk::Return), Commit("three")});
  EXPECT_EQ(memo->Lines()->Items(), (std::vector<std::string>{"one", "two!", "three"}));
  EXPECT_EQ(changes, 3);
  // Edits made through Lines() must show up in Text(), and Clear also puts the caret back at (0,
  // 0).
  memo->Lines()->Add("four");
  EXPECT_EQ(memo->Text(), "one\ntwo!\nthree\nfour");
  memo->Lines()->Clear();
  EXPECT_EQ(memo->Text(), "");
  EXPECT_EQ(memo->Model().Caret(), At(0, 0));
}

TEST_F(MemoTest, FormFilesStoreWhatDiffersAndTheLinesReadBackAsTheText) {
  TForm form(nullptr);
  // A memo left at every default, to check that none of the tested properties are written for it.
  auto* plain = new TMemo(&form);
  plain->SetParent(&form);
  plain->SetName("Plain");
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetName("Memo1");
  // Every property below is set away from its default so that each must be written and then read
  // back.
  memo->SetText("첫 줄\n\nthird");
  memo->SetScrollBars(ssBoth);
  memo->SetWordWrap(false);
  memo->SetReadOnly(true);
  memo->SetMaxLength(80);
  memo->SetWantTabs(true);
  memo->SetWantReturns(false);
  memo->SetAlignment(taCenter);
  memo->SetImeName("Hangul");

  const std::string text = WriteComponent(form);
  // The slice of text from the "TMemo Plain" header up to the "TMemo Memo1" header is taken as the
  // plain memo's part of the output.
  const std::size_t plainAt = text.find("TMemo Plain");
  const std::size_t memoAt = text.find("TMemo Memo1");
  ASSERT_NE(plainAt, std::string::npos) << text;
  const std::string plainText = text.substr(plainAt, memoAt - plainAt);
  for (const char* absent : {"Lines", "ScrollBars", "WordWrap", "ReadOnly", "MaxLength", "WantTabs",
                             "WantReturns", "Alignment", "ImeName", "TabStop"})
    EXPECT_EQ(plainText.find(absent), std::string::npos) << absent << " in\n" << plainText;

  TForm again(nullptr);
  // The output is read into a new form, and the memo is then found by its name.
  ReadComponent(text, again);
  auto* back = dynamic_cast<TMemo*>(again.FindComponent("Memo1"));
  ASSERT_NE(back, nullptr) << text;
  // The text, including its empty middle paragraph, comes back from the stored Lines.
  EXPECT_EQ(back->Text(), "첫 줄\n\nthird");
  EXPECT_EQ(back->ScrollBars(), ssBoth);
  EXPECT_FALSE(back->WordWrap());
  EXPECT_TRUE(back->ReadOnly());
  EXPECT_EQ(back->MaxLength(), 80);
  EXPECT_TRUE(back->WantTabs());
  EXPECT_FALSE(back->WantReturns());
  EXPECT_EQ(back->Alignment(), taCenter);
  EXPECT_EQ(back->ImeName(), "Hangul");
}

TEST_F(MemoTest, ReadOnlyAndMaxLengthLimitEditing) {
  TMemo* memo = MakeMemo(200, 60, "ab");
  // MaxLength counts characters, so "ab" plus "한글" reaches the limit of 4 and "xyz" is dropped.
  memo->SetMaxLength(4);
  Run({Key(vk::End), Commit("한글xyz")});
  EXPECT_EQ(memo->Text(), "ab한글");
  memo->SetReadOnly(true);
  // While read-only, each of these steps (Backspace, typing, cut, Delete, paste) must leave the
  // text as it was.
  Run({Key(vk::Back), Commit("q"), Key(vk::Home), Key(vk::End, kShift), Key('X', kCtrl),
       Key(vk::Delete), Key('V', kCtrl)});
  EXPECT_EQ(memo->Text(), "ab한글");
  EXPECT_EQ(CurrentBackend().ClipboardText(), "") << "nothing was cut";
  Run(Key('C', kCtrl));
  EXPECT_EQ(CurrentBackend().ClipboardText(), "ab한글") << "a read-only memo still copies";
  // A read-only memo leaves text input off, so the input method gets no window.
  EXPECT_FALSE(Backend->TextInputActive());
}

TEST_F(MemoTest, TheCaretBlinksAndShowsAtOnceAfterAMove) {
  TMemo* memo = MakeMemo(120, 40, "ab   ");
  Run(Key(vk::End));
  // Checks whether the pixel at the caret's left edge, halfway down, is black.
  const auto caretDark = [&] {
    const TRect c = memo->CaretRect();
    return Pixel(Form, c.Left, c.Top + c.Height() / 2) == 0x000000;
  };
  EXPECT_TRUE(caretDark());
  // Advancing the clock by one blink period hides the caret.
  Backend->AdvanceTime(TMemo::kCaretBlinkMs);
  Application->ProcessMessages();
  EXPECT_FALSE(caretDark());
  Run(Key(vk::Left));
  EXPECT_TRUE(caretDark()) << "a move shows the caret at once";
}

}  // namespace
