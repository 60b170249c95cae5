#include "CGaugeMetrics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::int32_t CGaugePercent(std::int32_t progress, std::int32_t minimum, std::int32_t maximum) {
  const std::int64_t range = std::int64_t{maximum} - minimum;
  if (range <= 0) return 0;
  return static_cast<std::int32_t>((std::int64_t{progress} - minimum) * 100 / range);
}

std::int32_t CGaugeFill(std::int32_t extent, std::int32_t percent) {
  if (extent <= 0) return 0;
  const std::int64_t fill = std::int64_t{extent} * percent / 100;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(fill, 0, extent));
}

namespace {

// Where a pixel's centre lies relative to an ellipse's centre, in units of its radii: 1 on the
// ellipse itself.
double EllipseDistance(double dx, double dy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return 2;
  return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry);
}

// On the one-pixel outline: inside the ellipse but not inside the one a pixel smaller.
bool OnOutline(double dx, double dy, double rx, double ry) {
  return EllipseDistance(dx, dy, rx, ry) <= 1 && EllipseDistance(dx, dy, rx - 1, ry - 1) > 1;
}

}  // namespace

bool CGaugePieCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                     std::int32_t y) {
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  const double dx = x + 0.5 - rx;
  const double dy = y + 0.5 - ry;
  if (EllipseDistance(dx, dy, rx, ry) > 1) return false;
  if (OnOutline(dx, dy, rx, ry) || percent >= 100) return true;
  if (percent <= 0) return false;
  // Clockwise from twelve o'clock, with y growing downwards: 0 .. 2 pi.
  double angle = std::atan2(dx, -dy);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return angle < 2 * std::numbers::pi * percent / 100.0;
}

bool CGaugeNeedleCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                        std::int32_t y) {
  const double rx = w / 2.0;
  const double ry = h;
  const double dx = x + 0.5 - rx;
  const double dy = y + 0.5 - h;
  if (dy > 0 || EllipseDistance(dx, dy, rx, ry) > 1) return false;
  if (OnOutline(dx, dy, rx, ry)) return true;
  const double turn = std::numbers::pi * std::clamp(percent, 0, 100) / 100.0;
  // The needle's tip on the ellipse, from the left end through the top to the right end.
  const double tx = -std::cos(turn) * rx;
  const double ty = -std::sin(turn) * ry;
  const double length2 = tx * tx + ty * ty;
  if (length2 <= 0) return false;
  const double along = std::clamp((dx * tx + dy * ty) / length2, 0.0, 1.0);
  const double ex = dx - along * tx;
  const double ey = dy - along * ty;
  return ex * ex + ey * ey <= 0.75 * 0.75;
}

std::uint32_t CGaugeInvert(std::uint32_t picture, std::uint32_t coverage) {
  const std::uint32_t c = std::min<std::uint32_t>(coverage, 255);
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t v = (picture >> shift) & 0xFF;
    const std::uint32_t mixed = (v * (255 - c) + (255 - v) * c + 127) / 255;
    out |= mixed << shift;
  }
  return out;
}
