#pragma once

// Helpers for the style painter's pixel tests: a small bitmap filled with a colour that no
// piece draws in, so that every pixel a piece leaves alone shows, and one character for each
// system colour the pieces use.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "PixelPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace styletest {

// clBtnHighlight and clWindow are both white in the scheme, and clBtnText black.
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

}  // namespace styletest
