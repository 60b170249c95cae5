#include "StyleFixture.h"
#include "ui/StyleScroll.h"

using pixeltest::Rows;
using styletest::Draw;

namespace {

TEST(StyleScroll, ArrowButtonsInEachDirectionAndState) {
  struct Case {
    const char* name;
    TArrowDirection direction;
    TStyleState state;
    std::string picture;
  };
  // On 12 x 10 the arrow is two rows high: its tip and a base of three.
  const Case cases[] = {
      {"up", adUp, ssNormal,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl........sD",
           "Wl...k....sD",
           "Wl..kkk...sD",
           "Wl........sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
      {"down", adDown, ssNormal,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl........sD",
           "Wl..kkk...sD",
           "Wl...k....sD",
           "Wl........sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
      {"left", adLeft, ssNormal,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl....k...sD",
           "Wl...kk...sD",
           "Wl....k...sD",
           "Wl........sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
      {"right", adRight, ssNormal,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl...k....sD",
           "Wl...kk...sD",
           "Wl...k....sD",
           "Wl........sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
      {"up, pressed: flat, the arrow one pixel right and down", adUp, ssPressed,
       Rows({
           "ssssssssssss",
           "s..........s",
           "s..........s",
           "s..........s",
           "s..........s",
           "s.....k....s",
           "s....kkk...s",
           "s..........s",
           "s..........s",
           "ssssssssssss",
       })},
      {"up, disabled: embossed", adUp, ssDisabled,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl........sD",
           "Wl...s....sD",
           "Wl..sss...sD",
           "Wl...WWW..sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
      {"left, pressed", adLeft, ssPressed,
       Rows({
           "ssssssssssss",
           "s..........s",
           "s..........s",
           "s..........s",
           "s......k...s",
           "s.....kk...s",
           "s......k...s",
           "s..........s",
           "s..........s",
           "ssssssssssss",
       })},
      {"left, disabled", adLeft, ssDisabled,
       Rows({
           "WWWWWWWWWWWD",
           "WlllllllllsD",
           "Wl........sD",
           "Wl....s...sD",
           "Wl...ssW..sD",
           "Wl....sW..sD",
           "Wl.....W..sD",
           "Wl........sD",
           "WssssssssssD",
           "DDDDDDDDDDDD",
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Draw(12, 10,
                   [&](TCanvas& canvas) {
                     DrawScrollArrow(canvas, {0, 0, 12, 10}, c.direction, c.state);
                   }),
              c.picture);
  }
}

TEST(StyleScroll, TheArrowGrowsWithTheButton) {
  // A 16-pixel button, the usual size, carries an arrow four rows high on a base of seven.
  EXPECT_EQ(Draw(16, 16,
                 [](TCanvas& c) {
                   DrawScrollArrow(c, {0, 0, 16, 16}, adDown, ssNormal);
                 }),
            Rows({
                "WWWWWWWWWWWWWWWD",
                "WlllllllllllllsD",
                "Wl............sD",
                "Wl............sD",
                "Wl............sD",
                "Wl............sD",
                "Wl..kkkkkkk...sD",
                "Wl...kkkkk....sD",
                "Wl....kkk.....sD",
                "Wl.....k......sD",
                "Wl............sD",
                "Wl............sD",
                "Wl............sD",
                "Wl............sD",
                "WssssssssssssssD",
                "DDDDDDDDDDDDDDDD",
            }));
}

TEST(StyleScroll, TheTrackIsPlainAndDitheredDarkWhilePressed) {
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawScrollTrack(c, {0, 0, 4, 3}, ssNormal);
                 }),
            Rows({"cccc", "cccc", "cccc"}));
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawScrollTrack(c, {0, 0, 4, 3}, ssDisabled);
                 }),
            Rows({"cccc", "cccc", "cccc"}));
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawScrollTrack(c, {0, 0, 4, 3}, ssPressed);
                 }),
            Rows({"DcDc", "cDcD", "DcDc"}));
  // The dither keeps to the canvas's grid, so that the paged part meets the rest seamlessly.
  EXPECT_EQ(Draw(4, 2,
                 [](TCanvas& c) {
                   DrawScrollTrack(c, {1, 0, 4, 2}, ssPressed);
                 }),
            Rows({"-cDc", "-DcD"}));
}

TEST(StyleScroll, TheThumbIsAPlainButtonFace) {
  EXPECT_EQ(Draw(6, 5,
                 [](TCanvas& c) {
                   DrawScrollThumb(c, {0, 0, 6, 5});
                 }),
            Rows({"WWWWWD", "WlllsD", "Wl..sD", "WssssD", "DDDDDD"}));
}

}  // namespace
