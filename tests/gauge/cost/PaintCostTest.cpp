#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "gauge/uUserColorGauge.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

// This program counts every allocation, so that a test can show what a paint at a stable size
// allocates.

namespace {

using namespace uUserColorGauge;

// The gauge's Paint, called straight on a canvas bound to a bitmap of the control's size.
class TBareGauge : public TUserColorGauge {
 public:
  using TUserColorGauge::Paint;
  using TUserColorGauge::TUserColorGauge;
};

TEST(GaugePaintCost, PaintAtAStableSizeAllocatesNothingAndKeepsItsFace) {
  TBareGauge gauge(nullptr);
  gauge.SetBounds(0, 0, 401, 50);
  TFont* font = gauge.GGPercentFont();
  font->SetHeight(-27);
  font->SetStyle({fsBold, fsItalic});
  TBitmap target;
  target.SetSize(401, 50);
  gauge.Canvas()->Bind(target.Surface());

  // The first paints size the bitmaps and resolve the font once; the text changes between
  // paints as a dragged track bar changes it.
  for (int p = 0; p <= 100; ++p) {
    gauge.SetProgress(p);
    gauge.Paint();
  }
  const TFontFace* face = &font->Face();

  const long before = gAllocations.load();
  for (int p = 0; p <= 100; ++p) {
    gauge.SetProgress(p);
    gauge.Paint();
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_EQ(&font->Face(), face);
}

}  // namespace
