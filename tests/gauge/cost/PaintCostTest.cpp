#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "gauge/uUserColorGauge.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

// Counts every allocation in this program, so that a test can show what a paint at a stable
// size allocates.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
