#pragma once

#include "core/Types.h"
#include "graphics/Color.h"
#include "graphics/Surface.h"

class TForm;
class TGraphicControl;
class TWinControl;

// Paints windows of the window tree on their form's surface: erase background (message 20),
// then paint (message 15), then the windowless children, all clipped to the window's visible
// part with its child windows left untouched; a double-buffered window does the same in its
// off-screen bitmap and copies the result in one step.
class TWindowPainter {
 public:
  // Paints what is invalid in one window and, with present, presents it. Returns the area
  // painted, in form-surface coordinates.
  static TRect PaintWindow(TWinControl& window, bool present);
  // Paints every invalid window of a form, parents before children, and presents once.
  static void PaintTree(TForm& form);
  // Paints an opaque windowless control straight on its parent's surface and presents it.
  static void PaintGraphicControl(TGraphicControl& control);
  // Marks an area of a form's surface invalid in every window it touches (an expose).
  static void InvalidateFormArea(TForm& form, const TRect& area);
  // Fills the clip of a device context with a colour.
  static void FillDeviceClip(HDC dc, TColor color);
};
