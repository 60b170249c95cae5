#pragma once

#include <cstdint>
#include <span>

#include "StyleTools.h"

// The channel a track bar's thumb slides in: the two-pixel sunken frame round a clWindow
// groove.
void DrawTrackChannel(TCanvas& canvas, const TRect& r);

// Which way a thumb points: toward the tick marks on one side, or a plain block when the marks
// are on both sides (or on neither).
enum TThumbShape { tsBoth, tsPointDown, tsPointUp, tsPointLeft, tsPointRight };

// Draws a thumb filling r. A pointed thumb ends in a 45-degree point as wide as the thumb,
// centred on its axis, taking half the thumb's breadth of its length. Its edges are those of the
// two-pixel raised frame, the light ones facing up and left; pressed, its face is dithered with
// clBtnHighlight; disabled, it is a flat clBtnShadow outline round the face.
void DrawTrackThumb(TCanvas& canvas, const TRect& r, TThumbShape shape, TStyleState state);

// Tick marks in clBtnText across the band r: one a pixel wide at each horizontal position
// (a horizontal track bar's marks) or, with vertical, one a pixel high at each vertical
// position.
void DrawTickMarks(TCanvas& canvas, const TRect& r, std::span<const std::int32_t> positions,
                   bool vertical);

// The marks of a selection in the tick band r, at start and at end (pixels along the axis): at
// each a small right triangle in clBtnText whose straight side stands on that end's tick and
// whose tip points at the channel, growing a pixel wider each row away from it toward the other
// end, so that the pair brackets the selection as the marks bracket their values. With
// channelAfter the channel lies below (or, vertical, right of) the band, otherwise above (left
// of) it. The band's breadth across the axis is the triangles' height.
void DrawSelectionMarks(TCanvas& canvas, const TRect& r, std::int32_t start, std::int32_t end,
                        bool vertical, bool channelAfter);
