#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Brush.h"
#include "Font.h"
#include "Pen.h"
#include "Surface.h"

class TBitmap;
struct TCaretStop;

// Draws on a surface. Coordinates are logical: the window layer sets an origin and a clip
// rectangle before a control paints, and a bitmap's canvas has origin (0, 0) and clips to the
// bitmap. Nothing a canvas does reads or writes outside its clip rectangle.
class TCanvas : public TPersistent {
  DECLARE_CLASS(TCanvas)
 public:
  TCanvas();
  ~TCanvas() override;

  TBrush* Brush() const { return FBrush.get(); }
  TPen* Pen() const { return FPen.get(); }
  TFont* Font() const { return FFont.get(); }
  // Copies the font's attributes (Assign); a null font raises EConvertError.
  void SetFont(const TFont* font);

  // Fills with the brush colour; a clear brush fills nothing, and hatched styles fill solid.
  void FillRect(const TRect& r);
  // A one-pixel frame in the brush colour, as the platform's FrameRect.
  void FrameRect(const TRect& r);
  // A frame in the pen colour filled with the brush, as the platform's Rectangle.
  void Rectangle(const TRect& r);

  TPoint PenPos() const { return FPenPos; }
  void MoveTo(std::int32_t x, std::int32_t y);
  // Draws from the pen position to (x, y), covering the start and stopping before the end point,
  // in any direction (Bresenham). A pen wider than 1 draws a square brush of that width centred
  // on each point of the line (an even width reaches one pixel further up and left). A clear
  // pen draws nothing but still moves; dashed and dotted styles draw solid lines.
  void LineTo(std::int32_t x, std::int32_t y);

  // Extent of one line of text in the current font, exactly as TextOut draws it.
  TSize TextExtent(std::string_view text);
  std::int32_t TextWidth(std::string_view text);
  std::int32_t TextHeight(std::string_view text);
  // How far below the top of the text's cell its baseline lies.
  std::int32_t TextAscent(std::string_view text);
  // Where a caret stands before each character of text as TextOut draws it (see TCaretStop in
  // graphics/text/TextEngine.h), relative to the x given to TextOut.
  void CaretStops(std::string_view text, std::vector<TCaretStop>& stops);
  // Draws text with its cell's top-left corner at (x, y) in the font colour. A solid brush fills
  // the text's cell first; a clear brush leaves the background.
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
  // Fills r with the brush colour (solid brush), then draws text at (x, y) clipped to r.
  void TextRect(const TRect& r, std::int32_t x, std::int32_t y, std::string_view text);

  // Copies a bitmap with its top-left corner at (x, y).
  void Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap);

  TColor GetPixel(std::int32_t x, std::int32_t y) const;  // clNone outside the clip
  void SetPixel(std::int32_t x, std::int32_t y, TColor color);

  // The context that pixel copies read or write.
  HDC Handle() const { return &FDC; }

  // Binding, for bitmaps and the window layer: what to draw on, where logical (0, 0) is, and
  // the clip in logical coordinates (intersected with the surface). Bind resets the origin to
  // (0, 0) and the clip to the whole surface; SetClipRect reads the origin in force, so set the
  // origin first.
  void Bind(const TSurface& surface);
  // Tells the canvas that it is the only writer of its surface's pixels, as a bitmap's own
  // canvas is until someone takes the pixels. Then, after a fill of the whole surface, it knows
  // that the surface holds that colour everywhere outside the box of what it drew since, and a
  // fill of the whole surface in the same colour writes only that box: the opaque fill of a
  // TextRect right after a FillRect of the same colour writes nothing, and a repaint of an
  // unchanged background writes back only where the last text went. Any other write (a copy
  // into its handle, a taken scan line, another canvas) makes the next fill write everything.
  // Bind ends it.
  void SetSoleWriter(bool on);
  void SetOrigin(TPoint origin);
  TPoint Origin() const { return FDC.Origin; }
  void SetClipRect(const TRect& logicalClip);
  TRect ClipRect() const;  // in logical coordinates

  // Saves the origin and clip; Restore puts back the last saved state (kept within the surface
  // bound by then) and does nothing when nothing is saved.
  void SaveState();
  void RestoreState();

 private:
  // Device rectangles cut to the clip; the arithmetic is 64-bit so that no input overflows.
  TRect ClipDevice(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const;
  TRect ClipLogical(const TRect& r) const;
  void FillSurfaceRect(TRect deviceRect, std::uint32_t pixel);  // deviceRect already clipped
  void FillRows(const TRect& deviceRect, std::uint32_t pixel);
  // Counts one write of this canvas's own, which changed at most the pixels of deviceRect.
  void Wrote(const TRect& deviceRect);
  void Plot(std::int32_t x, std::int32_t y, std::uint32_t pixel);
  void Stamp(std::int64_t x, std::int64_t y, std::int64_t half, std::int64_t width,
             std::uint32_t pixel);
  void StrokeLine(TPoint from, TPoint to);  // logical, end point left out, pen position kept
  void DrawText(std::int32_t x, std::int32_t y, std::string_view text, const TRect& deviceClip);

  TDeviceContext FDC;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TFont> FFont;
  TPoint FPenPos;
  std::vector<TDeviceContext> FSaved;
  bool FSoleWriter = false;
  // The colour the surface holds outside FDirty, when known, and FDC.Writes when that was last
  // true: a write that this canvas did not count shows as a different FDC.Writes.
  std::optional<std::uint32_t> FWholePixel;
  TRect FDirty;  // device pixels that may differ from FWholePixel
  std::uint64_t FWholeAt = 0;
};

// Saves a canvas's origin and clip for a scope.
class TCanvasStateSaver {
 public:
  explicit TCanvasStateSaver(TCanvas& canvas) : FCanvas(canvas) { FCanvas.SaveState(); }
  ~TCanvasStateSaver() { FCanvas.RestoreState(); }
  TCanvasStateSaver(const TCanvasStateSaver&) = delete;
  TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

 private:
  TCanvas& FCanvas;
};
