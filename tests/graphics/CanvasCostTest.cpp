#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "DemoBevel.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Surface.h"

// This program counts every allocation, so that a test can show that the canvas state changes
// a paint repeats allocate nothing.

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
  DrawDemoBevel(c);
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
