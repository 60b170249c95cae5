#pragma once

#include <cstdint>
#include <string_view>

#include "StyleTools.h"

// The classic menu's pieces: the bar's items, the raised box a menu opens in, its rows and its
// separators. Captions mark their access key with an ampersand (see StyleCaption.h).

// The bar's height, and the rows' and separators' heights in a menu box.
inline constexpr std::int32_t kMenuBarHeight = 19;
inline constexpr std::int32_t kMenuRowHeight = 18;
inline constexpr std::int32_t kMenuSeparatorHeight = 8;
// The box's frame: the two-pixel raised frame of a button and one pixel of clMenu inside it.
inline constexpr std::int32_t kMenuBoxFrame = 3;
// The room left of a row's caption (for the check mark) and right of its shortcut (for the
// arrow of a sub-menu), and the gap between caption and shortcut.
inline constexpr std::int32_t kMenuGutter = 18;
inline constexpr std::int32_t kMenuShortCutGap = 16;
// The room either side of a caption on the bar.
inline constexpr std::int32_t kMenuBarPadding = 6;

// How a bar item shows: flat, raised while the keyboard is on the bar, sunken while its menu
// is open.
enum TMenuBarItemLook { mbNormal, mbHot, mbOpen };

// The width a bar item takes for its caption in the canvas's font.
std::int32_t MenuBarItemWidth(TCanvas& canvas, std::string_view caption);
// A bar item in r: its caption in clMenuText (embossed while disabled) on clMenu, with a
// one-pixel raised or sunken frame as look says.
void DrawMenuBarItem(TCanvas& canvas, const TRect& r, std::string_view caption,
                     TMenuBarItemLook look, bool enabled);

// The box of an open menu: clMenu inside the frame. Returns the rows' area.
TRect DrawMenuBox(TCanvas& canvas, const TRect& r);

// What a row of a menu box shows.
struct TMenuRowLook {
  std::string_view Caption;
  std::string_view ShortCut;  // plain text, right-aligned
  bool Checked = false;
  bool Enabled = true;
  bool Selected = false;  // the row the keyboard or pointer is on: clHighlight
  bool SubMenu = false;   // an arrow at the right
};
// The width a row needs for its caption and shortcut column widths.
std::int32_t MenuRowWidth(std::int32_t captionWidth, std::int32_t shortCutWidth);
// A row in r: the check mark in the gutter, the caption after it, the shortcut right-aligned
// before the right gutter, and the sub-menu arrow in it; selected rows show in clHighlight with
// clHighlightText, disabled ones in clGrayText (embossed when not selected).
void DrawMenuRow(TCanvas& canvas, const TRect& r, const TMenuRowLook& row);
// A separator in r: a sunken line across the middle.
void DrawMenuSeparator(TCanvas& canvas, const TRect& r);
