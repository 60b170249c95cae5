/*
 * Maps a track bar's values to pixels by turning TTrackMetrics into a TSlide and passing it to the
 * slide functions; the thumb's leading edge travels over Length minus the thumb's length.
 */
#include "TrackMetrics.h"

#include <algorithm>

#include "SlideMetrics.h"
#include "core/Types.h"

namespace {

std::int32_t ThumbLength(const TTrackMetrics& m) { return std::max(m.Thumb, 0); }

TSlide SlideOf(const TTrackMetrics& m) {
  TSlide s;
  s.Start = m.Start;
  // Taken in 64 bits; Length 100 with Thumb 10 gives 90 pixels of travel, and a negative Length
  // counts as 0.
  s.Travel = std::int64_t{std::max(m.Length, 0)} - ThumbLength(m);
  s.Lo = m.Min;
  s.Hi = std::max(m.Min, m.Max);
  s.Reversed = m.Reversed;
  return s;
}

}  // namespace

std::int32_t TrackThumbPosition(const TTrackMetrics& m, std::int32_t value) {
  return SlidePixel(SlideOf(m), value);
}

std::int32_t TrackTickPosition(const TTrackMetrics& m, std::int32_t value) {
  // The tick sits half a thumb past the leading edge: a thumb at 40 that is 10 long puts its tick
  // at 45.
  return ClampToInt32(std::int64_t{TrackThumbPosition(m, value)} + ThumbLength(m) / 2);
}

std::int32_t TrackValueFromPoint(const TTrackMetrics& m, std::int32_t point) {
  // Subtracting half the thumb makes the point name the thumb's centre: with a thumb 10 long,
  // point 55 is looked up as leading edge 50.
  return SlideValue(SlideOf(m), std::int64_t{point} - ThumbLength(m) / 2);
}

std::int32_t TrackPageStep(const TTrackMetrics& m, std::int32_t value, std::int32_t point,
                           std::int32_t page) {
  return SlideStep(SlideOf(m), value, ThumbLength(m), point, page);
}
