#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A coordinate past the int32 range stops at its edge, so that an edge plus an extent or an
// offset never overflows.
constexpr std::int32_t ClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Geometry in pixels. Right and Bottom are exclusive, so (0, 0, w, h) covers w x h pixels.
// Offsets take 64-bit steps, so that moving back by a stored coordinate (-X) cannot overflow.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  constexpr TPoint Offset(std::int64_t dx, std::int64_t dy) const {
    return {ClampToInt32(X + dx), ClampToInt32(Y + dy)};
  }
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  // Saturated: a rectangle from one end of the int32 range to the other is as wide as it gets.
  constexpr std::int32_t Width() const { return ClampToInt32(std::int64_t{Right} - Left); }
  constexpr std::int32_t Height() const { return ClampToInt32(std::int64_t{Bottom} - Top); }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  constexpr TRect Offset(std::int64_t dx, std::int64_t dy) const {
    return {ClampToInt32(Left + dx), ClampToInt32(Top + dy), ClampToInt32(Right + dx),
            ClampToInt32(Bottom + dy)};
  }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(std::int32_t x, std::int32_t y) { return {x, y}; }
constexpr TRect Rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  return {l, t, r, b};
}
constexpr TRect Bounds(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  return {l, t, ClampToInt32(std::int64_t{l} + w), ClampToInt32(std::int64_t{t} + h)};
}

// The common part of two rectangles; empty rectangles come back normalised to (0, 0, 0, 0).
constexpr TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

// The smallest rectangle holding both; an empty side does not count.
constexpr TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}
