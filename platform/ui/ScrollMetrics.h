#pragma once

// A scroll bar's value-to-pixel arithmetic along its axis, as pure functions.

#include <cstdint>

// A scroll bar along one axis: its range Min .. Max (a Max below Min counts as Min), the page
// it shows (0 for none), and its track: the Length pixels from Start between the arrow buttons.
// Breadth is the bar's thickness, the length of a thumb when there is no page; MinThumb the
// shortest thumb that a large range still gets.
struct TScrollMetrics {
  std::int32_t Min = 0, Max = 100, Page = 0;
  std::int32_t Start = 0, Length = 0;
  std::int32_t Breadth = 16, MinThumb = 8;
};

// The highest position the bar scrolls to: Max - Page + 1, so that the last page ends at Max,
// but never below Min.
std::int32_t ScrollMaxPosition(const TScrollMetrics& m);

// The thumb's length: the track's share that the page is of the range's Max - Min + 1 values,
// rounded down, at least MinThumb and at most the track; Breadth (at most the track) when
// there is no page. A track shorter than MinThumb has room for no thumb: 0.
std::int32_t ScrollThumbSize(const TScrollMetrics& m);

// The pixel of the thumb's leading edge for a position, clamped to Min .. ScrollMaxPosition.
std::int32_t ScrollThumbPosition(const TScrollMetrics& m, std::int32_t position);

// The position whose thumb lies nearest a leading-edge pixel, as a drag places it (the pointer
// less where it grabbed the thumb), clamped to Min .. ScrollMaxPosition.
std::int32_t ScrollPositionAtThumb(const TScrollMetrics& m, std::int32_t thumbPixel);

// The position after one page step toward a click on the track at point: by step (the page,
// or 1 with no page, when step is 0 or below), stopping where the thumb would be centred on the
// point; unchanged for a click on the thumb. A bar with no thumb does not page.
std::int32_t ScrollPageStep(const TScrollMetrics& m, std::int32_t position, std::int32_t point,
                            std::int32_t step);
