#include "graphics/text/TextEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TextPixels.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/text/FontKey.h"

namespace {

// Whether path names a file called name, whichever separators the system's path has.
bool FileNameIs(const std::string& path, const char* name) {
  return std::filesystem::path(path).filename() == name;
}

using TextPixels::InkBounds;

struct TTextCase {
  const char* Name;
  std::int32_t Height;
  bool Bold;
  bool Italic;
  const char* Text;
};

std::ostream& operator<<(std::ostream& os, const TTextCase& c) {
  return os << c.Name << ' ' << c.Height << (c.Bold ? " bold" : "") << (c.Italic ? " italic" : "")
            << " \"" << c.Text << '"';
}

void Apply(TFont& font, const TTextCase& c) {
  font.SetName(c.Name);
  font.SetHeight(c.Height);
  TFontStyles style;
  if (c.Bold) style.Include(fsBold);
  if (c.Italic) style.Include(fsItalic);
  font.SetStyle(style);
}

TFontKey KeyOf(const TTextCase& c) {
  TFont font;
  Apply(font, c);
  return TextEngine::KeyOf(font);
}

// Draws the case's text in black with its cell's corner at (x, y) on a white bitmap.
TSize Render(TBitmap& bitmap, const TTextCase& c, std::int32_t x, std::int32_t y,
             TColor color = clBlack) {
  bitmap.SetSize(0, 0);
  bitmap.SetSize(c.Height < -20 ? 400 : 300, 100);
  TCanvas& canvas = *bitmap.Canvas();
  Apply(*canvas.Font(), c);
  canvas.Font()->SetColor(color);
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(x, y, c.Text);
  return canvas.TextExtent(c.Text);
}

const TTextCase kCases[] = {
    {"MS Sans Serif", -11, false, false, "Hello, World"},
    {"MS Sans Serif", -11, false, false, "등록하면 Sample에 있습니다."},
    {"MS Sans Serif", -11, true, false, "등록하면 Sample에 있습니다."},
    {"돋움", -27, true, true, "57%"},
    {"돋움", -27, false, false, "57%"},
    {"돋움", -27, false, true, "100%"},
    // Ink reaching left of the first origin and right of the last advance.
    {"MS Sans Serif", -27, false, true, "jfff"},
    {"MS Sans Serif", -27, true, true, "Wjy"},
    // Bytes that are no UTF-8 are drawn as the replacement character.
    {"MS Sans Serif", -11, false, false, "a\xFF\xC3z"},
    // Control characters lay out as spaces, with no missing-glyph box.
    {"MS Sans Serif", -11, false, false, "a\tb\x1B" "c\x7F" "d"},
};

class TextCase : public ::testing::TestWithParam<TTextCase> {};

TEST_P(TextCase, InkLiesWithinTheMeasuredBoxAndFillsMostOfIt) {
  const TTextCase& c = GetParam();
  TBitmap bitmap;
  const TSize extent = Render(bitmap, c, 20, 30);
  const TRect ink = InkBounds(bitmap);
  ASSERT_FALSE(ink.IsEmpty());
  const TRect box = Bounds(20, 30, extent.cx, extent.cy);
  EXPECT_EQ(UnionRect(box, ink), box)
      << "ink " << ink.Left << ',' << ink.Top << ',' << ink.Right << ',' << ink.Bottom << " box "
      << box.Right << ',' << box.Bottom;
  EXPECT_GE(ink.Width(), extent.cx * 8 / 10);
  EXPECT_GE(ink.Height(), extent.cy / 2);
}

TEST_P(TextCase, ShapesToNoMissingGlyph) {
  const TTextCase& c = GetParam();
  for (const TextEngine::TShapedGlyph& g : TextEngine::ShapedGlyphs(KeyOf(c), c.Text))
    EXPECT_NE(g.GlyphId, 0u) << g.File;
}

TEST_P(TextCase, DifferentColoursCoverTheSamePixels) {
  const TTextCase& c = GetParam();
  TBitmap black, red;
  Render(black, c, 20, 30, clBlack);
  Render(red, c, 20, 30, ColorOf(0x4080FF));
  EXPECT_EQ(TextPixels::InkMask(black), TextPixels::InkMask(red));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextCase, ::testing::ValuesIn(kCases));

TEST(TextEngine, AliasesMapTheFormFacesToInstalledFonts) {
  const struct {
    const char* Name;
    bool Bold;
    const char* File;
  } cases[] = {
      {"돋움", false, "UnDotum.ttf"},
      {"돋움", true, "UnDotumBold.ttf"},
      {"Dotum", false, "UnDotum.ttf"},
      {"DotumChe", false, "UnDotum.ttf"},
      {"MS Sans Serif", false, "DejaVuSans.ttf"},
      {"MS Shell Dlg", false, "DejaVuSans.ttf"},
      {"Tahoma", true, "DejaVuSans-Bold.ttf"},
  };
  for (const auto& c : cases) {
    TFont font;
    font.SetName(c.Name);
    font.SetHeight(-27);
    if (c.Bold) font.SetStyle({fsBold});
    const std::string file = TextEngine::PrimaryFontFile(font);
    EXPECT_TRUE(FileNameIs(file, c.File)) << c.Name << " -> " << file;
  }
}

TEST(TextEngine, KoreanInALatinFaceComesFromOneKoreanFace) {
  TFont font;
  const auto glyphs =
      TextEngine::ShapedGlyphs(TextEngine::KeyOf(font), "등록하면 Sample에 있습니다.");
  ASSERT_FALSE(glyphs.empty());
  // The first four glyphs are the Hangul of the first word, the seven after the space Latin
  // ("Sample") and the next one Hangul again.
  for (int i : {0, 1, 2, 3, 11, 13, 14, 15, 16}) {
    EXPECT_TRUE(FileNameIs(glyphs[i].File, "UnDotum.ttf")) << i << ' ' << glyphs[i].File;
  }
  for (int i = 5; i < 11; ++i) EXPECT_TRUE(FileNameIs(glyphs[i].File, "DejaVuSans.ttf")) << i;
}

TEST(TextEngine, BoldAndItalicChangeThePixels) {
  TBitmap plain, bold, italic, both;
  Render(plain, {"돋움", -27, false, false, "57%"}, 10, 10);
  Render(bold, {"돋움", -27, true, false, "57%"}, 10, 10);
  Render(italic, {"돋움", -27, false, true, "57%"}, 10, 10);
  Render(both, {"돋움", -27, true, true, "57%"}, 10, 10);
  const auto p = TextPixels::Pixels(plain), b = TextPixels::Pixels(bold),
             i = TextPixels::Pixels(italic), bi = TextPixels::Pixels(both);
  EXPECT_NE(p, b);
  EXPECT_NE(p, i);
  EXPECT_NE(b, bi);
  EXPECT_NE(i, bi);
  // Synthetic italic slants: the ink's top row moves right of the plain one's.
  EXPECT_GT(InkBounds(italic).Right, InkBounds(plain).Right);
}

TEST(TextEngine, BoldIsSynthesisedOnlyWhereTheFaceLacksIt) {
  // UnGungseo comes in one regular file, so its bold is synthetic and widens every advance;
  // DejaVu Sans has a bold file, whose own advances are used as they are.
  const auto key = [](const char* name, bool bold) {
    TFont font;
    font.SetName(name);
    font.SetHeight(-27);
    if (bold) font.SetStyle({fsBold});
    return TextEngine::KeyOf(font);
  };
  const auto width = [](const TFontKey& k) { return TextEngine::Resolve(k)->Measure("mmmm").cx; };
  EXPECT_TRUE(FileNameIs(TextEngine::PrimaryFontFile(key("UnGungseo", true)), "UnGungseo.ttf"));
  // Each of the four advances grows by a 24th of the 27-pixel em, 1.125 pixels.
  EXPECT_NEAR(width(key("UnGungseo", true)) - width(key("UnGungseo", false)), 4.5, 1);

  TextEngine::TShapedGlyph m = TextEngine::ShapedGlyphs(key("DejaVu Sans", true), "m").at(0);
  EXPECT_TRUE(FileNameIs(m.File, "DejaVuSans-Bold.ttf")) << m.File;
  // DejaVu Sans Bold's "m" advances 2134 units of 2048 in its own metrics.
  EXPECT_NEAR(width(key("DejaVu Sans", true)), 4 * 2134 * 27 / 2048.0, 1);
}

TEST(TextEngine, BaselineSitsAscentBelowTheTop) {
  // Digits rest on the baseline: the lowest row of ink is the row just above it.
  TFont font;
  font.SetName("돋움");
  font.SetHeight(-27);
  auto face = TextEngine::Resolve(font);
  TBitmap bitmap;
  bitmap.SetSize(200, 80);
  face->Draw(bitmap.Surface(), bitmap.Surface().Bounds(), 5, 7, "1", 0);
  const TRect ink = InkBounds(bitmap);
  const std::int32_t ascent = 27;  // the face's ascent of 963 units in 1000, at 27 pixels
  EXPECT_NEAR(ink.Bottom, 7 + ascent, 1);
  EXPECT_EQ(face->Measure("1").cy, 27 + 7);
}

TEST(TextEngine, DrawingTouchesOnlyPixelsInsideTheClip) {
  TBitmap whole, clipped;
  whole.SetSize(120, 60);
  clipped.SetSize(120, 60);
  TFont font;
  font.SetName("돋움");
  font.SetHeight(-27);
  const TFontFace& face = font.Face();
  face.Draw(whole.Surface(), whole.Surface().Bounds(), 10, 10, "57%", 0x000000);
  const TRect clip = Rect(25, 20, 50, 30);
  face.Draw(clipped.Surface(), clip, 10, 10, "57%", 0x000000);
  for (std::int32_t y = 0; y < 60; ++y)
    for (std::int32_t x = 0; x < 120; ++x) {
      const std::uint32_t expected =
          clip.Contains(Point(x, y)) ? whole.ScanLine(y)[x] : TextPixels::kWhite;
      ASSERT_EQ(clipped.ScanLine(y)[x] & 0xFFFFFF, expected) << x << ',' << y;
    }
  EXPECT_FALSE(InkBounds(clipped).IsEmpty());
}

TEST(TextEngine, DrawingFarOffTheSurfaceTouchesNothing) {
  TBitmap bitmap;
  bitmap.SetSize(12, 6);
  TFont font;
  const TFontFace& face = font.Face();
  for (std::int32_t x : {INT32_MIN, -1000, 1000, INT32_MAX})
    face.Draw(bitmap.Surface(), bitmap.Surface().Bounds(), x, x, "Wide text", 0);
  EXPECT_TRUE(InkBounds(bitmap).IsEmpty());
}

TEST(TextEngine, MeasuringAgreesAcrossTextsAndRepeats) {
  TFont font;
  font.SetName("돋움");
  font.SetHeight(-27);
  font.SetStyle({fsBold, fsItalic});
  const TFontFace& face = font.Face();
  const TSize one = face.Measure("1%"), hundred = face.Measure("100%");
  EXPECT_GT(hundred.cx, one.cx);
  EXPECT_EQ(face.Measure("1%"), one);
  EXPECT_EQ(face.Measure("100%"), hundred);
  EXPECT_EQ(face.Measure(""), TSize(0, one.cy));
}

TEST(TextEngine, EqualAttributesShareOneFaceAndColourDoesNotCount) {
  TFont a, b, c;
  b.SetColor(clRed);
  c.SetHeight(-12);
  EXPECT_EQ(TextEngine::Resolve(a), TextEngine::Resolve(b));
  EXPECT_NE(TextEngine::Resolve(a), TextEngine::Resolve(c));
}

}  // namespace

namespace {

TEST(TextEngine, CaretStopsStandBeforeEveryCharacterWhereTheTextIsDrawn) {
  TBitmap bitmap;
  bitmap.SetSize(200, 40);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font()->SetName("MS Sans Serif");
  canvas.Font()->SetHeight(-11);
  const std::string text = "ab한글 x";
  std::vector<TCaretStop> stops;
  canvas.CaretStops(text, stops);
  std::vector<std::int32_t> offsets;
  for (const TCaretStop& s : stops) offsets.push_back(s.Offset);
  EXPECT_EQ(offsets, (std::vector<std::int32_t>{0, 1, 2, 5, 8, 9, 10}));
  for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_GT(stops[i].X, stops[i - 1].X) << i;
  // Each stop is where the text before it ends, as measured on its own.
  for (std::size_t i = 1; i + 1 < stops.size(); ++i)
    EXPECT_NEAR(stops[i].X, canvas.TextWidth(text.substr(0, stops[i].Offset)), 1) << i;
  EXPECT_EQ(stops.back().X, canvas.TextWidth(text));
  canvas.CaretStops("", stops);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].X, 0);
}

}  // namespace
