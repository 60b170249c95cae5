/*
 * Tests TLabel: sizing under AutoSize and WordWrap, scaling, the CaptionLines breaking function,
 * alignment and layout, background colour, disabled drawing, font fallback, access keys and
 * form-file round trips. Expected sizes come from TMeasure, which sets the label's font on a 1 x 1
 * bitmap's canvas and measures text there, so no test hard-codes a pixel width of text. Pixel
 * checks go through InkBounds, which scans the headless backend's presented pixels for anything
 * not the background colour. MakeLabel puts each label at (2, 1), so several rectangles below are
 * offset by those numbers. Drawing tests show the form and run ProcessMessages before reading
 * pixels.
 */
#include <algorithm>
#include <memory>

#include "UiFixture.h"
#include "controls/Label.h"
#include "graphics/Bitmap.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "ui/StyleCaption.h"

namespace {

// The rectangle of the pixels inside r that differ from the background, empty when none do.
TRect InkBounds(const THeadlessBackend& b, const TForm* form, const TRect& r,
                std::uint32_t background) {
  // Starts inverted, with Left at r.Right and Top at r.Bottom, so the first inked pixel sets every
  // edge through min and max; for r = {0, 0, 10, 10} it begins as {10, 10, 0, 0}.
  TRect ink{r.Right, r.Bottom, r.Left, r.Top};
  for (std::int32_t y = r.Top; y < r.Bottom; ++y)
    for (std::int32_t x = r.Left; x < r.Right; ++x)
      if (b.PresentedPixel(form->WindowId(), x, y) != background) {
        ink.Left = std::min(ink.Left, x);
        ink.Top = std::min(ink.Top, y);
        // Right and Bottom are exclusive, hence the + 1: a single inked pixel at (4, 3) gives {4,
        // 3, 5, 4}, one pixel wide and high.
        ink.Right = std::max(ink.Right, x + 1);
        ink.Bottom = std::max(ink.Bottom, y + 1);
      }
  // With no pixel found, Left is still r.Right and Right still r.Left, so Left >= Right marks an
  // empty result, returned as a default rectangle that the tests compare by a Width() of 0.
  if (ink.Left >= ink.Right) return {};
  return ink;
}

// A bitmap's canvas in a label's font, to measure what the label should measure.
struct TMeasure {
  TBitmap Bitmap;
  explicit TMeasure(const TFont* font) {
    // The bitmap only hosts the canvas, and the tests use it only for measuring text, so one pixel
    // is enough.
    Bitmap.SetSize(1, 1);
    Bitmap.Canvas()->SetFont(font);
  }
  TCanvas& Canvas() { return *Bitmap.Canvas(); }
};

class LabelTest : public UiTest {
 protected:
  // The label is created by the form and parented to it, and AutoSize is not touched. The first
  // test shows it starts on, so the size follows whatever caption was set last.
  TLabel* MakeLabel(TForm* form, const std::string& caption) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetLeft(2);
    label->SetTop(1);
    label->SetCaption(caption);
    return label;
  }
  // Defaults to white, the background these pixel tests draw on unless the form's colour is
  // changed.
  TRect Ink(const TForm* form, const TRect& r, std::uint32_t background = Px(clWhite)) const {
    return InkBounds(*Backend, form, r, background);
  }
};

TEST_F(LabelTest, AutoSizeTakesTheTextsSizeAndWordWrapKeepsTheWidth) {
  TForm* form = MakeForm(200, 80);
  TLabel* label = MakeLabel(form, "Save &as");
  TMeasure m(label->Font());
  // Used as the height of one line. Two-line captions are expected at exactly twice this, so the
  // label may add no spacing between lines.
  const std::int32_t lineHeight = m.Canvas().TextHeight("Ag");
  // The access-key mark takes no room.
  EXPECT_EQ(label->Width(), m.Canvas().TextWidth("Save as"));
  EXPECT_EQ(label->Height(), lineHeight);
  EXPECT_EQ(label->Left(), 2) << "auto-size keeps the position";

  label->SetCaption("two\nlines, the second longer");
  // A multi-line caption auto-sizes to its widest line, here the second, and to one line height
  // for each line.
  EXPECT_EQ(label->Width(), m.Canvas().TextWidth("lines, the second longer"));
  EXPECT_EQ(label->Height(), 2 * lineHeight);

  // Word-wrapped, the width stays where it is and the height follows the lines.
  label->SetWordWrap(true);
  // The width is set to fit "lines, the" exactly, so "lines, the second" breaks before "second"
  // into two lines, while auto-size changes only the height.
  label->SetWidth(m.Canvas().TextWidth("lines, the"));
  label->SetCaption("lines, the second");
  EXPECT_EQ(label->Width(), m.Canvas().TextWidth("lines, the"));
  EXPECT_EQ(label->Height(), 2 * lineHeight);

  // A bigger font of its own makes the label bigger; without AutoSize nothing moves.
  label->SetWordWrap(false);
  label->Font()->SetHeight(-22);
  // A new TMeasure built on the changed font gives the expected size of the bigger text.
  TMeasure big(label->Font());
  EXPECT_EQ(label->Width(), big.Canvas().TextWidth("lines, the second"));
  EXPECT_EQ(label->Height(), big.Canvas().TextHeight("Ag"));
  // Once AutoSize is off, SetBounds decides the size, and a caption far wider than 10 pixels no
  // longer resizes the label.
  label->SetAutoSize(false);
  label->SetBounds(2, 1, 10, 5);
  label->SetCaption("something much longer than ten pixels");
  EXPECT_EQ(label->Width(), 10);
  EXPECT_EQ(label->Height(), 5);
}

// A form loaded at twice the resolution doubles the positions and the font, and an auto-sized
// label ends at its text's size in the doubled font, neither scaled twice nor left behind.
TEST_F(LabelTest, ScalingTheFormScalesThePositionAndRefitsTheText) {
  TForm* form = MakeForm(200, 80);
  form->Font()->SetHeight(-11);
  TLabel* label = MakeLabel(form, "Scaled text");
  label->SetLeft(5);
  label->SetTop(7);
  TLabel* fixed = MakeLabel(form, "Fixed");
  fixed->SetAutoSize(false);
  fixed->SetBounds(3, 30, 40, 13);
  // ChangeScale(2, 1) doubles everything. The inherited font's -11 becomes -22, the label's (5, 7)
  // becomes (10, 14), and the fixed label's (3, 30, 40, 13) becomes (6, 60, 80, 26).
  form->ChangeScale(2, 1);
  ASSERT_EQ(label->Font()->Height(), -22);
  TMeasure m(label->Font());
  EXPECT_EQ(label->BoundsRect(),
            Bounds(10, 14, m.Canvas().TextWidth("Scaled text"), m.Canvas().TextHeight("Ag")));
  EXPECT_EQ(fixed->BoundsRect(), Bounds(6, 60, 80, 26));
}

TEST_F(LabelTest, CaptionLinesBreakBetweenWordsWhereTheNextWouldNotFit) {
  TFont font;
  TMeasure m(&font);
  // Widths are measured rather than fixed, so the cases hold for whatever size the default font
  // gives.
  const std::int32_t ab = m.Canvas().TextWidth("ab cd");
  const std::int32_t wide = m.Canvas().TextWidth("ab cd ef");
  struct TCase {
    const char* Caption;
    std::int32_t Width;
    std::vector<std::string> Lines;
  };
  // Width 0 means no wrapping. A width equal to a line's measured width still fits, and one pixel
  // less breaks it. Explicit breaks, including CR LF, always start a line, and the empty line
  // between two breaks is kept.
  const std::vector<TCase> cases = {
      {"ab cd ef", 0, {"ab cd ef"}},
      {"ab cd ef", wide, {"ab cd ef"}},
      {"ab cd ef", wide - 1, {"ab cd", "ef"}},
      {"ab cd ef", ab, {"ab cd", "ef"}},
      {"ab cd ef", 1, {"ab", "cd", "ef"}},  // a word wider than the width keeps a line
      {"ab\ncd ef", wide, {"ab", "cd ef"}},
      {"ab\r\n\ncd", 0, {"ab", "", "cd"}},
      {"&ab &cd ef", ab, {"&ab &cd", "ef"}},  // marks measure as drawn
      {"", 10, {""}},
  };
  // CaptionLines is called directly with the measuring canvas, without a label.
  for (const TCase& c : cases)
    EXPECT_EQ(CaptionLines(m.Canvas(), c.Caption, c.Width), c.Lines)
        << c.Caption << " in " << c.Width;
}

// The text's ink moves by exactly the free room: none for left or top, half of it centred, all
// of it at the right or bottom.
TEST_F(LabelTest, AlignmentAndLayoutPlaceTheTextInTheLabel) {
  struct TCase {
    TAlignment Alignment;
    TTextLayout Layout;
    int X;  // the fraction of the free room, in halves
    int Y;
  };
  // The left/top case must come first, because it records the reference ink that every later case
  // is compared against.
  const TCase cases[] = {{taLeftJustify, tlTop, 0, 0},  {taCenter, tlTop, 1, 0},
                         {taRightJustify, tlTop, 2, 0}, {taLeftJustify, tlCenter, 0, 1},
                         {taCenter, tlBottom, 1, 2},    {taRightJustify, tlBottom, 2, 2}};
  TRect first;
  for (const TCase& c : cases) {
    // Each case gets a fresh form, deleted at the end of the loop, so ink from an earlier case
    // cannot linger.
    TForm* form = MakeForm(70, 40);
    TLabel* label = MakeLabel(form, "Ab");
    label->SetAutoSize(false);
    label->SetBounds(3, 2, 60, 30);
    label->SetAlignment(c.Alignment);
    label->SetLayout(c.Layout);
    form->Show();
    Application->ProcessMessages();
    TMeasure m(label->Font());
    // Free room is the label size less the measured text. If "Ab" were 16 wide, freeX would be 44,
    // and centred ink would sit 22 pixels right of the left-aligned ink.
    const std::int32_t freeX = 60 - m.Canvas().TextWidth("Ab");
    const std::int32_t freeY = 30 - m.Canvas().TextHeight("Ab");
    const TRect ink = Ink(form, label->BoundsRect());
    ASSERT_GT(ink.Width(), 0);
    if (c.X == 0 && c.Y == 0) first = ink;
    // The shift is computed in integer halves. With an odd free room such as 45, centring is
    // expected 22 pixels over, so the label has to round down the same way.
    EXPECT_EQ(ink.Left - first.Left, c.X * freeX / 2) << c.Alignment << "," << c.Layout;
    EXPECT_EQ(ink.Top - first.Top, c.Y * freeY / 2) << c.Alignment << "," << c.Layout;
    EXPECT_EQ(ink.Width(), first.Width());
    // Nothing outside the label.
    EXPECT_EQ(Ink(form, {0, 0, 70, 2}).Width(), 0);
    delete form;
  }
}

TEST_F(LabelTest, AWrappedCaptionDrawsItsWordsOnLinesBelowEachOther) {
  TForm* form = MakeForm(120, 60);
  TLabel* label = MakeLabel(form, "wide wide");
  TMeasure m(label->Font());
  const std::int32_t word = m.Canvas().TextWidth("wide");
  const std::int32_t lineHeight = m.Canvas().TextHeight("Ag");
  label->SetWordWrap(true);
  // One word plus 2 pixels cannot hold "wide wide", so the caption wraps into exactly two lines
  // and auto-size grows the height to match.
  label->SetWidth(word + 2);
  form->Show();
  Application->ProcessMessages();
  ASSERT_EQ(label->Height(), 2 * lineHeight);
  // Each line's ink is searched in its own lineHeight-tall band starting at the label's top of 1,
  // so the two words are measured separately.
  const TRect firstLine = Ink(form, Bounds(2, 1, word + 2, lineHeight));
  const TRect secondLine = Ink(form, Bounds(2, 1 + lineHeight, word + 2, lineHeight));
  ASSERT_GT(firstLine.Width(), 0);
  EXPECT_EQ(secondLine.Left, firstLine.Left);
  EXPECT_EQ(secondLine.Width(), firstLine.Width());
  EXPECT_EQ(secondLine.Top - firstLine.Top, lineHeight);
  // Everything right of the label's right edge, at 2 + word + 2, must be blank, so no text is
  // drawn past the wrapped width.
  EXPECT_EQ(Ink(form, {2 + word + 2, 0, 120, 60}).Width(), 0) << "nothing past the label";
}

TEST_F(LabelTest, BackgroundIsTheParentsColourOwnColourOrNone) {
  TForm* form = MakeForm(40, 20);
  form->SetColor(clTeal);
  TLabel* label = MakeLabel(form, "x");
  label->SetAutoSize(false);
  label->SetBounds(2, 2, 30, 14);
  EXPECT_TRUE(label->ParentColor());
  EXPECT_EQ(label->Color(), clTeal);
  form->Show();
  Application->ProcessMessages();
  // (30, 14) lies inside the label, which spans 2..32 by 2..16, and well right of its one-letter
  // caption, so the pixel shows the label's background.
  EXPECT_EQ(Pixel(form, 30, 14), Px(clTeal));
  form->SetColor(clNavy);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 30, 14), Px(clNavy)) << "the label follows its parent's new colour";
  // The form goes back to teal so the later checks can tell the label's own colour from the
  // form's.
  form->SetColor(clTeal);

  label->SetColor(clYellow);
  EXPECT_FALSE(label->ParentColor()) << "a colour of its own clears ParentColor";
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 30, 14), Px(clYellow));
  // (1, 1) is outside the label, so it still shows the form's teal.
  EXPECT_EQ(Pixel(form, 1, 1), Px(clTeal));

  label->SetTransparent(true);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 30, 14), Px(clTeal)) << "transparent shows the form";

  label->SetTransparent(false);
  // Turning ParentColor back on picks up the form's current colour, teal.
  label->SetParentColor(true);
  Application->ProcessMessages();
  EXPECT_EQ(label->Color(), clTeal);
  EXPECT_EQ(Pixel(form, 30, 14), Px(clTeal));
}

TEST_F(LabelTest, ADisabledLabelIsEmbossedInTheShadowColours) {
  TForm* form = MakeForm(60, 30);
  TLabel* label = MakeLabel(form, "Off");
  // Strokes wide enough to have pixels of full coverage in every colour.
  label->Font()->SetHeight(-20);
  label->Font()->SetStyle({fsBold});
  label->Font()->SetColor(clRed);
  form->Show();
  Application->ProcessMessages();
  // Counts exact matches of one colour over the whole 60 x 30 form.
  auto count = [&](std::uint32_t px) {
    int n = 0;
    for (std::int32_t y = 0; y < 30; ++y)
      for (std::int32_t x = 0; x < 60; ++x) n += Pixel(form, x, y) == px;
    return n;
  };
  EXPECT_GT(count(Px(clRed)), 0);
  label->SetEnabled(false);
  Application->ProcessMessages();
  // When disabled, no pixel may keep the font's red; the text shows in both the shadow and the
  // highlight colours instead.
  EXPECT_EQ(count(Px(clRed)), 0);
  EXPECT_GT(count(Px(clBtnShadow)), 0);
  EXPECT_GT(count(Px(clBtnHighlight)), 0);
}

TEST_F(LabelTest, KoreanTextDrawsThroughTheFontFallback) {
  TForm* form = MakeForm(200, 30);
  TLabel* label = MakeLabel(form, "등록하면");
  label->Font()->SetName("DejaVu Sans");
  form->Show();
  Application->ProcessMessages();
  // Above 20 pixels, each quarter below is at least 5 pixels wide, enough to hold ink from one
  // syllable.
  ASSERT_GT(label->Width(), 20);
  // Each of the four syllables leaves ink in its quarter of the text.
  const std::int32_t quarter = label->Width() / 4;
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(Ink(form, Bounds(2 + i * quarter, 1, quarter, label->Height())).Width(), 0) << i;
}

TEST_F(LabelTest, AltAndTheAccessKeyFocusTheFocusControl) {
  TForm* form = MakeForm(100, 40);
  auto* first = new TProbe(form, nullptr, "first");
  first->SetParent(form);
  first->SetTabStop(true);
  first->SetBounds(0, 20, 20, 10);
  auto* target = new TProbe(form, nullptr, "target");
  target->SetParent(form);
  target->SetTabStop(true);
  target->SetBounds(30, 20, 20, 10);
  TLabel* label = MakeLabel(form, "&Name");
  label->SetFocusControl(target);
  form->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(first->Focused());
  // The shift state is a bit mask, and Alt is the bit at position ssAlt.
  const std::uint32_t alt = 1u << ssAlt;

  struct TStep {
    const char* Name;
    std::uint16_t Key;
    std::uint32_t Shift;
    bool ShowAccelChar;
    bool Moves;
  };
  // Only Alt with the marked letter N, with ShowAccelChar on, moves focus to target. A bare N,
  // another letter, or access keys turned off all leave focus on first.
  const TStep steps[] = {{"N alone", 'N', 0, true, false},
                         {"Alt+M", 'M', alt, true, false},
                         {"Alt+N without access keys", 'N', alt, false, false},
                         {"Alt+N", 'N', alt, true, true}};
  for (const TStep& s : steps) {
    label->SetShowAccelChar(s.ShowAccelChar);
    // Focus returns to first before every key, so each step starts from the same place.
    first->SetFocus();
    Backend->InjectKey(s.Key, s.Shift);
    Application->ProcessMessages();
    EXPECT_EQ(target->Focused(), s.Moves) << s.Name;
  }

  // A destroyed focus control is forgotten, not reached.
  first->SetFocus();
  // Deleting target must clear the label's FocusControl, so the later Alt+N neither reaches a
  // freed control nor moves focus.
  delete target;
  EXPECT_EQ(label->FocusControl(), nullptr);
  Backend->InjectKey('N', alt);
  Application->ProcessMessages();
  EXPECT_TRUE(first->Focused());
}

TEST_F(LabelTest, FormFilesStoreWhatDiffersAndReadTheStoredSizeBack) {
  TForm form(nullptr);
  form.SetColor(clBtnFace);
  auto* plain = new TLabel(&form);
  plain->SetParent(&form);
  plain->SetName("Plain");
  plain->SetCaption("Plain");
  auto* fixed = new TLabel(&form);
  fixed->SetParent(&form);
  fixed->SetName("Fixed");
  fixed->SetCaption("A caption much wider than its label");
  fixed->SetAutoSize(false);
  fixed->SetBounds(5, 6, 40, 30);
  fixed->SetAlignment(taCenter);
  fixed->SetLayout(tlBottom);
  fixed->SetWordWrap(true);
  fixed->SetTransparent(true);
  fixed->SetShowAccelChar(false);
  fixed->SetColor(clWhite);
  fixed->Font()->SetHeight(-20);

  const std::string text = WriteComponent(form);
  const std::size_t plainAt = text.find("TLabel Plain");
  const std::size_t fixedAt = text.find("TLabel Fixed");
  ASSERT_NE(plainAt, std::string::npos) << text;
  // Plain's section runs from its header to Fixed's, so a property written for Fixed cannot be
  // counted as Plain's. This relies on Plain being written first.
  const std::string plainText = text.substr(plainAt, fixedAt - plainAt);
  // A label left at its defaults stores none of these. " Color" has a leading space so it does not
  // match inside "ParentColor".
  for (const char* absent : {"AutoSize", "Alignment", "Layout", "WordWrap", "Transparent",
                             "ShowAccelChar", "ParentColor", " Color", "Font"})
    EXPECT_EQ(plainText.find(absent), std::string::npos) << absent << " in\n" << plainText;

  TForm again(nullptr);
  ReadComponent(text, again);
  auto* back = dynamic_cast<TLabel*>(again.FindComponent("Fixed"));
  ASSERT_NE(back, nullptr) << text;
  EXPECT_EQ(back->BoundsRect(), Bounds(5, 6, 40, 30)) << "the caption arrives before AutoSize";
  EXPECT_FALSE(back->AutoSize());
  EXPECT_EQ(back->Alignment(), taCenter);
  EXPECT_EQ(back->Layout(), tlBottom);
  EXPECT_TRUE(back->WordWrap());
  EXPECT_TRUE(back->Transparent());
  EXPECT_FALSE(back->ShowAccelChar());
  EXPECT_FALSE(back->ParentColor());
  EXPECT_EQ(back->Color(), clWhite);
  EXPECT_FALSE(back->ParentFont()) << "a font of its own is stored, and ParentFont with it";
  EXPECT_EQ(back->Font()->Height(), -20);
  auto* plainBack = dynamic_cast<TLabel*>(again.FindComponent("Plain"));
  ASSERT_NE(plainBack, nullptr);
  // Plain is auto-sized and must come back at the same bounds as the original.
  EXPECT_EQ(plainBack->BoundsRect(), plain->BoundsRect());
}

}  // namespace
