#include "Surface.h"

#include <algorithm>
#include <cstring>

bool BitBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, HDC src,
            std::int32_t sx, std::int32_t sy, std::uint32_t rop) {
  if (!dst || !src || rop != SRCCOPY) return false;
  if (w <= 0 || h <= 0) return true;

  // Everything in 64 bits: logical coordinates plus an origin can leave the 32-bit range.
  const std::int64_t dx = std::int64_t{x} + dst->Origin.X;
  const std::int64_t dy = std::int64_t{y} + dst->Origin.Y;
  const std::int64_t offX = std::int64_t{sx} + src->Origin.X - dx;  // source minus destination
  const std::int64_t offY = std::int64_t{sy} + src->Origin.Y - dy;

  // The destination block, cut to the destination clip and to where the source surface lies
  // when seen from the destination.
  const std::int64_t left = std::max({dx, std::int64_t{dst->Clip.Left}, -offX});
  const std::int64_t top = std::max({dy, std::int64_t{dst->Clip.Top}, -offY});
  const std::int64_t right =
      std::min({dx + w, std::int64_t{dst->Clip.Right}, src->Surface.Width - offX});
  const std::int64_t bottom =
      std::min({dy + h, std::int64_t{dst->Clip.Bottom}, src->Surface.Height - offY});
  if (left >= right || top >= bottom) return true;
  ++dst->Writes;

  const auto cols = static_cast<std::size_t>(right - left);
  const auto rows = static_cast<std::int32_t>(bottom - top);
  const auto dl = static_cast<std::int32_t>(left);
  const auto dt = static_cast<std::int32_t>(top);
  const auto sl = static_cast<std::int32_t>(left + offX);
  const auto st = static_cast<std::int32_t>(top + offY);

  // Whole rows of two surfaces laid out alike are one block in memory: one call moves them all,
  // overlapping or not.
  if (cols == static_cast<std::size_t>(dst->Surface.Stride) &&
      dst->Surface.Stride == src->Surface.Stride) {
    std::memmove(dst->Surface.Row(dt), src->Surface.Row(st), cols * rows * sizeof(std::uint32_t));
    return true;
  }

  // Two contexts may view the same pixels (a bitmap's canvas and itself, or two windows of one
  // top-level surface): when the target lies after the source, rows go bottom to top so that
  // no source row is overwritten before it is read. memmove covers overlap within a row.
  const std::uint32_t* firstSrc = src->Surface.Row(st) + sl;
  std::uint32_t* firstDst = dst->Surface.Row(dt) + dl;
  const bool backwards =
      reinterpret_cast<std::uintptr_t>(firstDst) > reinterpret_cast<std::uintptr_t>(firstSrc);
  for (std::int32_t i = 0; i < rows; ++i) {
    const std::int32_t row = backwards ? rows - 1 - i : i;
    std::memmove(dst->Surface.Row(dt + row) + dl, src->Surface.Row(st + row) + sl,
                 cols * sizeof(std::uint32_t));
  }
  return true;
}
