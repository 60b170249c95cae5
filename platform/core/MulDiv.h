#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>

// a * b / c rounded half away from zero, without intermediate overflow, as the platform's
// MulDiv: -1 when c is zero or the result does not fit. Scaling of fonts and control bounds
// uses it, so both round alike.
inline std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t q = product / c;
  const std::int64_t r = product % c;
  if (2 * std::llabs(r) >= std::llabs(c)) q += ((product < 0) != (c < 0)) ? -1 : 1;
  if (q < std::numeric_limits<std::int32_t>::min() || q > std::numeric_limits<std::int32_t>::max())
    return -1;
  return static_cast<std::int32_t>(q);
}
