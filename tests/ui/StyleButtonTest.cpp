#include "StyleFixture.h"
#include "UiFixture.h"
#include "controls/Button.h"
#include "ui/StyleButton.h"

using namespace styletest;

namespace {

// A 23 x 11 button without a caption.
TPiece Button(const TButtonLook& look) {
  return {23, 11, [look](TCanvas& c, const TRect& r) { DrawButton(c, r, "", look); }};
}

constexpr TButtonLook kNormal{};
constexpr TButtonLook kPressed{.Pressed = true};
constexpr TButtonLook kDefault{.Default = true};
constexpr TButtonLook kFocused{.Default = true, .Focused = true};
constexpr TButtonLook kFocusedPressed{.Pressed = true, .Default = true, .Focused = true};
constexpr TButtonLook kDisabled{.Enabled = false};

TEST(StyleButton, EachLookInFull) {
  // Normal, pressed and default; a disabled face is the normal one (its caption shows it).
  EXPECT_EQ(Sheet({Button(kNormal), Button(kPressed), Button(kDefault), Button(kDisabled)}),
            Lines(R"(
WWWWWWWWWWWWWWWWWWWWWWD-sssssssssssssssssssssss-FFFFFFFFFFFFFFFFFFFFFFF-WWWWWWWWWWWWWWWWWWWWWWD
WllllllllllllllllllllsD-s.....................s-FWWWWWWWWWWWWWWWWWWWWDF-WllllllllllllllllllllsD
Wl...................sD-s.....................s-FWllllllllllllllllllsDF-Wl...................sD
Wl...................sD-s.....................s-FWl.................sDF-Wl...................sD
Wl...................sD-s.....................s-FWl.................sDF-Wl...................sD
Wl...................sD-s.....................s-FWl.................sDF-Wl...................sD
Wl...................sD-s.....................s-FWl.................sDF-Wl...................sD
Wl...................sD-s.....................s-FWl.................sDF-Wl...................sD
Wl...................sD-s.....................s-FWsssssssssssssssssssDF-Wl...................sD
WsssssssssssssssssssssD-s.....................s-FDDDDDDDDDDDDDDDDDDDDDF-WsssssssssssssssssssssD
DDDDDDDDDDDDDDDDDDDDDDD-sssssssssssssssssssssss-FFFFFFFFFFFFFFFFFFFFFFF-DDDDDDDDDDDDDDDDDDDDDDD)"));
  // Focused, and focused while pressed: the outline and the dotted cue four pixels inside.
  EXPECT_EQ(Sheet({Button(kFocused), Button(kFocusedPressed)}), Lines(R"(
FFFFFFFFFFFFFFFFFFFFFFF-FFFFFFFFFFFFFFFFFFFFFFF
FWWWWWWWWWWWWWWWWWWWWDF-FsssssssssssssssssssssF
FWllllllllllllllllllsDF-Fs...................sF
FWl.................sDF-Fs...................sF
FWl.k.k.k.k.k.k.k.k.sDF-Fs..k.k.k.k.k.k.k.k..sF
FWl.................sDF-Fs...................sF
FWl.k.k.k.k.k.k.k.k.sDF-Fs..k.k.k.k.k.k.k.k..sF
FWl.................sDF-Fs...................sF
FWsssssssssssssssssssDF-Fs...................sF
FDDDDDDDDDDDDDDDDDDDDDF-FsssssssssssssssssssssF
FFFFFFFFFFFFFFFFFFFFFFF-FFFFFFFFFFFFFFFFFFFFFFF)"));
}

TEST(StyleButton, TheFaceReturnsWhereTheCaptionGoes) {
  // One pixel right and down while pressed.
  TBitmap b;
  b.SetSize(23, 11);
  TCanvas& c = *b.Canvas();
  const TRect r{0, 0, 23, 11};
  EXPECT_EQ(DrawButtonFace(c, r, kNormal), (TRect{2, 2, 21, 9}));
  EXPECT_EQ(DrawButtonFace(c, r, kPressed), (TRect{3, 3, 22, 10}));
  EXPECT_EQ(DrawButtonFace(c, r, kDefault), (TRect{3, 3, 20, 8}));
  EXPECT_EQ(DrawButtonFace(c, r, kFocusedPressed), (TRect{4, 4, 21, 9}));
}

// The button control chooses its look from its state and paints it through the painter: what
// it presents, caption and all, is what the painter draws for that look in the button's font.
TEST_F(UiTest, AButtonPaintsTheLookOfItsState) {
  constexpr std::int32_t w = 30, h = 16;
  TForm* form = MakeForm(2 * w + 2, h);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetCaption("&Go");
  button->SetBounds(0, 0, w, h);
  // The focus rests on a control that is not a button, as a focused button would take the
  // default outline to itself.
  auto* elsewhere = new TProbe(form, nullptr, "elsewhere");
  elsewhere->SetParent(form);
  elsewhere->SetTabStop(true);
  elsewhere->SetBounds(w + 2, 0, w, h);
  form->SetActiveControl(elsewhere);
  form->Show();
  Application->ProcessMessages();
  auto presented = [&] {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) pixels.push_back(Pixel(form, x, y));
    return pixels;
  };
  auto painted = [&](const TButtonLook& look) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->SetFont(button->Font());
    DrawButton(*b.Canvas(), {0, 0, w, h}, "&Go", look);
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < h; ++y)
      pixels.insert(pixels.end(), b.ScanLine(y), b.ScanLine(y) + w);
    return pixels;
  };
  // The looks differ from each other, so that each comparison tells them apart.
  ASSERT_NE(painted(kNormal), painted(kDisabled));
  EXPECT_EQ(presented(), painted(kNormal)) << "without the focus";

  button->SetDefault(true);
  Application->ProcessMessages();
  EXPECT_EQ(presented(), painted(kDefault)) << "the default button without the focus";

  button->SetDefault(false);
  button->SetFocus();
  Application->ProcessMessages();
  EXPECT_EQ(presented(), painted(kFocused)) << "focused";

  Backend->Inject({.Kind = TBackendEventKind::MouseDown, .Pos = {10, 5}, .Button = 1});
  Application->ProcessMessages();
  EXPECT_EQ(presented(), painted(kFocusedPressed)) << "held down by the mouse";
  Backend->Inject({.Kind = TBackendEventKind::MouseUp, .Pos = {10, 5}, .Button = 1});
  Application->ProcessMessages();

  elsewhere->SetFocus();
  button->SetEnabled(false);
  Application->ProcessMessages();
  EXPECT_EQ(presented(), painted(kDisabled)) << "disabled";
}

}  // namespace
