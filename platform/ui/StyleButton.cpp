/*
 * Draws a push button: a face whose edge follows the look, then its caption and focus cue, with
 * the canvas tools restored afterwards.
 */
#include "StyleButton.h"

#include "StyleCaption.h"
#include "StyleFrames.h"

TRect DrawButtonFace(TCanvas& canvas, const TRect& r, const TButtonLook& look) {
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, clBtnFace);
  TRect face = r;
  if (look.Default) {
    DrawFrameRing(canvas, face, clWindowFrame, clWindowFrame);
    // The default outline takes the outer pixel, so the frame or pressed ring goes one inside it.
    face = InsetRect(face, 1);
  }
  if (look.Pressed) {
    DrawFrameRing(canvas, face, clBtnShadow, clBtnShadow);
    // Two pixels in clear the ring, and the shift sinks the caption with the press.
    return InsetRect(face, 2).Offset(1, 1);
  }
  return DrawFrame(canvas, face, fkRaisedOuter);
}

void DrawButton(TCanvas& canvas, const TRect& r, std::string_view caption,
                const TButtonLook& look) {
  const TRect content = DrawButtonFace(canvas, r, look);
  DrawCaptionCentered(canvas, content, caption, look.Enabled);
  // The cue is placed from r, not the face, so it stays put while pressed.
  if (look.Focused) DrawFocusRect(canvas, InsetRect(r, 4));
}
