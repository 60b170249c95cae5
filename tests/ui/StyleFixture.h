#pragma once

// Helpers for the style painter's pixel tests. A test draws pieces side by side on one small
// bitmap that starts out in a colour no piece uses, so that every pixel a piece leaves alone
// shows, and compares the whole of it with a picture of one character per pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace styletest {

inline constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();

// One character for each system colour the pieces use; clBtnHighlight and clWindow are both
// white in the scheme, and clBtnText black. The background is '-'.
inline const std::map<std::uint32_t, char>& Legend() {
  static const std::map<std::uint32_t, char> legend = {
      {ColorToPixel(clFuchsia), '-'},      {ColorToPixel(clBtnFace), '.'},
      {ColorToPixel(clBtnHighlight), 'W'}, {ColorToPixel(cl3DLight), 'l'},
      {ColorToPixel(clBtnShadow), 's'},    {ColorToPixel(cl3DDkShadow), 'D'},
      {ColorToPixel(clWindowFrame), 'F'},  {ColorToPixel(clBtnText), 'k'},
      {ColorToPixel(clScrollBar), 'c'},
  };
  return legend;
}

// Draws on a w x h bitmap that starts out fuchsia and returns the picture.
inline std::string Draw(std::int32_t w, std::int32_t h, const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap;
  bitmap.SetSize(w, h);
  pixeltest::Clear(bitmap, ColorToPixel(clFuchsia));
  draw(*bitmap.Canvas());
  return pixeltest::Picture(bitmap, Legend());
}

// A piece of a sheet: its size and how it draws itself into the rectangle it is given.
struct TPiece {
  std::int32_t Width, Height;
  std::function<void(TCanvas&, const TRect&)> Paint;
};

// The pieces left to right with a column of background between them, their tops on row 0.
inline std::string Sheet(std::initializer_list<TPiece> pieces) {
  std::int32_t w = -1, h = 0;
  for (const TPiece& p : pieces) {
    w += p.Width + 1;
    h = std::max(h, p.Height);
  }
  return Draw(w, h, [&](TCanvas& c) {
    std::int32_t x = 0;
    for (const TPiece& p : pieces) {
      p.Paint(c, Bounds(x, 0, p.Width, p.Height));
      x += p.Width + 1;
    }
  });
}

// A picture written as a raw string that starts on the line after its opening quote.
inline std::string Lines(std::string_view raw) {
  if (!raw.empty() && raw.front() == '\n') raw.remove_prefix(1);
  return std::string(raw);
}

}  // namespace styletest
