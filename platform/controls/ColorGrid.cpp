/*
 * Implements a fixed grid of colour swatches read from a constant table, with at most one
 * selection in FSelected (-1 for none). SetSelected changes the selection quietly for code.
 * SelectByUser, reached from arrow keys, clicks and accessibility requests, also runs OnChange
 * when the selection changes. CellRect maps an index to its cell inside a 2-pixel border, and
 * painting, hit testing and accessible bounds all use it.
 */
#include "ColorGrid.h"

#include <algorithm>
#include <cstdio>

#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/StyleFrames.h"
#include "ui/StyleTools.h"

PUBLISH_CLASS(TColorGrid, TCustomControl)

namespace {

// Row by row, as 0xRRGGBB: light tints, full colours, dark shades, darker ones, the darkest,
// and the greys with white.
constexpr std::uint32_t kSwatches[TColorGrid::kCount] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF,
};

}  // namespace

TColorGrid::TColorGrid(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(true);
  SetColor(clBtnFace);
  FControlStyle = {csCaptureMouse, csOpaque};
  // Sized to the cells plus a 2-pixel border on each side: 8 * 22 + 4 = 180 wide and 6 * 18 + 4 =
  // 112 high.
  SetBounds(0, 0, kColumns * kCellWidth + 4, kRows * kCellHeight + 4);
}

TColor TColorGrid::Swatch(int index) {
  // An out-of-range index is clamped rather than rejected, so Swatch(-1) gives the first swatch;
  // RGB rebuilds the colour from the entry's three bytes.
  const std::uint32_t rgb = kSwatches[std::clamp(index, 0, kCount - 1)];
  return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

int TColorGrid::IndexOf(TColor color) {
  // Both sides go through ColorToRGB, so colours are compared by the RGB they resolve to, not by
  // their TColor value.
  const std::uint32_t rgb = ColorToRGB(color);
  for (int i = 0; i < kCount; ++i)
    if (ColorToRGB(Swatch(i)) == rgb) return i;
  return -1;
}

void TColorGrid::SetSelected(int index) {
  // Values below -1 become -1 and values past the end become the last swatch; only an actual
  // change repaints and notifies.
  index = std::clamp(index, -1, kCount - 1);
  if (index == FSelected) return;
  FSelected = index;
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
}

void TColorGrid::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::List;
  if (d.Name.empty()) d.Name = "Basic colours";
}

bool TColorGrid::AccessibleItem(int index, TAccessibleItem& item) const {
  if (index < 0 || index >= kCount) return false;
  char name[8];
  // Eight bytes hold the '#', six zero-padded hex digits and the terminator.
  std::snprintf(name, sizeof name, "#%06X", static_cast<unsigned>(kSwatches[index]));
  item.Role = TAccessibleRole::ListItem;
  item.Name = name;
  item.States =
      asSelectable | asVisible | StateIf(Showing(), asShowing) | StateIf(Enabled(), asEnabled);
  if (index == FSelected) item.States |= asSelected;
  const TRect cell = CellRect(index);
  const TPoint origin = ClientToScreen({cell.Left, cell.Top});
  item.ScreenBounds = Bounds(origin.X, origin.Y, cell.Width(), cell.Height());
  return true;
}

bool TColorGrid::SelectAccessibleChild(int index) {
  if (!Enabled() || index < 0 || index >= kCount) return false;
  SelectByUser(index);
  return true;
}

void TColorGrid::SelectByUser(int index) {
  // Clamped to a real swatch, so the user path never clears the selection; picking the current
  // swatch again fires no OnChange.
  index = std::clamp(index, 0, kCount - 1);
  if (index == FSelected) return;
  SetSelected(index);
  if (OnChange) OnChange(this);
}

TRect TColorGrid::CellRect(int index) const {
  // Example: index 13 is column 13 % 8 = 5, row 1, so x = 2 + 5 * 22 = 112 and y = 2 + 18 = 20.
  const std::int32_t x = 2 + (index % kColumns) * kCellWidth;
  const std::int32_t y = 2 + (index / kColumns) * kCellHeight;
  return {x, y, x + kCellWidth, y + kCellHeight};
}

void TColorGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
  const std::uint16_t k = key;
  if (k != vk::Left && k != vk::Right && k != vk::Up && k != vk::Down) return;
  key = 0;
  // The first arrow without a selection selects the first swatch.
  const int at = FSelected;
  if (at < 0) return SelectByUser(0);
  const int column = at % kColumns;
  int to = at;
  // Moves stop at the edges instead of wrapping; then to equals at and SelectByUser does nothing.
  // For example, Down from 42 would reach 50, past the 48 swatches.
  if (k == vk::Left && column > 0) to = at - 1;
  if (k == vk::Right && column < kColumns - 1) to = at + 1;
  if (k == vk::Up && at >= kColumns) to = at - kColumns;
  if (k == vk::Down && at + kColumns < kCount) to = at + kColumns;
  SelectByUser(to);
}

void TColorGrid::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft) return;
  // A click on the border outside every cell selects nothing.
  for (int i = 0; i < kCount; ++i)
    if (CellRect(i).Contains({x, y})) return SelectByUser(i);
}

void TColorGrid::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TColorGrid::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

void TColorGrid::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, ClientRect(), Color());
  for (int i = 0; i < kCount; ++i) {
    // Each swatch sits sunken in its cell, two pixels in.
    const TRect cell = CellRect(i);
    const TRect swatch = InsetRect(cell, 2);
    // DrawFrame draws the sunken edge and returns the area inside it, which gets the swatch
    // colour.
    FillSolid(canvas, DrawFrame(canvas, swatch, fkSunken), Swatch(i));
    if (i != FSelected) continue;
    DrawFrameRing(canvas, InsetRect(cell, 1), clWindowFrame, clWindowFrame);
    // The focus cue shows only while the grid has the focus, which is why DoEnter and DoExit
    // repaint.
    if (Focused()) DrawFocusRect(canvas, cell);
  }
}
