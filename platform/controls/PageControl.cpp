/*
 * Keeps its tab sheets in FPages in the order they join, with at most one of them, FActive, shown;
 * the sheets add and remove themselves through InsertPage and RemovePage. The tabs' edges are
 * measured lazily into FTabEdges and cleared by TabsChanged; TabRect, TabAtPos and Paint all read
 * them. Clicks, keys, access keys and accessibility requests go through SelectByUser, the only
 * path that runs OnChange, while SetActivePage changes the page silently.
 */
#include "PageControl.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/Exceptions.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/InheritedProps.h"
#include "ui/StyleCaption.h"
#include "ui/StyleFrames.h"
#include "ui/StyleTab.h"

PUBLISH_CLASS(TPageControl, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipEnabled, ipFont, ipParentFont, ipTabOrder,
                                        ipTabStop, ipVisible>(),
                         Prop<&Self::ActivePage, &Self::SetActivePage>("ActivePage"),
                         EventProp<&Self::OnChange>("OnChange")))

namespace {

// The frame round the pages, and the gap inside it.
constexpr std::int32_t kFrame = 2;
constexpr std::int32_t kPageInset = 2;

}  // namespace

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(kDefaultColor);
  FControlStyle = {csAcceptsControls, csCaptureMouse, csDoubleClicks, csOpaque};
  // The tabs are measured on this canvas, so it must hold the control's font before any caption is
  // measured; FontChanged keeps it in step.
  Canvas()->SetFont(Font());
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() = default;

int TPageControl::IndexOfPage(const TTabSheet* page) const {
  const auto it = std::find(FPages.begin(), FPages.end(), page);
  return it == FPages.end() ? -1 : static_cast<int>(it - FPages.begin());
}

// A sheet calls this once its parent is this control; the first page added becomes the active one,
// and later ones stay hidden.
void TPageControl::InsertPage(TTabSheet& page) {
  FPages.push_back(&page);
  TabsChanged();
  page.SetBoundsRect(PageRect());
  if (!FActive) SetActivePage(&page);
  Invalidate();
}

void TPageControl::RemovePage(TTabSheet& page) {
  const int index = IndexOfPage(&page);
  if (index < 0) return;
  FPages.erase(FPages.begin() + index);
  TabsChanged();
  // The page now at the removed index takes over, or the new last one: with A, B, C and B active,
  // removing B shows C, and removing an active C shows B. FActive is cleared first so that
  // SetActivePage does not hide the page just taken out.
  if (FActive == &page) {
    FActive = nullptr;
    if (!FPages.empty())
      SetActivePage(FPages[static_cast<std::size_t>(std::min(index, PageCount() - 1))]);
  }
  Invalidate();
}

// A nullptr page is allowed and hides the current one; no OnChange runs here.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && IndexOfPage(page) < 0)
    throw EInvalidOperation("The page is not one of this page control's");
  if (page == FActive) return;
  TTabSheet* old = FActive;
  FActive = page;
  if (page) page->SetVisible(true);
  if (old) old->SetVisible(false);
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < -1 || index >= PageCount())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
  SetActivePage(index < 0 ? nullptr : Pages(index));
}

void TPageControl::SelectByUser(int index) {
  // Indices out of range and the page already shown do nothing, so OnChange runs only for a real
  // change.
  if (index < 0 || index >= PageCount() || Pages(index) == FActive) return;
  SetActivePage(Pages(index));
  if (OnChange) OnChange(this);
}

void TPageControl::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::PageTabList;
}

bool TPageControl::SelectAccessibleChild(int index) {
  if (!Enabled() || index < 0 || index >= ControlCount()) return false;
  // The index counts every child control; a child that is not a tab sheet casts to nullptr, so
  // IndexOfPage gives -1 and the call returns false.
  const int page = IndexOfPage(dynamic_cast<TTabSheet*>(Controls(index)));
  if (page < 0) return false;
  SelectByUser(page);
  return true;
}

void TPageControl::TabsChanged() {
  FTabEdges.clear();
  Invalidate();
}

const std::vector<std::int32_t>& TPageControl::TabEdges() const {
  if (!FTabEdges.empty()) return FTabEdges;
  FTabEdges.reserve(FPages.size() + 1);
  // Summed in 64 bits and held at the coordinate limit, so that no caption can wrap an edge.
  std::int64_t left = kRaise;
  // The first edge is kRaise, so that the active tab, widened by kRaise, starts at 0; captions 30
  // and 40 pixels wide give edges 2, 44 and 96.
  FTabEdges.push_back(kRaise);
  for (const TTabSheet* page : FPages) {
    left += std::int64_t{CaptionExtent(*Canvas(), page->Caption()).cx} + 2 * kTabPadding;
    left = std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max());
    FTabEdges.push_back(static_cast<std::int32_t>(left));
  }
  return FTabEdges;
}

TRect TPageControl::TabRect(int index) const {
  const std::vector<std::int32_t>& edges = TabEdges();
  const auto at = static_cast<std::size_t>(index);
  // For tab 0 between edges 2 and 44 an inactive tab is {2, 2, 44, 20} and an active one {0, 0,
  // 46, 21}, one row over the frame drawn at y 20.
  if (index < 0 || at + 1 >= edges.size()) throw std::out_of_range("TPageControl::TabRect");
  TRect r{edges[at], kRaise, edges[at + 1], kRaise + kTabHeight};
  // The active tab reaches over its neighbours' edges and down over the page's top edge.
  if (Pages(index) == FActive) r = {r.Left - kRaise, 0, r.Right + kRaise, r.Bottom + 1};
  return r;
}

int TPageControl::TabAtPos(TPoint p) const {
  // The active tab lies over its neighbours, so it is asked first.
  const int active = ActivePageIndex();
  if (active >= 0 && TabRect(active).Contains(p)) return active;
  // The tab whose span holds p.x: the last whose left edge is at or before it.
  const std::vector<std::int32_t>& edges = TabEdges();
  // The last edge is left out of the search, so the index never passes the last tab; with no pages
  // the range is empty and the result is -1.
  const auto after = std::upper_bound(edges.begin(), edges.end() - 1, p.X);
  if (after == edges.begin()) return -1;
  const int index = static_cast<int>(after - edges.begin()) - 1;
  return TabRect(index).Contains(p) ? index : -1;
}

TRect TPageControl::PageRect() const {
  // With the default 289 by 193 size this gives {4, 24, 285, 189}.
  return InsetRect({0, kRaise + kTabHeight, Width(), Height()}, kFrame + kPageInset);
}

void TPageControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
  TCustomControl::SetBounds(left, top, width, height);
  for (TTabSheet* page : FPages) page->SetBoundsRect(PageRect());
}

void TPageControl::Dispatch(TMessage& message) {
  if (message.Msg != CM_DIALOGCHAR) return TCustomControl::Dispatch(message);
  for (int i = 0; i < PageCount(); ++i)
    if (Enabled() && IsAccessKey(Pages(i)->Caption(), message.WParam)) {
      SelectByUser(i);
      message.Result = 1;
      return;
    }
  // The pages' own controls may have the key.
  TCustomControl::Dispatch(message);
}

void TPageControl::KeyDown(std::uint16_t& key, TShiftState shift) {
  const int index = ActivePageIndex();
  const int count = PageCount();
  if (count == 0) return;
  // With no active page (index -1), Left and Right both select page 0; at either end the selection
  // stays put.
  if (key == vk::Left) {
    SelectByUser(std::max(index - 1, 0));
  } else if (key == vk::Right) {
    SelectByUser(std::min(index + 1, count - 1));
  } else if (key == vk::Tab && shift.Contains(ssCtrl)) {
    // With 3 pages, Ctrl+Tab from 2 goes to 0, and Ctrl+Shift+Tab adds count - 1, so it goes from
    // 0 to 2.
    SelectByUser((index + (shift.Contains(ssShift) ? count - 1 : 1)) % count);
  } else {
    return;
  }
  // Each of these keys is used up, even when it could not move.
  key = 0;
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                             std::int32_t y) {
  if (button != mbLeft) return;
  const int index = TabAtPos({x, y});
  if (index < 0) return;
  SelectByUser(index);
}

void TPageControl::DoEnter() {
  // Paint draws the focus rectangle only while focused, so a change of focus repaints.
  Invalidate();
  TCustomControl::DoEnter();
}

void TPageControl::DoExit() {
  Invalidate();
  TCustomControl::DoExit();
}

void TPageControl::FontChanged() {
  Canvas()->SetFont(Font());
  TabsChanged();
  TCustomControl::FontChanged();
}

void TPageControl::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  FillSolid(canvas, ClientRect(), Color());
  DrawFrame(canvas, {0, kRaise + kTabHeight, Width(), Height()}, fkRaisedOuter);
  canvas.SetFont(Font());
  // The others first, then the active tab over their edges.
  const int active = ActivePageIndex();
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < PageCount(); ++i) {
      if ((i == active) != (pass == 1)) continue;
      const TRect tab = TabRect(i);
      // The tabs go on past the right edge, where nothing of them shows.
      if (tab.Left >= Width()) {
        // The edges only grow, so in pass 0 every later tab is off the right edge as well; pass 1
        // draws only the active tab, so skipping it is enough.
        if (pass == 0) break;
        continue;
      }
      DrawTab(canvas, tab);
      // The caption box is kTabHeight tall from the tab's top, which leaves out the extra row the
      // active tab takes over the frame.
      const TRect text{tab.Left, tab.Top, tab.Right, tab.Top + kTabHeight};
      DrawCaptionCentered(canvas, text, Pages(i)->Caption(), Enabled() && Pages(i)->Enabled());
      if (i == active && Focused()) DrawFocusRect(canvas, InsetRect(text, 3));
    }
}
