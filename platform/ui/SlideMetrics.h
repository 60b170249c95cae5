#pragma once

// The arithmetic that a track bar and a scroll bar share: a range of values laid along the
// pixels a thumb travels, both ways, and the step toward a click. Pure functions, so that each
// rule is checked alone; 64-bit inside, so that no int32 value or coordinate overflows.

#include <cstdint>

// Values Lo .. Hi (Hi at least Lo) laid along Travel pixels (0 .. 2^31 - 1) from Start: Lo puts
// the thumb's leading edge at Start, Hi at Start + Travel, or the other way round when
// Reversed.
struct TSlide {
  std::int64_t Start = 0, Travel = 0;
  std::int32_t Lo = 0, Hi = 0;
  bool Reversed = false;
};

// Where the thumb's leading edge lies for a value (clamped to the range first): the travel
// divided in proportion, rounded to the nearest pixel with halves toward Hi's end. A range of
// one value puts it at Lo's end.
std::int32_t SlidePixel(const TSlide& slide, std::int32_t value);

// The value whose thumb position lies nearest a leading-edge pixel, halves toward Hi, clamped
// to the range: a pixel before the travel gives Lo, one after it Hi (the other way round when
// reversed). No travel gives Lo.
std::int32_t SlideValue(const TSlide& slide, std::int64_t pixel);

// One step from value toward the value under point, for a click beside a thumb of the given
// length whose leading edge is at SlidePixel(value): it moves by step, but not past the value
// whose thumb would be centred on the point, and not at all when the point lies on the thumb or
// the step is not positive.
std::int32_t SlideStep(const TSlide& slide, std::int32_t value, std::int32_t thumb,
                       std::int32_t point, std::int32_t step);
