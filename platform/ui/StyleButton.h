#pragma once

#include <string_view>

#include "StyleTools.h"

// What a push button shows.
struct TButtonLook {
  bool Pressed = false;
  bool Default = false;  // the black outline of the default button, which the focused one wears too
  bool Focused = false;  // the dotted focus cue
  bool Enabled = true;
};

// Fills r with the button face in clBtnFace and draws its edge: a clWindowFrame outline when
// Default, then the two-pixel raised frame, or while pressed a flat clBtnShadow ring. Returns the
// rectangle the caption goes in, one pixel right and down while pressed.
TRect DrawButtonFace(TCanvas& canvas, const TRect& r, const TButtonLook& look);

// The whole button: its face, its caption centred in the canvas's font (embossed while
// disabled) and, when focused, the focus cue four pixels inside r.
void DrawButton(TCanvas& canvas, const TRect& r, std::string_view caption, const TButtonLook& look);
