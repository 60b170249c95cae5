#pragma once

#include "StyleTools.h"

// What a check box's box shows.
enum TCheckMark { cmUnchecked, cmChecked, cmGrayed };

// The box of a check box, kCheckBoxSize square with its top-left corner at `at`: the two-pixel
// sunken frame of an edit box round a clWindow square (clBtnFace while pressed or disabled, and
// dithered clBtnFace over clBtnHighlight while grayed), and the check mark, seven pixels wide
// and three high on every column, in clWindowText (clBtnShadow while grayed or disabled).
inline constexpr std::int32_t kCheckBoxSize = 13;
void DrawCheckBox(TCanvas& canvas, TPoint at, TCheckMark mark, TStyleState state);
