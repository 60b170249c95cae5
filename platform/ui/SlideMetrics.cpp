/*
 * Maps values to thumb pixels and back in proportion, rounding to the nearest, and builds the step
 * toward a click from both mappings. The sums run in 64 bits, and results return through
 * ClampToInt32.
 */
#include "SlideMetrics.h"

#include <algorithm>
#include <limits>

#include "core/Types.h"

namespace {

// offset * to / from rounded to the nearest, halves up, for 0 <= offset <= from. Value spans
// are below 2^32 and travels at most 2^31 - 1, so the product stays below 2^63.
std::int64_t Scale(std::int64_t offset, std::int64_t from, std::int64_t to) {
  if (from <= 0) return 0;
  // Adding half of from before dividing rounds to the nearest. Example: offset 1, from 2, to 5
  // gives (5 + 1) / 2 = 3 for 2.5. A from of 0, meaning a one-value range or no travel, gives 0.
  return (offset * to + from / 2) / from;
}

std::int64_t Span(const TSlide& s) { return std::max<std::int64_t>(0, std::int64_t{s.Hi} - s.Lo); }
std::int64_t Travel(const TSlide& s) {
  // A negative travel counts as none.
  return std::clamp<std::int64_t>(s.Travel, 0, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::int32_t SlidePixel(const TSlide& slide, std::int32_t value) {
  const std::int64_t span = Span(slide), travel = Travel(slide);
  const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{value} - slide.Lo, 0, span);
  const std::int64_t along = Scale(offset, span, travel);
  // Reversed mirrors the distance, so Lo lands at Start + travel.
  return ClampToInt32(slide.Start + (slide.Reversed ? travel - along : along));
}

std::int32_t SlideValue(const TSlide& slide, std::int64_t pixel) {
  const std::int64_t span = Span(slide), travel = Travel(slide);
  // With no travel every pixel maps to Lo, reversed or not.
  if (travel == 0) return slide.Lo;
  std::int64_t along = std::clamp<std::int64_t>(pixel - slide.Start, 0, travel);
  if (slide.Reversed) along = travel - along;
  // Example: travel 5 over Lo 0 .. Hi 2, pixel Start + 3 gives (3 * 2 + 2) / 5 = 1.
  return ClampToInt32(slide.Lo + Scale(along, travel, span));
}

std::int32_t SlideStep(const TSlide& slide, std::int32_t value, std::int32_t thumb,
                       std::int32_t point, std::int32_t step) {
  const std::int64_t lead = SlidePixel(slide, value);
  const std::int64_t length = std::max(thumb, 0);
  const std::int32_t current =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(value, slide.Lo, Span(slide) + slide.Lo));
  // current is value clamped into the range. A point from lead up to lead + length is on the thumb
  // and stops the step.
  if (step <= 0 || (point >= lead && point < lead + length)) return current;
  // target is the value whose thumb would be centred on point. Example: current 0 with step 10
  // gives 10 for a target of 25 and 4 for a target of 4, and the same holds backwards.
  const std::int32_t target = SlideValue(slide, std::int64_t{point} - length / 2);
  if (target > current)
    return ClampToInt32(std::min<std::int64_t>(std::int64_t{current} + step, target));
  return ClampToInt32(std::max<std::int64_t>(std::int64_t{current} - step, target));
}
