#include <limits>

#include "StyleFixture.h"
#include "ui/StyleFrames.h"

using pixeltest::Rows;
using styletest::Draw;

namespace {

TEST(StyleFrames, EachFrameKindInFull) {
  struct Case {
    const char* name;
    TFrameKind kind;
    TRect inside;
    std::string picture;
  };
  const Case cases[] = {
      {"raised",
       fkRaised,
       {1, 1, 5, 4},
       Rows({
           "WWWWWs",
           "W----s",
           "W----s",
           "W----s",
           "ssssss",
       })},
      {"sunken",
       fkSunken,
       {1, 1, 5, 4},
       Rows({
           "sssssW",
           "s----W",
           "s----W",
           "s----W",
           "WWWWWW",
       })},
      {"raised, two pixels",
       fkRaisedOuter,
       {2, 2, 4, 3},
       Rows({
           "WWWWWD",
           "WlllsD",
           "Wl--sD",
           "WssssD",
           "DDDDDD",
       })},
      {"sunken, two pixels",
       fkSunkenOuter,
       {2, 2, 4, 3},
       Rows({
           "sssssW",
           "sDDDlW",
           "sD--lW",
           "sllllW",
           "WWWWWW",
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRect inside;
    EXPECT_EQ(Draw(6, 5,
                   [&](TCanvas& canvas) {
                     inside = DrawFrame(canvas, {0, 0, 6, 5}, c.kind);
                   }),
              c.picture);
    EXPECT_EQ(inside, c.inside);
  }
}

TEST(StyleFrames, FramesTooSmallForTheirRingsStayInside) {
  // A frame one pixel wide or high is all dark edge; a two-pixel frame on three pixels leaves
  // no inside.
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawFrame(c, {1, 0, 2, 3}, fkRaised);
                 }),
            Rows({
                "-s--",
                "-s--",
                "-s--",
            }));
  EXPECT_EQ(Draw(4, 3,
                 [](TCanvas& c) {
                   DrawFrame(c, {0, 1, 4, 2}, fkRaised);
                 }),
            Rows({
                "----",
                "ssss",
                "----",
            }));
  TRect inside;
  EXPECT_EQ(Draw(4, 3,
                 [&](TCanvas& c) {
                   inside = DrawFrame(c, {0, 0, 3, 3}, fkRaisedOuter);
                 }),
            Rows({
                "WWD-",
                "WsD-",
                "DDD-",
            }));
  EXPECT_TRUE(inside.IsEmpty());
}

TEST(StyleFrames, AnEditFrameHoldsAWhiteFieldOrAGreyOneWhileDisabled) {
  TRect field;
  EXPECT_EQ(Draw(7, 5,
                 [&](TCanvas& c) {
                   field = DrawEditFrame(c, {0, 0, 7, 5}, true);
                 }),
            Rows({
                "ssssssW",
                "sDDDDlW",
                "sDWWWlW",
                "slllllW",
                "WWWWWWW",
            }));
  EXPECT_EQ(field, (TRect{2, 2, 5, 3}));
  EXPECT_EQ(Draw(7, 5,
                 [](TCanvas& c) {
                   DrawEditFrame(c, {0, 0, 7, 5}, false);
                 }),
            Rows({
                "ssssssW",
                "sDDDDlW",
                "sD...lW",
                "slllllW",
                "WWWWWWW",
            }));
}

TEST(StyleFrames, TheFocusCueDotsEveryOtherPixelRoundTheCorners) {
  struct Case {
    const char* name;
    TRect r;
    std::string picture;
  };
  const Case cases[] = {
      {"odd sides: a dot in every corner",
       {0, 0, 7, 5},
       Rows({
           "k-k-k-k",
           "-------",
           "k-----k",
           "-------",
           "k-k-k-k",
       })},
      {"even sides: the dots run on round the corners",
       {0, 0, 6, 4},
       Rows({
           "k-k-k-",
           "-----k",
           "k-----",
           "-k-k-k",
       })},
      {"the pattern starts at the rectangle, not the bitmap",
       {1, 1, 6, 4},
       Rows({
           "------",
           "-k-k-k",
           "------",
           "-k-k-k",
       })},
      {"one row",
       {0, 1, 5, 2},
       Rows({
           "-----",
           "k-k-k",
           "-----",
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t w = static_cast<std::int32_t>(c.picture.find('\n'));
    const std::int32_t h = static_cast<std::int32_t>((c.picture.size() + 1) / (w + 1));
    EXPECT_EQ(Draw(w, h, [&](TCanvas& canvas) { DrawFocusRect(canvas, c.r); }), c.picture);
  }
}

TEST(StyleFrames, AHugeFocusCueVisitsOnlyWhatTheClipShows) {
  // Its edges lie far outside the bitmap, so nothing shows; walking all four billion pixels of
  // an edge would take minutes.
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Draw(3, 2,
                 [](TCanvas& c) {
                   DrawFocusRect(c, {lo, lo, hi, hi});
                 }),
            Rows({"---", "---"}));
  // One edge crossing the bitmap shows its dots there.
  EXPECT_EQ(Draw(4, 2,
                 [](TCanvas& c) {
                   DrawFocusRect(c, {lo, 1, hi, hi});
                 }),
            Rows({"----", "k-k-"}));
}

}  // namespace
