#include "CGaugeMetrics.h"

#include <algorithm>
#include <cstring>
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

// A pseudo-angle: a number that grows with the clockwise angle from twelve o'clock (y grows
// downwards) as that angle does, 0 at twelve, 1 at three, 2 at six, 3 at nine, towards 4, so that
// two directions compare by their angles without any trigonometry.
double PseudoAngle(double dx, double dy) {
  const double u = dx;
  const double v = -dy;
  if (u >= 0 && v > 0) return u / (u + v);
  if (u > 0 && v <= 0) return 1 + -v / (u - v);
  if (u <= 0 && v < 0) return 2 + -u / (-u - v);
  if (u < 0 && v >= 0) return 3 + v / (v - u);
  return 0;  // the centre itself
}

}  // namespace

TCGaugeShape::TCGaugeShape(TKind kind, std::int32_t w, std::int32_t h, std::int32_t percent)
    : FKind(kind), FPercent(std::clamp(percent, 0, 100)) {
  if (kind == skPie) {
    FRx = w / 2.0;
    FRy = h / 2.0;
    FCx = FRx;
    FCy = FRy;
    const double turn = 2 * std::numbers::pi * FPercent / 100.0;
    FTurn = PseudoAngle(std::sin(turn), -std::cos(turn));
  } else {
    FRx = w / 2.0;
    FRy = h;
    FCx = FRx;
    FCy = h;
    // The needle's tip on the ellipse, from the left end through the top to the right end.
    const double turn = std::numbers::pi * FPercent / 100.0;
    FTx = -std::cos(turn) * FRx;
    FTy = -std::sin(turn) * FRy;
  }
}

bool TCGaugeShape::Covers(std::int32_t x, std::int32_t y) const {
  const double dx = x + 0.5 - FCx;
  const double dy = y + 0.5 - FCy;
  if (EllipseDistance(dx, dy, FRx, FRy) > 1) return false;
  if (FKind == skNeedle && dy > 0) return false;
  if (OnOutline(dx, dy, FRx, FRy)) return true;
  return FKind == skPie ? PieCovers(dx, dy) : NeedleCovers(dx, dy);
}

bool TCGaugeShape::PieCovers(double dx, double dy) const {
  if (FPercent >= 100) return true;
  if (FPercent <= 0) return false;
  return PseudoAngle(dx, dy) < FTurn;
}

bool TCGaugeShape::NeedleCovers(double dx, double dy) const {
  const double length2 = FTx * FTx + FTy * FTy;
  if (length2 <= 0) return false;
  const double along = std::clamp((dx * FTx + dy * FTy) / length2, 0.0, 1.0);
  const double ex = dx - along * FTx;
  const double ey = dy - along * FTy;
  return ex * ex + ey * ey <= 0.75 * 0.75;
}

bool CGaugePieCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                     std::int32_t y) {
  return TCGaugeShape(TCGaugeShape::skPie, w, h, percent).Covers(x, y);
}

bool CGaugeNeedleCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                        std::int32_t y) {
  return TCGaugeShape(TCGaugeShape::skNeedle, w, h, percent).Covers(x, y);
}

namespace {

// t / 255 rounded to nearest, for t = v * (255 - c) + (255 - v) * c + 127 <= 65152, computed as
// (t + 1 + t / 256) / 256, which is exact below 65535: no division, and it fits 16 bits.
template <class T>
T MixToInverse(T v, T c) {
  const T t = v * (255 - c) + (255 - v) * c + 127;
  return (t + 1 + (t >> 8)) >> 8;
}

}  // namespace

std::uint32_t CGaugeInvert(std::uint32_t picture, std::uint32_t coverage) {
  const std::uint32_t c = std::min<std::uint32_t>(coverage, 255);
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= MixToInverse((picture >> shift) & 0xFF, c) << shift;
  return out;
}

#if defined(__GNUC__) && (defined(__clang__) || __GNUC__ >= 12)
// Two pixels at a time, their eight bytes in the sixteen-bit lanes of one vector register: the
// text's cell is most of a stock gauge's paint, and this is its inner loop.
void CGaugeInvertRow(std::uint32_t* row, const std::uint32_t* mask, std::int32_t n) {
  using TBytes = std::uint8_t __attribute__((vector_size(8)));
  using TLanes = std::uint16_t __attribute__((vector_size(16)));
  const TLanes kColour = {0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0};
  const TLanes kZero = {};
  std::int32_t x = 0;
  for (; x + 2 <= n; x += 2) {
    TBytes pictureBytes, maskBytes;
    std::memcpy(&pictureBytes, row + x, sizeof pictureBytes);
    std::memcpy(&maskBytes, mask + x, sizeof maskBytes);
    const TLanes v = __builtin_convertvector(pictureBytes, TLanes);
    const TLanes m = __builtin_convertvector(maskBytes, TLanes);
    // Each pixel's green byte, for its four lanes.
    const TLanes c = __builtin_shufflevector(m, m, 1, 1, 1, 1, 5, 5, 5, 5);
    const TLanes mixed = MixToInverse(v, c) & kColour;
    const TBytes out = __builtin_convertvector((c != kZero) ? mixed : v, TBytes);
    std::memcpy(row + x, &out, sizeof out);
  }
  for (; x < n; ++x)
    if (const std::uint32_t c = (mask[x] >> 8) & 0xFF) row[x] = CGaugeInvert(row[x], c);
}
#else
void CGaugeInvertRow(std::uint32_t* row, const std::uint32_t* mask, std::int32_t n) {
  for (std::int32_t x = 0; x < n; ++x)
    if (const std::uint32_t c = (mask[x] >> 8) & 0xFF) row[x] = CGaugeInvert(row[x], c);
}
#endif
