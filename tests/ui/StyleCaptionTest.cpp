#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "StyleFixture.h"
#include "graphics/ImageFiles.h"
#include "ui/StyleButton.h"
#include "ui/StyleCaption.h"

namespace {

TEST(StyleCaption, AmpersandsMarkTheAccessKeyAndTwoStandForOne) {
  struct Case {
    const char* caption;
    const char* text;
    std::size_t keyStart;
    std::size_t keyLength;
  };
  constexpr std::size_t none = std::string::npos;
  const Case cases[] = {
      {"", "", none, 0},
      {"File", "File", none, 0},
      {"&File", "File", 0, 1},
      {"E&xit", "Exit", 1, 1},
      {"Fish && Chips", "Fish & Chips", none, 0},
      {"&&&x", "&x", 1, 1},
      {"a&", "a", none, 0},  // an ampersand at the end shows nothing
      {"&", "", none, 0},
      {"&a&b", "ab", 0, 1},  // only the first mark is the key
      {"&\xC3\x9C"
       "ber",
       "\xC3\x9C"
       "ber",
       0, 2},  // a key of two UTF-8 bytes is underlined whole
      {"x&\xED\x95\x9C", "x\xED\x95\x9C", 1, 3},
      {"&\xC3", "\xC3", 0, 1},  // a sequence cut short is one byte
      {"&\x80"
       "x",
       "\x80"
       "x",
       0, 1},  // a stray continuation byte is a character of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const TAccessKeyText parsed = ParseAccessKey(c.caption);
    EXPECT_EQ(parsed.Text, c.text);
    EXPECT_EQ(parsed.KeyStart, c.keyStart);
    EXPECT_EQ(parsed.KeyLength, c.keyLength);
  }
}

// A bitmap on the button face with the canvas's font in button text.
struct TCaptionBitmap {
  TCaptionBitmap(std::int32_t w, std::int32_t h) {
    Bitmap.SetSize(w, h);
    pixeltest::Clear(Bitmap, ColorToPixel(clBtnFace));
    Bitmap.Canvas()->Font()->SetColor(clBtnText);
  }
  TCanvas& Canvas() { return *Bitmap.Canvas(); }
  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> out;
    for (std::int32_t y = 0; y < Bitmap.Height(); ++y)
      out.insert(out.end(), Bitmap.ScanLine(y), Bitmap.ScanLine(y) + Bitmap.Width());
    return out;
  }
  TBitmap Bitmap;
};

TEST(StyleCaption, TheAccessKeyIsUnderlinedOnePixelBelowTheBaselineAcrossItsCharacter) {
  struct Case {
    const char* caption;
    const char* text;
    const char* beforeKey;
  };
  const Case cases[] = {{"&File", "File", ""}, {"E&xit", "Exit", "E"}, {"Ti&mer", "Timer", "Ti"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    TCaptionBitmap drawn(48, 18), expected(48, 18);
    DrawCaption(drawn.Canvas(), {3, 2}, {0, 0, 48, 18}, c.caption, true);
    // The same text without its mark, and the underline where the rule puts it.
    TCanvas& e = expected.Canvas();
    e.Brush()->SetStyle(bsClear);
    e.TextOut(3, 2, c.text);
    const std::string key(c.text, std::strlen(c.beforeKey) + 1);
    const std::int32_t left = 3 + e.TextWidth(c.beforeKey), right = 3 + e.TextWidth(key);
    const std::int32_t row = 2 + e.TextAscent(c.text) + 1;
    ASSERT_LT(left, right);
    for (std::int32_t x = left; x < right; ++x) e.SetPixel(x, row, clBtnText);
    EXPECT_EQ(drawn.Pixels(), expected.Pixels());
  }
}

TEST(StyleCaption, TwoAmpersandsDrawOneAndNoUnderline) {
  TCaptionBitmap drawn(90, 18), plain(90, 18);
  DrawCaption(drawn.Canvas(), {1, 1}, {0, 0, 90, 18}, "Fish && Chips", true);
  plain.Canvas().Brush()->SetStyle(bsClear);
  plain.Canvas().TextOut(1, 1, "Fish & Chips");
  EXPECT_EQ(drawn.Pixels(), plain.Pixels());
}

TEST(StyleCaption, ACaptionKeepsToItsClipUnderlineAndEmbossIncluded) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    TBitmap b;
    b.SetSize(24, 16);
    pixeltest::Clear(b, ColorToPixel(clFuchsia));
    // The text and its underline run from x = 0, the emboss one pixel further; the clip lets
    // through columns 3 .. 8 and rows 0 .. 10 only.
    DrawCaption(*b.Canvas(), {0, 0}, {3, 0, 9, 11}, "&WWWW", enabled);
    std::int32_t inside = 0;
    for (std::int32_t y = 0; y < 16; ++y)
      for (std::int32_t x = 0; x < 24; ++x) {
        const bool changed = b.ScanLine(y)[x] != ColorToPixel(clFuchsia);
        if (x >= 3 && x < 9 && y < 11)
          inside += changed;
        else
          EXPECT_FALSE(changed) << "(" << x << ", " << y << ")";
      }
    EXPECT_GT(inside, 0);
  }
}

// Pictures with text, where no rule can say every pixel: compared with references stored in
// tests/ui/golden. After a deliberate change of the look, regenerate them with
//   STYLE_WRITE_GOLDEN=1 build/bin/test_ui --gtest_filter='StyleCaption.*'
// and look at each before committing it.
TEST(StyleCaption, CaptionsAndButtonsWithTextMatchTheirReferencePictures) {
  struct Case {
    const char* file;
    std::int32_t w, h;
    std::function<void(TCanvas&)> draw;
  };
  const Case cases[] = {
      {"caption-disabled.png", 40, 16,
       [](TCanvas& c) {
         DrawCaption(c, {2, 1}, {0, 0, 40, 16}, "E&xit", false);
       }},
      {"button-focused.png", 75, 23,
       [](TCanvas& c) {
         DrawButton(c, {0, 0, 75, 23}, "&OK", {false, true, true, true});
       }},
      {"button-pressed.png", 75, 23,
       [](TCanvas& c) {
         DrawButton(c, {0, 0, 75, 23}, "&OK", {true, true, true, true});
       }},
      {"button-disabled.png", 75, 23,
       [](TCanvas& c) {
         DrawButton(c, {0, 0, 75, 23}, "&Cancel", {false, false, false, false});
       }},
  };
  const bool write = std::getenv("STYLE_WRITE_GOLDEN") != nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TCaptionBitmap drawn(c.w, c.h);
    c.draw(drawn.Canvas());
    const std::string path = std::string(TEST_DATA_DIR) + "/golden/" + c.file;
    if (write) SaveToPNGFile(drawn.Bitmap, path);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    TBitmap reference;
    LoadFromPNGFile(path, reference);
    ASSERT_EQ(reference.Width(), c.w);
    ASSERT_EQ(reference.Height(), c.h);
    std::int32_t differ = 0;
    for (std::int32_t y = 0; y < c.h; ++y)
      for (std::int32_t x = 0; x < c.w; ++x)
        if (drawn.Bitmap.ScanLine(y)[x] != reference.ScanLine(y)[x] && differ++ == 0)
          ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
    EXPECT_EQ(differ, 0) << "pixels that differ from " << path;
  }
}

}  // namespace
