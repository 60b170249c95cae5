#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Surface.h"

// Counts every allocation in this test program, so that a test can show that the canvas state
// changes a paint repeats allocate nothing.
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

// One paint's worth of the canvas work of the two-bitmap gauge, at an unchanged size.
void PaintOnce(TBitmap& fore, TBitmap& back, TBitmap& target, const TFont& font) {
  fore.SetWidth(399);
  fore.SetHeight(48);
  back.SetWidth(399);
  back.SetHeight(48);
  fore.Canvas()->Brush()->SetColor(ColorOf(0xF59D46));
  fore.Canvas()->FillRect(Rect(0, 0, 399, 48));
  back.Canvas()->Brush()->SetColor(clWhite);
  back.Canvas()->FillRect(Rect(0, 0, 399, 48));
  fore.Canvas()->SetFont(&font);
  back.Canvas()->SetFont(&font);
  fore.Canvas()->SetFont(&font);
  fore.Canvas()->Font()->SetColor(clWhite);
  back.Canvas()->SetFont(&font);
  back.Canvas()->Font()->SetColor(clBlack);
  BitBlt(target.Canvas()->Handle(), 1, 1, 227, 48, fore.Canvas()->Handle(), 0, 0, SRCCOPY);
  BitBlt(target.Canvas()->Handle(), 228, 1, 172, 48, back.Canvas()->Handle(), 227, 0, SRCCOPY);
  TCanvas& c = *target.Canvas();
  c.Pen()->SetColor(clWhite);
  c.MoveTo(0, 49);
  c.LineTo(0, 0);
  c.LineTo(400, 0);
  c.Pen()->SetColor(clBlack);
  c.LineTo(400, 49);
  c.LineTo(-1, 49);
  TCanvasStateSaver saver(c);
  c.SetClipRect(Rect(0, 0, 10, 10));
}

TEST(CanvasCost, RepeatedPaintStateAllocatesNothing) {
  TBitmap fore, back, target;
  target.SetSize(401, 50);
  TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(-27);
  font.SetStyle({fsBold, fsItalic});
  PaintOnce(fore, back, target, font);  // the first paint sizes the bitmaps and copies the font
  fore.Canvas()->Font()->Face();
  back.Canvas()->Font()->Face();

  const long before = gAllocations.load();
  for (int i = 0; i < 10; ++i) PaintOnce(fore, back, target, font);
  EXPECT_EQ(gAllocations.load() - before, 0);

  // The faces resolved once stay with the canvases' fonts.
  const TFontFace* face = &fore.Canvas()->Font()->Face();
  PaintOnce(fore, back, target, font);
  EXPECT_EQ(&fore.Canvas()->Font()->Face(), face);
}

}  // namespace
