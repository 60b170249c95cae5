#pragma once

// The value-to-pixel arithmetic of one gauge paint, as pure functions so that each rule can be
// checked alone.

#include <cstdint>
#include <string_view>

#include "core/Types.h"

namespace uUserColorGauge {

// 100 * (progress - minimum) / (maximum - minimum), exact in 64 bits and truncated toward zero.
// The range is at least 1 and at most 4294967294, which needs 64 bits; a progress left outside
// the range by a narrowed minimum or maximum gives a percentage below 0 or above 100.
std::int64_t GaugePercent(std::int32_t progress, std::int32_t minimum, std::int32_t maximum);

// The filled part of an inner extent: inner * percent / 100 truncated toward zero, kept within
// 0 .. inner so that the copies of a paint stay inside the bitmaps and the control when the
// percentage lies outside 0 .. 100. An inner extent of zero or below has nothing to fill.
std::int32_t FillExtent(std::int32_t inner, std::int64_t percent);

// Where a text of the given extent goes inside r: one pixel right of and below the exact centre
// whenever the difference is even, with truncation toward zero, so a text wider than r starts
// left of it by half the excess.
TPoint TextPosition(const TRect& r, TSize text);

// The decimal form of a percentage with a "%" sign, written into a buffer of the caller's, so
// that a paint formats its text without allocating.
class TPercentText {
 public:
  explicit TPercentText(std::int64_t percent);
  std::string_view View() const { return {FText, FLength}; }

 private:
  // The longest text is "-9223372036854775808%": 21 characters.
  char FText[24];
  std::size_t FLength;
};

}  // namespace uUserColorGauge
