#pragma once

#include <memory>

class TBitmap;
class TControl;

// A copy of the pixels a control shows: its rectangle of its form's presented window (what the
// headless backend last presented, or the window surface on another backend), clipped to the
// window. An empty bitmap when the control is not showing.
std::unique_ptr<TBitmap> CaptureControl(const TControl& control);
