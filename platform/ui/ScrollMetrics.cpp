/*
 * Derives a scroll bar's highest position and thumb length from TScrollMetrics. It hands
 * position-to-pixel mapping and page steps to the slide arithmetic through a TSlide whose travel
 * is the track less the thumb.
 */
#include "ScrollMetrics.h"

#include <algorithm>

#include "SlideMetrics.h"

namespace {

TSlide SlideOf(const TScrollMetrics& m) {
  TSlide s;
  s.Start = m.Start;
  // The leading edge runs from Start to Start + Length - thumb, so the whole thumb stays on the
  // track.
  s.Travel = std::int64_t{std::max(m.Length, 0)} - ScrollThumbSize(m);
  s.Lo = m.Min;
  s.Hi = ScrollMaxPosition(m);
  return s;
}

}  // namespace

std::int32_t ScrollMaxPosition(const TScrollMetrics& m) {
  // Example: Min 0, Max 99, Page 10 gives 99 - 9 = 90, and Page 0 gives Max.
  const std::int64_t last =
      std::int64_t{m.Max} - std::max<std::int64_t>(m.Page - std::int64_t{1}, 0);
  return static_cast<std::int32_t>(std::max<std::int64_t>(last, m.Min));
}

std::int32_t ScrollThumbSize(const TScrollMetrics& m) {
  const std::int64_t track = std::max(m.Length, 0);
  const std::int64_t shortest = std::max(m.MinThumb, 0);
  if (track == 0 || track < shortest) return 0;
  if (m.Page <= 0) return static_cast<std::int32_t>(std::clamp<std::int64_t>(m.Breadth, 0, track));
  const std::int64_t values = std::max<std::int64_t>(std::int64_t{m.Max} - m.Min, 0) + 1;
  // The track is below 2^31 and the page too, so their product fits.
  const std::int64_t share = track * std::min<std::int64_t>(m.Page, values) / values;
  return static_cast<std::int32_t>(std::clamp(share, shortest, track));
}

std::int32_t ScrollThumbPosition(const TScrollMetrics& m, std::int32_t position) {
  return SlidePixel(SlideOf(m), position);
}

std::int32_t ScrollPositionAtThumb(const TScrollMetrics& m, std::int32_t thumbPixel) {
  return SlideValue(SlideOf(m), thumbPixel);
}

std::int32_t ScrollPageStep(const TScrollMetrics& m, std::int32_t position, std::int32_t point,
                            std::int32_t step) {
  const std::int32_t thumb = ScrollThumbSize(m);
  // Without a thumb there is nothing to page toward, so the position is only clamped.
  if (thumb == 0) return std::clamp(position, m.Min, ScrollMaxPosition(m));
  const std::int32_t by = step > 0 ? step : std::max(m.Page, 1);
  return SlideStep(SlideOf(m), position, thumb, point, by);
}
