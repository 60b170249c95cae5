#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ControlCapture.h"
#include "Unit1.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Color.h"

// What each of the demo's gauges must show at a position, checked on its presented pixels.

// The colour gauge, built here from its stored colours the way its face is defined: a one-pixel
// bevel round two pictures of the inner area, one in the fore colours and one in the back
// colours, each with the percentage centred on it; the first fill columns come from the fore
// picture and the rest from the back one. Every pixel of the control is compared.
inline void ExpectColourGaugeShows(const uUserColorGauge::TUserColorGauge& gauge,
                                   std::int32_t percent, std::int32_t fill) {
  const std::string text = std::to_string(percent) + "%";
  const std::int32_t w = gauge.Width(), h = gauge.Height(), iw = w - 2, ih = h - 2;
  auto face = [&](TColor back, TColor ink) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(iw, ih);
    TCanvas& c = *b->Canvas();
    c.Brush()->SetColor(back);
    c.FillRect(Rect(0, 0, iw, ih));
    c.SetFont(gauge.GGPercentFont());
    c.Font()->SetColor(ink);
    const TSize e = c.TextExtent(text);
    const std::int32_t tx = (iw + 2 - e.cx) / 2, ty = (ih + 2 - e.cy) / 2;
    c.TextRect(Rect(tx, ty, tx + e.cx, ty + e.cy), tx, ty, text);
    return b;
  };
  const auto fore = face(gauge.GGForeColor(), gauge.GGForeTextColor());
  const auto back = face(gauge.GGBackColor(), gauge.GGBackTextColor());
  const std::uint32_t light = ColorToPixel(gauge.GGBevelLTColor());
  const std::uint32_t dark = ColorToPixel(gauge.GGBevelRBColor());

  const auto shown = CaptureControl(gauge);
  ASSERT_EQ(shown->Width(), w);
  int wrong = 0;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      std::uint32_t want;
      if (x == w - 1 || y == h - 1)
        want = dark;
      else if (x == 0 || y == 0)
        want = light;
      else
        want = (x <= fill ? *fore : *back).ScanLine(y - 1)[x - 1];
      const std::uint32_t got = shown->ScanLine(y)[x];
      if (got != want && wrong++ < 3)
        ADD_FAILURE() << "colour gauge pixel (" << x << ", " << y << ") is " << std::hex << got
                      << " instead of " << want;
    }
  EXPECT_EQ(wrong, 0) << "colour gauge at " << text;
}

// The stock gauge: a black one-pixel frame, a black bar over the first fill inner columns on
// white, and its percentage drawn inverted: where a glyph covers a pixel fully it is white on
// the bar and black beside it, and a partly covered pixel is a grey between the two.
inline void ExpectStockGaugeShows(const TCGauge& gauge, std::int32_t fill) {
  const auto shown = CaptureControl(gauge);
  const std::int32_t w = gauge.Width(), h = gauge.Height();
  ASSERT_EQ(shown->Width(), w);
  int wrong = 0, text = 0, whiteOnBar = 0, blackBeside = 0;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      const std::uint32_t got = shown->ScanLine(y)[x];
      const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool onBar = x <= fill;
      const std::uint32_t plain = frame || onBar ? 0x000000u : 0xFFFFFFu;
      bool ok = got == plain;
      if (!frame && !ok) {
        const std::uint32_t r = got >> 16 & 0xFF, g = got >> 8 & 0xFF, b = got & 0xFF;
        ok = r == g && g == b;  // text: a grey
        ++text;
        whiteOnBar += onBar && got == 0xFFFFFFu;
        blackBeside += !onBar && got == 0x000000u;
      }
      // Rows 1 and 2 and the last two inner rows are clear of the text.
      if (!ok || (got != plain && (y < 3 || y > h - 4))) {
        if (wrong++ < 3)
          ADD_FAILURE() << "stock gauge pixel (" << x << ", " << y << ") is " << std::hex << got;
      }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(text, 100) << "the stock gauge shows no percentage";
  // Text there is: inverted over the bar where the bar reaches under it, and beside it where
  // the bar does not.
  const std::int32_t middle = w / 2;
  if (fill >= middle + 30) {
    EXPECT_GT(whiteOnBar, 30) << "no white text on the bar";
  }
  if (fill <= middle - 30) {
    EXPECT_GT(blackBeside, 30) << "no black text beside the bar";
  }
}
