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
