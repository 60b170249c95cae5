#include "graphics/text/GlyphCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextPixels.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace {

// Sets the glyph cache's limit for one test and puts the old one back.
class TScopedGlyphLimit {
 public:
  explicit TScopedGlyphLimit(std::size_t bytes) : FSaved(TGlyphCache::Instance().Limit()) {
    TGlyphCache::Instance().SetLimit(bytes);
  }
  ~TScopedGlyphLimit() { TGlyphCache::Instance().SetLimit(FSaved); }

 private:
  std::size_t FSaved;
};

// Draws text in black on a white bitmap of w x h, the cell's corner at (2, 2).
void Draw(TBitmap& bitmap, std::int32_t w, std::int32_t h, const char* face, std::int32_t height,
          TFontStyles style, const std::string& text) {
  bitmap.SetSize(0, 0);
  bitmap.SetSize(w, h);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font()->SetName(face);
  canvas.Font()->SetHeight(height);
  canvas.Font()->SetStyle(style);
  canvas.Font()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(2, 2, text);
}

TEST(GlyphCache, StaysWithinItsBytesWhileDrawingManySizes) {
  constexpr std::size_t kLimit = 256 * 1024;  // several of the largest glyphs drawn here
  const TScopedGlyphLimit limit(kLimit);
  EXPECT_LE(TGlyphCache::Instance().Bytes(), kLimit);  // a lower limit trims at once
  std::size_t most = 0;
  TBitmap bitmap;
  for (std::int32_t height = 8; height <= 300; height += 11) {
    for (const char* face : {"MS Sans Serif", "돋움"}) {
      SCOPED_TRACE(testing::Message() << face << " " << height);
      Draw(bitmap, 3 * height, height + height / 2, face, -height, TFontStyles{fsBold, fsItalic},
           "Wg%8" + std::to_string(height));
      EXPECT_FALSE(TextPixels::InkBounds(bitmap).IsEmpty());
      EXPECT_LE(TGlyphCache::Instance().Bytes(), kLimit);
      most = std::max(most, TGlyphCache::Instance().Bytes());
    }
  }
  // The cache was used up to near its limit, not kept empty.
  EXPECT_GT(most, kLimit / 2);
}

TEST(GlyphCache, GlyphsLetGoDrawTheSamePixelsAgain) {
  struct Case {
    const char* Face;
    std::int32_t Height;
    TFontStyles Style;
    const char* Text;
  };
  const Case cases[] = {{"돋움", -27, {fsBold, fsItalic}, "57%"},
                        {"MS Sans Serif", -11, {}, "등록하면 Sample"},
                        {"MS Sans Serif", -40, {fsItalic}, "jfff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    TBitmap kept, redrawn;
    Draw(kept, 300, 80, c.Face, c.Height, c.Style, c.Text);
    {
      // With no room at all only the glyph being drawn stays, so every glyph of the line is
      // rendered again from its outline as it is drawn.
      const TScopedGlyphLimit none(0);
      Draw(redrawn, 300, 80, c.Face, c.Height, c.Style, c.Text);
      EXPECT_LE(TGlyphCache::Instance().Bytes(), std::size_t{40 * 60});
    }
    EXPECT_FALSE(TextPixels::InkBounds(kept).IsEmpty());
    EXPECT_EQ(TextPixels::Pixels(redrawn), TextPixels::Pixels(kept));
  }
}

}  // namespace
