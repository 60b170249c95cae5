#include "StyleMenu.h"

#include <algorithm>
#include <string>

#include "StyleCaption.h"
#include "StyleFrames.h"
#include "graphics/Canvas.h"

std::int32_t MenuBarItemWidth(TCanvas& canvas, std::string_view caption) {
  return CaptionExtent(canvas, caption).cx + 2 * kMenuBarPadding;
}

void DrawMenuBarItem(TCanvas& canvas, const TRect& r, std::string_view caption,
                     TMenuBarItemLook look, bool enabled) {
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, clMenu);
  if (look == mbHot) DrawFrame(canvas, r, fkRaised);
  if (look == mbOpen) DrawFrame(canvas, r, fkSunken);
  // A pressed item's caption moves with its frame, one pixel right and down.
  const std::int32_t shift = look == mbOpen ? 1 : 0;
  const TSize extent = CaptionExtent(canvas, caption);
  const TPoint at{r.Left + kMenuBarPadding + shift, r.Top + (r.Height() - extent.cy) / 2 + shift};
  canvas.Font()->SetColor(clMenuText);
  DrawCaption(canvas, at, r, caption, enabled);
}

TRect DrawMenuBox(TCanvas& canvas, const TRect& r) {
  TStyleToolSaver saver(canvas);
  const TRect inside = DrawFrame(canvas, r, fkRaisedOuter);
  FillSolid(canvas, inside, clMenu);
  return InsetRect(inside, kMenuBoxFrame - 2);
}

std::int32_t MenuRowWidth(std::int32_t captionWidth, std::int32_t shortCutWidth) {
  return kMenuGutter + captionWidth + (shortCutWidth > 0 ? kMenuShortCutGap + shortCutWidth : 0) +
         kMenuGutter;
}

namespace {

// The check mark: seven columns three pixels high, down for three and up for four.
void DrawMenuCheck(TCanvas& canvas, TPoint at, TColor color) {
  static constexpr std::int32_t kTop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (std::int32_t i = 0; i < 7; ++i)
    FillSolid(canvas, Bounds(at.X + i, at.Y + kTop[i], 1, 3), color);
}

// The sub-menu arrow: a triangle pointing right, seven pixels high and four wide.
void DrawMenuArrow(TCanvas& canvas, TPoint at, TColor color) {
  for (std::int32_t i = 0; i < 4; ++i)
    FillSolid(canvas, Bounds(at.X + i, at.Y + i, 1, 7 - 2 * i), color);
}

}  // namespace

void DrawMenuRow(TCanvas& canvas, const TRect& r, const TMenuRowLook& row) {
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, row.Selected ? clHighlight : clMenu);
  const TColor ink = row.Selected ? (row.Enabled ? clHighlightText : clGrayText) : clMenuText;
  const std::int32_t middle = r.Top + r.Height() / 2;
  if (row.Checked) DrawMenuCheck(canvas, {r.Left + 6, middle - 3}, row.Enabled ? ink : clGrayText);
  if (row.SubMenu) DrawMenuArrow(canvas, {r.Right - 12, middle - 3}, row.Enabled ? ink : clGrayText);
  const TSize extent = CaptionExtent(canvas, row.Caption);
  const std::int32_t y = r.Top + (r.Height() - extent.cy) / 2;
  canvas.Font()->SetColor(ink);
  // A selected disabled row has no room for the emboss on the highlight: it is only grey.
  const bool emboss = !row.Enabled && !row.Selected;
  DrawCaption(canvas, {r.Left + kMenuGutter, y}, r, row.Caption, !emboss);
  if (!row.ShortCut.empty()) {
    // The shortcut is plain text: an ampersand in it is no access key.
    std::string plain;
    for (char c : row.ShortCut) {
      plain += c;
      if (c == '&') plain += '&';
    }
    const std::int32_t w = CaptionExtent(canvas, plain).cx;
    DrawCaption(canvas, {r.Right - kMenuGutter - w, y}, r, plain, !emboss);
  }
}

void DrawMenuSeparator(TCanvas& canvas, const TRect& r) {
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, r, clMenu);
  const std::int32_t y = r.Top + r.Height() / 2 - 1;
  FillSolid(canvas, {r.Left + 1, y, r.Right - 1, y + 1}, clBtnShadow);
  FillSolid(canvas, {r.Left + 1, y + 1, r.Right - 1, y + 2}, clBtnHighlight);
}
