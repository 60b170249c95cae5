#include "Canvas.h"

#include <algorithm>
#include <limits>

#include "Bitmap.h"
#include "PixelFill.h"
#include "core/Exceptions.h"
#include "graphics/text/TextEngine.h"

PUBLISH_CLASS(TCanvas, TPersistent)

namespace {

std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TCanvas::TCanvas()
    : FBrush(std::make_unique<TBrush>()),
      FPen(std::make_unique<TPen>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetFont(const TFont* font) {
  if (!font) throw EConvertError("Cannot assign a nil font to a canvas");
  FFont->Assign(font);
}

TRect TCanvas::ClipDevice(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const {
  const TRect& c = FDC.Clip;
  l = std::max<std::int64_t>(l, c.Left);
  t = std::max<std::int64_t>(t, c.Top);
  r = std::min<std::int64_t>(r, c.Right);
  b = std::min<std::int64_t>(b, c.Bottom);
  if (l >= r || t >= b) return {};
  return {static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r),
          static_cast<std::int32_t>(b)};
}

TRect TCanvas::ClipLogical(const TRect& r) const {
  const std::int64_t ox = FDC.Origin.X, oy = FDC.Origin.Y;
  return ClipDevice(r.Left + ox, r.Top + oy, r.Right + ox, r.Bottom + oy);
}

void TCanvas::FillRows(const TRect& deviceRect, std::uint32_t pixel) {
  // Rows that are contiguous in memory (a whole bitmap) are one run.
  const auto width = static_cast<std::size_t>(deviceRect.Width());
  if (width == static_cast<std::size_t>(FDC.Surface.Stride)) {
    FillPixels(FDC.Surface.Row(deviceRect.Top), width * deviceRect.Height(), pixel);
  } else {
    for (std::int32_t y = deviceRect.Top; y < deviceRect.Bottom; ++y)
      FillPixels(FDC.Surface.Row(y) + deviceRect.Left, width, pixel);
  }
}

void TCanvas::FillSurfaceRect(TRect deviceRect, std::uint32_t pixel) {
  // The rectangle is already clipped, so it lies inside the surface.
  if (deviceRect.IsEmpty()) return;
  const bool whole = deviceRect == FDC.Surface.Bounds();
  if (whole && FSoleWriter && FWholePixel == pixel && FWholeAt == FDC.Writes) {
    // Everything outside the dirty box holds the colour already.
    if (FDirty.IsEmpty()) return;
    FillRows(FDirty, pixel);
    FWholeAt = ++FDC.Writes;
    FDirty = {};
    return;
  }
  FillRows(deviceRect, pixel);
  ++FDC.Writes;
  if (whole) {
    FWholePixel = pixel;
    FDirty = {};
    FWholeAt = FDC.Writes;
  } else {
    Wrote(deviceRect);
  }
}

void TCanvas::Wrote(const TRect& deviceRect) {
  // FDC.Writes was bumped once for this write; anything more means someone else wrote too.
  if (!FWholePixel) return;
  if (FWholeAt + 1 != FDC.Writes) {
    FWholePixel.reset();
    return;
  }
  FDirty = UnionRect(FDirty, deviceRect);
  FWholeAt = FDC.Writes;
}

void TCanvas::SetSoleWriter(bool on) {
  FSoleWriter = on;
  FWholePixel.reset();
  FDirty = {};
}

void TCanvas::FillRect(const TRect& r) {
  // Hatched styles fill solid in the brush colour; only a clear brush leaves the background.
  if (FBrush->Style() == bsClear) return;
  FillSurfaceRect(ClipLogical(r), ColorToPixel(FBrush->Color()));
}

void TCanvas::FrameRect(const TRect& r) {
  if (r.IsEmpty()) return;
  const std::uint32_t pixel = ColorToPixel(FBrush->Color());
  FillSurfaceRect(ClipLogical({r.Left, r.Top, r.Right, r.Top + 1}), pixel);
  FillSurfaceRect(ClipLogical({r.Left, r.Bottom - 1, r.Right, r.Bottom}), pixel);
  FillSurfaceRect(ClipLogical({r.Left, r.Top, r.Left + 1, r.Bottom}), pixel);
  FillSurfaceRect(ClipLogical({r.Right - 1, r.Top, r.Right, r.Bottom}), pixel);
}

void TCanvas::Rectangle(const TRect& r) {
  if (r.IsEmpty()) return;
  FillRect(r);
  // The outline is a closed loop of lines, each leaving out its end point, which the next one
  // starts on; the pen position stays where it was, as on the platform.
  const TPoint corners[] = {{r.Left, r.Top},
                            {r.Right - 1, r.Top},
                            {r.Right - 1, r.Bottom - 1},
                            {r.Left, r.Bottom - 1},
                            {r.Left, r.Top}};
  for (int i = 0; i < 4; ++i) StrokeLine(corners[i], corners[i + 1]);
  // A one-pixel rectangle has no line long enough to cover its only pixel.
  if (r.Width() == 1 && r.Height() == 1) StrokeLine(corners[0], {r.Left + 1, r.Top});
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) { FPenPos = {x, y}; }

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  StrokeLine(FPenPos, {x, y});
  FPenPos = {x, y};
}

void TCanvas::Stamp(std::int64_t x, std::int64_t y, std::int64_t half, std::int64_t width,
                    std::uint32_t pixel) {
  FillSurfaceRect(ClipDevice(x - half, y - half, x - half + width, y - half + width), pixel);
}

void TCanvas::StrokeLine(TPoint from, TPoint to) {
  // Dashed and dotted styles draw solid; a clear pen draws nothing.
  if (FPen->Style() == psClear || from == to) return;
  const std::uint32_t pixel = ColorToPixel(FPen->Color());
  // A wide pen is a square of its width centred on each point; an even width leans up-left.
  const std::int64_t width = FPen->Width();
  const std::int64_t half = width / 2;
  std::int64_t x0 = std::int64_t{from.X} + FDC.Origin.X, y0 = std::int64_t{from.Y} + FDC.Origin.Y;
  const std::int64_t x1 = std::int64_t{to.X} + FDC.Origin.X, y1 = std::int64_t{to.Y} + FDC.Origin.Y;

  // Horizontal and vertical lines, the common case, are one rectangle each.
  if (y0 == y1 || x0 == x1) {
    const std::int64_t sx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const std::int64_t sy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    const std::int64_t xl = std::min(x0, x1 - sx), xr = std::max(x0, x1 - sx);
    const std::int64_t yt = std::min(y0, y1 - sy), yb = std::max(y0, y1 - sy);
    FillSurfaceRect(ClipDevice(xl - half, yt - half, xr - half + width, yb - half + width), pixel);
    return;
  }

  // A line that passes nowhere near the clip needs no walk.
  const TRect box = ClipDevice(std::min(x0, x1) - half, std::min(y0, y1) - half,
                               std::max(x0, x1) - half + width, std::max(y0, y1) - half + width);
  if (box.IsEmpty()) return;

  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = y1 > y0 ? y0 - y1 : y1 - y0;
  const std::int64_t sx = x0 < x1 ? 1 : -1;
  const std::int64_t sy = y0 < y1 ? 1 : -1;
  std::int64_t err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    Stamp(x0, y0, half, width, pixel);
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

TSize TCanvas::TextExtent(std::string_view text) { return FFont->Face().Measure(text); }

void TCanvas::CaretStops(std::string_view text, std::vector<TCaretStop>& stops) {
  FFont->Face().CaretStops(text, stops);
}

std::int32_t TCanvas::TextWidth(std::string_view text) { return TextExtent(text).cx; }

std::int32_t TCanvas::TextHeight(std::string_view text) { return TextExtent(text).cy; }

std::int32_t TCanvas::TextAscent(std::string_view text) { return FFont->Face().Ascent(text); }

void TCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (FBrush->Style() != bsClear) {
    const TSize extent = TextExtent(text);
    const std::int64_t l = std::int64_t{x} + FDC.Origin.X, t = std::int64_t{y} + FDC.Origin.Y;
    FillSurfaceRect(ClipDevice(l, t, l + extent.cx, t + extent.cy), ColorToPixel(FBrush->Color()));
  }
  DrawText(x, y, text, FDC.Clip);
}

void TCanvas::TextRect(const TRect& r, std::int32_t x, std::int32_t y, std::string_view text) {
  const TRect clip = ClipLogical(r);
  if (FBrush->Style() != bsClear) FillSurfaceRect(clip, ColorToPixel(FBrush->Color()));
  DrawText(x, y, text, clip);
}

void TCanvas::DrawText(std::int32_t x, std::int32_t y, std::string_view text,
                       const TRect& deviceClip) {
  if (text.empty() || deviceClip.IsEmpty()) return;
  ++FDC.Writes;
  Wrote(FFont->Face().Draw(FDC.Surface, deviceClip, Saturate(std::int64_t{x} + FDC.Origin.X),
                           Saturate(std::int64_t{y} + FDC.Origin.Y), text,
                           ColorToPixel(FFont->Color())));
}

void TCanvas::Draw(std::int32_t x, std::int32_t y, TBitmap& bitmap) {
  BitBlt(Handle(), x, y, bitmap.Width(), bitmap.Height(), bitmap.Canvas()->Handle(), 0, 0, SRCCOPY);
}

TColor TCanvas::GetPixel(std::int32_t x, std::int32_t y) const {
  const std::int64_t dx = std::int64_t{x} + FDC.Origin.X, dy = std::int64_t{y} + FDC.Origin.Y;
  const TRect& c = FDC.Clip;
  if (dx < c.Left || dx >= c.Right || dy < c.Top || dy >= c.Bottom) return clNone;
  return PixelToColor(FDC.Surface.Row(static_cast<std::int32_t>(dy))[dx]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
  Plot(x, y, ColorToPixel(color));
}

void TCanvas::Plot(std::int32_t x, std::int32_t y, std::uint32_t pixel) {
  const std::int64_t dx = std::int64_t{x} + FDC.Origin.X, dy = std::int64_t{y} + FDC.Origin.Y;
  const TRect& c = FDC.Clip;
  if (dx < c.Left || dx >= c.Right || dy < c.Top || dy >= c.Bottom) return;
  ++FDC.Writes;
  FDC.Surface.Row(static_cast<std::int32_t>(dy))[dx] = pixel;
  const auto px = static_cast<std::int32_t>(dx), py = static_cast<std::int32_t>(dy);
  Wrote({px, py, px + 1, py + 1});
}

void TCanvas::Bind(const TSurface& surface) {
  SetSoleWriter(false);
  FDC.Surface = surface;
  FDC.Origin = {};
  FDC.Clip = surface.Bounds();
}

void TCanvas::SetOrigin(TPoint origin) { FDC.Origin = origin; }

void TCanvas::SetClipRect(const TRect& logicalClip) {
  const std::int64_t ox = FDC.Origin.X, oy = FDC.Origin.Y;
  FDC.Clip = IntersectRect({Saturate(logicalClip.Left + ox), Saturate(logicalClip.Top + oy),
                            Saturate(logicalClip.Right + ox), Saturate(logicalClip.Bottom + oy)},
                           FDC.Surface.Bounds());
}

TRect TCanvas::ClipRect() const {
  if (FDC.Clip.IsEmpty()) return {};
  return FDC.Clip.Offset(-std::int64_t{FDC.Origin.X}, -std::int64_t{FDC.Origin.Y});
}

void TCanvas::SaveState() { FSaved.push_back({FDC.Surface, FDC.Origin, FDC.Clip}); }

void TCanvas::RestoreState() {
  if (FSaved.empty()) return;
  const TDeviceContext saved = FSaved.back();
  FSaved.pop_back();
  // The surface may have changed since (a bitmap resized in between), so only the origin and
  // the clip come back, and the clip is kept within the surface now bound.
  FDC.Origin = saved.Origin;
  FDC.Clip = IntersectRect(saved.Clip, FDC.Surface.Bounds());
}
