#pragma once

// A track bar's value-to-pixel arithmetic along its axis, as pure functions.

#include <cstdint>

// A track bar along one axis: its values Min .. Max (a Max below Min counts as Min, a range of
// one value), and the Length pixels from Start that a thumb Thumb pixels long slides within.
// Reversed puts Max at the start, as a vertical bar with its minimum at the bottom has it. A
// channel shorter than the thumb leaves it no travel: it stays at Start, and every point
// gives Min.
struct TTrackMetrics {
  std::int32_t Min = 0, Max = 10;
  std::int32_t Start = 0, Length = 0, Thumb = 0;
  bool Reversed = false;
};

// The pixel of the thumb's leading edge for a value, clamped to the range.
std::int32_t TrackThumbPosition(const TTrackMetrics& m, std::int32_t value);

// The pixel a tick mark for a value stands at: the middle of the thumb at that value.
std::int32_t TrackTickPosition(const TTrackMetrics& m, std::int32_t value);

// The value whose thumb centre lies nearest a point on the axis, clamped to the range.
std::int32_t TrackValueFromPoint(const TTrackMetrics& m, std::int32_t point);

// The value after one page step toward a click at point: by page, stopping at the value under
// the point; unchanged for a click on the thumb.
std::int32_t TrackPageStep(const TTrackMetrics& m, std::int32_t value, std::int32_t point,
                           std::int32_t page);
