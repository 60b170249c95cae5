/*
 * Every look setter goes through SetLook, which stores the value and repaints only when it
 * changes. Paint fills the client area, draws the outer bevel, steps in by the border, draws the
 * inner bevel and places the caption in what is left. InnerRect works out that remainder by adding
 * up the widths instead of drawing.
 */
#include "Panel.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "ui/InheritedProps.h"
#include "ui/StyleCaption.h"
#include "ui/StyleFrames.h"

PUBLISH_CLASS(TPanel, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipCaption, ipColor, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::Alignment, &Self::SetAlignment>("Alignment", kDefaultAlignment),
                         Prop<&Self::BevelInner, &Self::SetBevelInner>("BevelInner", kDefaultBevelInner),
                         Prop<&Self::BevelOuter, &Self::SetBevelOuter>("BevelOuter", kDefaultBevelOuter),
                         Prop<&Self::BevelWidth, &Self::SetBevelWidth>("BevelWidth", kDefaultBevelWidth),
                         Prop<&Self::BorderWidth, &Self::SetBorderWidth>("BorderWidth",
                                                                         kDefaultBorderWidth),
                         EventProp<&Self::OnClick>("OnClick")))

namespace {

// Each ring of one bevel, from the outside in, and what is left inside it.
TRect DrawBevel(TCanvas& canvas, TRect r, TBevelCut cut, std::int32_t width, TColor face) {
  // bvNone draws nothing and keeps the rectangle; bvSpace uses the face colour for both sides of
  // its rings.
  if (cut == bvNone) return r;
  const TColor light = cut == bvLowered ? clBtnShadow : cut == bvRaised ? clBtnHighlight : face;
  const TColor dark = cut == bvLowered ? clBtnHighlight : cut == bvRaised ? clBtnShadow : face;
  // Drawing stops once the rectangle is empty, so a wide bevel on a small panel draws only the
  // rings that fit.
  for (std::int32_t i = 0; i < width && !r.IsEmpty(); ++i) {
    DrawFrameRing(canvas, r, light, dark);
    r = InsetRect(r, 1);
  }
  return r;
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetColor(kDefaultColor);
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  SetBounds(0, 0, 185, 41);
}

template <class T>
void TPanel::SetLook(T& field, T v) {
  if (field == v) return;
  field = v;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v) { SetLook(FBevelOuter, v); }
void TPanel::SetBevelInner(TBevelCut v) { SetLook(FBevelInner, v); }
// The value is clamped before the comparison, so setting 0 while the width is 1 does nothing.
void TPanel::SetBevelWidth(std::int32_t v) { SetLook(FBevelWidth, std::clamp(v, 1, 1000)); }
void TPanel::SetBorderWidth(std::int32_t v) { SetLook(FBorderWidth, std::clamp(v, 0, 1000)); }
void TPanel::SetAlignment(TAlignment v) { SetLook(FAlignment, v); }

TRect TPanel::InnerRect() const {
  std::int32_t inset = FBorderWidth;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  return InsetRect(ClientRect(), inset);
}

void TPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, ClientRect(), Color());
  TRect r = DrawBevel(canvas, ClientRect(), FBevelOuter, FBevelWidth, Color());
  r = DrawBevel(canvas, InsetRect(r, FBorderWidth), FBevelInner, FBevelWidth, Color());
  // Nothing is drawn for an empty caption or when the bevels leave no room.
  if (Caption().empty() || r.IsEmpty()) return;
  canvas.SetFont(Font());
  const TSize extent = CaptionExtent(canvas, Caption());
  // Centred by default: in a rectangle 100 wide, a caption 40 wide starts 30 pixels in.
  std::int32_t x = r.Left + (r.Width() - extent.cx) / 2;
  if (FAlignment == taLeftJustify) x = r.Left;
  if (FAlignment == taRightJustify) x = r.Right - extent.cx;
  DrawCaption(canvas, {x, r.Top + (r.Height() - extent.cy) / 2}, r, Caption(), Enabled());
}
