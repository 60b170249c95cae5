#include <limits>

#include "StyleFixture.h"
#include "ui/StyleTrack.h"

using pixeltest::Rows;
using styletest::Draw;

namespace {

TEST(StyleTrack, TheChannelIsASunkenGroove) {
  EXPECT_EQ(Draw(8, 6,
                 [](TCanvas& c) {
                   DrawTrackChannel(c, {0, 0, 8, 6});
                 }),
            Rows({
                "sssssssW",
                "sDDDDDlW",
                "sDWWWWlW",
                "sDWWWWlW",
                "sllllllW",
                "WWWWWWWW",
            }));
  // The usual four-pixel channel is all edge.
  EXPECT_EQ(Draw(8, 4,
                 [](TCanvas& c) {
                   DrawTrackChannel(c, {0, 0, 8, 4});
                 }),
            Rows({
                "sssssssW",
                "sDDDDDlW",
                "sllllllW",
                "WWWWWWWW",
            }));
}

TEST(StyleTrack, EachThumbShapeAndStateInFull) {
  struct Case {
    const char* name;
    TRect r;
    TThumbShape shape;
    TStyleState state;
    std::string picture;
  };
  const Case cases[] = {
      {"pointing down",
       {0, 0, 7, 8},
       tsPointDown,
       ssNormal,
       Rows({
           "WWWWWWD",
           "WllllsD",
           "Wl...sD",
           "Wl...sD",
           "Wl...sD",
           "-Wl.sD-",
           "--WsD--",
           "---D---",
       })},
      {"pointing up",
       {0, 0, 7, 8},
       tsPointUp,
       ssNormal,
       Rows({
           "---W---",
           "--WlD--",
           "-Wl.sD-",
           "Wl...sD",
           "Wl...sD",
           "Wl...sD",
           "WsssssD",
           "DDDDDDD",
       })},
      {"both: a block",
       {0, 0, 7, 8},
       tsBoth,
       ssNormal,
       Rows({
           "WWWWWWD",
           "WllllsD",
           "Wl...sD",
           "Wl...sD",
           "Wl...sD",
           "Wl...sD",
           "WsssssD",
           "DDDDDDD",
       })},
      {"pointing left",
       {0, 0, 8, 7},
       tsPointLeft,
       ssNormal,
       Rows({
           "---WWWWD",
           "--WlllsD",
           "-Wl...sD",
           "Wl....sD",
           "-Ds...sD",
           "--DssssD",
           "---DDDDD",
       })},
      {"pointing right",
       {0, 0, 8, 7},
       tsPointRight,
       ssNormal,
       Rows({
           "WWWWW---",
           "WllllW--",
           "Wl...lW-",
           "Wl....sD",
           "Wl...sD-",
           "WssssD--",
           "DDDDD---",
       })},
      {"an even width ends in a two-pixel tip",
       {0, 0, 6, 6},
       tsPointDown,
       ssNormal,
       Rows({
           "WWWWWD",
           "WlllsD",
           "Wl..sD",
           "Wl..sD",
           "-WlsD-",
           "--WD--",
       })},
      {"pressed: the face is dithered",
       {0, 0, 7, 8},
       tsPointDown,
       ssPressed,
       Rows({
           "WWWWWWD",
           "WllllsD",
           "WlW.WsD",
           "Wl.W.sD",
           "WlW.WsD",
           "-WlWsD-",
           "--WsD--",
           "---D---",
       })},
      {"disabled: a flat outline",
       {0, 0, 7, 8},
       tsPointDown,
       ssDisabled,
       Rows({
           "sssssss",
           "s.....s",
           "s.....s",
           "s.....s",
           "s.....s",
           "-s...s-",
           "--s.s--",
           "---s---",
       })},
      {"cut by the bitmap's left edge, the dither still in canvas coordinates",
       {-3, 0, 4, 8},
       tsPointDown,
       ssPressed,
       Rows({
           "WWWD",
           "llsD",
           "W.sD",
           ".WsD",
           "W.sD",
           ".sD-",
           "sD--",
           "D---",
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t w = static_cast<std::int32_t>(c.picture.find('\n'));
    const std::int32_t h = static_cast<std::int32_t>((c.picture.size() + 1) / (w + 1));
    EXPECT_EQ(Draw(w, h, [&](TCanvas& canvas) { DrawTrackThumb(canvas, c.r, c.shape, c.state); }),
              c.picture);
  }
}

TEST(StyleTrack, AHugeThumbVisitsOnlyWhatTheClipShows) {
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  // The bitmap sees the middle of the thumb's face.
  EXPECT_EQ(Draw(3, 2,
                 [](TCanvas& c) {
                   DrawTrackThumb(c, {lo, lo, hi, hi}, tsPointDown, ssNormal);
                 }),
            Rows({"...", "..."}));
}

TEST(StyleTrack, TickMarksStandAtTheirPositionsWithinTheBand) {
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  const std::int32_t across[] = {0, 3, 7, 9, -1, hi, lo};
  EXPECT_EQ(Draw(8, 4,
                 [&](TCanvas& c) {
                   DrawTickMarks(c, {0, 1, 8, 3}, across, false);
                 }),
            Rows({"--------", "k--k---k", "k--k---k", "--------"}));
  const std::int32_t down[] = {0, 2, 4};
  EXPECT_EQ(Draw(4, 5,
                 [&](TCanvas& c) {
                   DrawTickMarks(c, {1, 0, 3, 5}, down, true);
                 }),
            Rows({"-kk-", "----", "-kk-", "----", "-kk-"}));
}

}  // namespace
