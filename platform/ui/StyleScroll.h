#pragma once

#include "StyleTools.h"

// The way a scroll bar's arrow button points.
enum TArrowDirection { adUp, adDown, adLeft, adRight };

// An arrow button filling r: the face and two-pixel raised frame of a button round a solid
// triangle in clBtnText, a quarter of the button's shorter side high and centred. Pressed, the
// frame goes flat (a clBtnShadow ring) and the arrow moves one pixel right and down; disabled,
// the arrow is embossed as a disabled caption is.
void DrawScrollArrow(TCanvas& canvas, const TRect& r, TArrowDirection direction, TStyleState state);

// The track between the arrows in clScrollBar; the part being paged through while the mouse
// holds it (pressed) is dithered with cl3DDkShadow. A disabled track looks like a normal one.
void DrawScrollTrack(TCanvas& canvas, const TRect& r, TStyleState state);

// The thumb: a button face with no caption. It has one look; a disabled scroll bar shows none.
void DrawScrollThumb(TCanvas& canvas, const TRect& r);
