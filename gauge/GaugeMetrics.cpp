#include "GaugeMetrics.h"

#include <algorithm>
#include <charconv>

namespace uUserColorGauge {

std::int64_t GaugePercent(std::int32_t progress, std::int32_t minimum, std::int32_t maximum) {
  const std::int64_t range = std::int64_t{maximum} - minimum;
  return 100 * (std::int64_t{progress} - minimum) / range;
}

std::int32_t FillExtent(std::int32_t inner, std::int64_t percent) {
  if (inner <= 0) return 0;
  // Clamping the percentage first gives the clamped extent of the formula and keeps the product
  // within 64 bits: a far-out progress makes the percentage reach some 4.3e11.
  const std::int64_t p = std::clamp<std::int64_t>(percent, 0, 100);
  return static_cast<std::int32_t>(std::int64_t{inner} * p / 100);
}

TPoint TextPosition(const TRect& r, TSize text) {
  const std::int64_t x = (std::int64_t{r.Right} - r.Left + 2 - text.cx) / 2;
  const std::int64_t y = (std::int64_t{r.Bottom} - r.Top + 2 - text.cy) / 2;
  return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

TPercentText::TPercentText(std::int64_t percent) {
  char* end = std::to_chars(FText, FText + sizeof FText - 1, percent).ptr;
  *end++ = '%';
  FLength = static_cast<std::size_t>(end - FText);
}

}  // namespace uUserColorGauge
