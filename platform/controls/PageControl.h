#pragma once

#include <cstdint>
#include <vector>

#include "controls/TabSheet.h"
#include "ui/CustomControl.h"

// A set of pages under a row of tabs, one tab per TTabSheet child, in the order the pages were
// added. A click on a tab, Left and Right (Ctrl+Tab and Ctrl+Shift+Tab round) while the control
// has the focus, or Alt with a tab's access key shows its page; a change by the user runs
// OnChange. The active page's tab stands out above the others, joined to the page below.
class TPageControl : public TCustomControl {
  DECLARE_CLASS(TPageControl)
 public:
  static constexpr bool kDefaultTabStop = true;
  static constexpr TColor kDefaultColor = clBtnFace;
  // A tab's height, the padding either side of its caption, and how far the active one stands
  // out beyond its neighbours.
  static constexpr std::int32_t kTabHeight = 18;
  static constexpr std::int32_t kTabPadding = 6;
  static constexpr std::int32_t kRaise = 2;

  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* Pages(int index) const { return FPages.at(static_cast<std::size_t>(index)); }
  int IndexOfPage(const TTabSheet* page) const;
  // The page shown, or nullptr when there are none; only one of its own pages can be set.
  TTabSheet* ActivePage() const { return FActive; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return FActive ? IndexOfPage(FActive) : -1; }
  void SetActivePageIndex(int index);

  // A tab's rectangle in client coordinates, the active one's raised and widened; the tab at a
  // point, or -1; and the rectangle the pages fill.
  TRect TabRect(int index) const;
  int TabAtPos(TPoint p) const;
  TRect PageRect() const;

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void Dispatch(TMessage& message) override;
  void DescribeAccessible(TAccessibleDescription& d) const override;
  bool AccessibleSelectsChildren() const override { return true; }
  // A page's tab chosen by a reader, as a click on it (OnChange runs).
  bool SelectAccessibleChild(int index) override;

  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  std::intptr_t DialogCode() const override { return DLGC_WANTARROWS; }
  void KeyDown(std::uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;

 private:
  friend class TTabSheet;

  void InsertPage(TTabSheet& page);
  void RemovePage(TTabSheet& page);
  void SelectByUser(int index);
  // Measuring a caption shapes its text, so the tabs' edges are measured once and kept until a
  // page comes or goes, a caption changes or the font does; a page control with thousands of
  // pages then paints and hit-tests in time linear in its pages.
  void TabsChanged();
  const std::vector<std::int32_t>& TabEdges() const;

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActive = nullptr;
  // The left edge of every tab, not raised, and after them the right edge of the last;
  // empty when they are to be measured again.
  mutable std::vector<std::int32_t> FTabEdges;
};
