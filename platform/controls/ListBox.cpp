/*
 * TListBox shows its items one per row, ItemHeight apart, inside a frame of kFrame pixels,
 * starting from the row FTop, with a vertical scroll-bar part at the right once the items
 * outnumber VisibleRows. Changes to Items reach ItemsChanged through TListBoxItems::Changed. That
 * call drops a selection past the new end, re-clamps FTop and repaints. Keys, mouse drags and
 * screen readers all select through SelectByUser, which clamps the index, scrolls it into view and
 * runs Click only when the selection moved. A press on the scroll bar is tracked with
 * FScrollTracking and a repeat timer until release. A press on the rows starts a drag selection
 * that ends in OnPick.
 */
#include "ListBox.h"

#include <algorithm>
#include <string>

#include "core/Exceptions.h"
#include "core/Utf8.h"
#include "graphics/Canvas.h"
#include "ui/AccessibleListener.h"
#include "ui/Application.h"
#include "ui/InheritedProps.h"
#include "ui/StyleFrames.h"
#include "ui/StyleTools.h"

PUBLISH_CLASS(TListBox, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipColor, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::Items>("Items"), EventProp<&Self::OnClick>("OnClick")))

namespace {

// Id under which the scroll bar's auto-repeat timer is set, re-armed and killed.
constexpr std::uint32_t kListScrollTimer = 1;

// The first character of a string, upper-cased when it is an ASCII letter, for the type-to-
// find keys.
char32_t FirstChar(std::string_view s) {
  // An empty item yields 0, which no typed key can match because KeyPress ignores keys below 0x20.
  if (s.empty()) return 0;
  const char32_t c = DecodeUtf8Char(s).Code;
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

// The base notification runs first, then the list brings its selection, scroll bar and painting in
// line with the new contents.
void TListBoxItems::Changed() {
  TStrings::Changed();
  FList.ItemsChanged();
}

TListBox::TListBox(TComponent* owner)
    : TCustomControl(owner), FItems(std::make_unique<TListBoxItems>(*this)) {
  SetTabStop(kDefaultTabStop);
  SetColor(kDefaultColor);
  // OnClick follows the selection, not the button: a press on the selected row changes nothing.
  FControlStyle = {csCaptureMouse, csDoubleClicks, csOpaque};
  // The canvas carries the control's font so that ItemHeight measures the text as it is drawn.
  Canvas()->SetFont(Font());
  // Clicks and drags on the scroll bar scroll through SetTopIndex, which clamps the row.
  FScroll.OnScroll = [this](std::int32_t row) { SetTopIndex(row); };
  SetBounds(0, 0, 121, 97);
}

// The timer may still run if the list goes while a scroll-bar press is held.
TListBox::~TListBox() {
  if (Application) Application->KillTimer(this, kListScrollTimer);
}

std::int32_t TListBox::ItemHeight() const {
  // Measured once and cached; FontChanged resets it to 0. A text height of 13 gives rows of 15,
  // and the floor of 1 keeps the divisions in VisibleRows and ItemAtPos off zero.
  if (FItemHeight == 0) FItemHeight = std::max(Canvas()->TextHeight("Ag") + 2, 1);
  return FItemHeight;
}

TRect TListBox::RowsArea() const {
  TRect r = InsetRect({0, 0, Width(), Height()}, kFrame);
  // The scroll bar takes its width from the right of the rows, not from the list.
  if (ScrollBarShown()) r.Right = FScroll.Bounds().Left;
  return r;
}

std::int32_t TListBox::VisibleRows() const {
  // Only whole rows count: a height of 97 leaves 93 inside the frame, which holds 6 rows of 15.
  return std::max(InsetRect({0, 0, Width(), Height()}, kFrame).Height() / ItemHeight(), 1);
}

void TListBox::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
  TCustomControl::SetBounds(left, top, width, height);
  if (FItems) UpdateScrollBar();
}

void TListBox::UpdateScrollBar() {
  const TRect inner = InsetRect({0, 0, Width(), Height()}, kFrame);
  // An empty rectangle hides the part; ScrollBarShown tests for exactly that.
  const bool shown = FItems->Count() > VisibleRows();
  FScroll.SetBounds(shown ? TRect{std::max(inner.Right - TScrollBarPart::kBreadth, inner.Left),
                                  inner.Top, inner.Right, inner.Bottom}
                          : TRect{});
  FScroll.SetRange(0, FItems->Count() - 1, VisibleRows());
  // FTop may not pass the last full page: 10 items in 6 rows allow a top of 0 to 4.
  FTop = std::clamp(FTop, 0, std::max(FItems->Count() - VisibleRows(), 0));
  FScroll.SetPosition(FTop);
}

void TListBox::ItemsChanged() {
  // An index still in range is kept even if a different string now stands there.
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  UpdateScrollBar();
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::ItemsChanged);
}

void TListBox::SetItemIndex(std::int32_t v) {
  // -1 clears the selection; code that sets the index does not run Click.
  if (v < -1 || v >= FItems->Count())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(v) + ")");
  if (v == FItemIndex) return;
  FItemIndex = v;
  ScrollIntoView(v);
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
}

void TListBox::SelectByUser(std::int32_t index) {
  // With no items both bounds are -1, so the selection stays cleared. With 10 items, -5 becomes 0
  // and 12 becomes 9, which lets the keys pass unchecked targets.
  index = std::clamp(index, FItems->Count() > 0 ? 0 : -1, FItems->Count() - 1);
  if (index == FItemIndex) return;
  SetItemIndex(index);
  Click();
}

void TListBox::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::List;
  d.States |= asVertical;
}

bool TListBox::AccessibleItem(int index, TAccessibleItem& item) const {
  if (index < 0 || index >= FItems->Count()) return false;
  item.Role = TAccessibleRole::ListItem;
  item.Name = FItems->Strings(index);
  item.States = asSelectable | asVisible | asFocusable;
  if (Enabled()) item.States |= asEnabled;
  // Only the selected row can report focus, and only while the list holds it.
  if (index == FItemIndex) item.States |= asSelected | StateIf(Focused(), asFocused);
  // A row scrolled out of the list is there but not shown.
  const TRect row = ItemRect(index);
  if (Showing() && row.Top < RowsArea().Bottom && row.Bottom > RowsArea().Top)
    item.States |= asShowing;
  const TPoint origin = ClientToScreen({row.Left, row.Top});
  item.ScreenBounds = Bounds(origin.X, origin.Y, row.Width(), row.Height());
  return true;
}

bool TListBox::SelectAccessibleChild(int index) {
  // A disabled list refuses a reader's selection.
  if (!Enabled() || index < 0 || index >= FItems->Count()) return false;
  SelectByUser(index);
  return true;
}

void TListBox::SetTopIndex(std::int32_t v) {
  v = std::clamp(v, 0, std::max(FItems->Count() - VisibleRows(), 0));
  // An unchanged row neither moves the scroll bar nor repaints.
  if (v == FTop) return;
  FTop = v;
  FScroll.SetPosition(v);
  Invalidate();
}

void TListBox::ScrollIntoView(std::int32_t index) {
  if (index < 0) return;
  if (index < FTop) SetTopIndex(index);
  // A row below the view becomes the last one shown: top 0, 6 rows and index 8 give top 3.
  if (index >= FTop + VisibleRows()) SetTopIndex(index - VisibleRows() + 1);
}

TRect TListBox::ItemRect(std::int32_t index) const {
  const TRect area = RowsArea();
  // Rows above FTop get rectangles above the area; callers and clipping keep them from showing.
  const std::int32_t top = area.Top + (index - FTop) * ItemHeight();
  return {area.Left, top, area.Right, top + ItemHeight()};
}

std::int32_t TListBox::ItemAtPos(TPoint p) const {
  const TRect area = RowsArea();
  if (p.Y < area.Top) return FItems->Count() > 0 ? std::max(FTop - 1, 0) : -1;
  // The x coordinate is ignored. With top 4, rows of 15 starting at y 2, a y of 40 gives 4 + 38 /
  // 15 = 6.
  const std::int32_t index = FTop + (p.Y - area.Top) / ItemHeight();
  return index < FItems->Count() ? index : -1;
}

bool TListBox::MoveByKey(std::uint16_t key) {
  const std::int32_t last = FItems->Count() - 1;
  // Page moves go one row short of a full page so that one row stays in sight; the step is never
  // less than 1.
  const std::int32_t page = std::max(VisibleRows() - 1, 1);
  switch (key) {
    case vk::Up: SelectByUser(FItemIndex < 0 ? 0 : FItemIndex - 1); return true;
    case vk::Down: SelectByUser(FItemIndex + 1); return true;
    case vk::Prior: SelectByUser(FItemIndex - page); return true;
    // With nothing selected, Up goes to the first row and Page Down goes a page from the top.
    case vk::Next: SelectByUser(FItemIndex < 0 ? page : FItemIndex + page); return true;
    case vk::Home: SelectByUser(0); return true;
    case vk::End: SelectByUser(last); return true;
    default: return false;
  }
}

void TListBox::KeyDown(std::uint16_t& key, TShiftState shift) {
  // A key used for moving is cleared so that it goes no further.
  if (MoveByKey(key)) key = 0;
}

void TListBox::KeyPress(char32_t& key) {
  if (key < 0x20 || FItems->Count() == 0) return;
  // Lower-case letters are folded to match FirstChar.
  const char32_t wanted = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  // The next item after the selection that starts with the character, round to the start.
  const std::int32_t count = FItems->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    // Starts after the selection and wraps round. With 5 items and 3 selected, it tries 4, 0, 1,
    // 2, then 3 itself; with none selected it starts at 0.
    const std::int32_t index = (std::max(FItemIndex, -1) + i + count) % count;
    if (FirstChar(FItems->Strings(index)) == wanted) {
      SelectByUser(index);
      break;
    }
  }
  // The key is consumed even when no item matched.
  key = 0;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft) return;
  bool repeat = false;
  // The scroll bar takes the press first; repeat asks for auto-repeat while held, first after the
  // longer delay.
  if (ScrollBarShown() && FScroll.MouseDown({x, y}, repeat)) {
    FScrollTracking = true;
    if (repeat && Application)
      Application->SetTimer(this, kListScrollTimer, TScrollBarPart::kRepeatDelayMs);
    Invalidate();
    return;
  }
  const std::int32_t index = ItemAtPos({x, y});
  if (index >= 0) SelectByUser(index);
  // A drag can start from empty space below the rows as well.
  FSelecting = true;
}

void TListBox::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  if (FScrollTracking) {
    FScroll.MouseMove({x, y});
    Invalidate();
    return;
  }
  // A drag selects the row under the pointer, and past the top or bottom the row beyond.
  if (!FSelecting || !shift.Contains(ssLeft)) return;
  const TRect area = RowsArea();
  if (y >= area.Bottom)
    SelectByUser(std::min(FTop + VisibleRows(), FItems->Count() - 1));
  else if (const std::int32_t index = ItemAtPos({x, y}); index >= 0)
    SelectByUser(index);
}

void TListBox::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button != mbLeft) return;
  if (FScrollTracking) {
    FScroll.MouseUp();
    FScrollTracking = false;
    if (Application) Application->KillTimer(this, kListScrollTimer);
    Invalidate();
    return;
  }
  // OnPick runs only when the release falls on an existing row inside the rows area.
  const bool picked = FSelecting && RowsArea().Contains({x, y}) && ItemAtPos({x, y}) >= 0;
  FSelecting = false;
  if (picked && OnPick) OnPick(this);
}

bool TListBox::DoMouseWheel(TShiftState shift, std::int32_t wheelDelta, TPoint pos) {
  // 120 counts as one notch, and a smaller delta as one notch its way. A delta of 240 moves the
  // top up by 6 rows.
  const std::int32_t notches = wheelDelta / 120 != 0 ? wheelDelta / 120 : (wheelDelta > 0 ? 1 : -1);
  SetTopIndex(FTop - notches * kWheelRows);
  return true;
}

void TListBox::WMTimer(TWMTimer& m) {
  if (m.TimerID != kListScrollTimer || !FScrollTracking) return;
  // The first firing comes after the longer delay; the timer is re-armed at the repeat interval
  // until the part stops repeating.
  if (Application) Application->SetTimer(this, kListScrollTimer, TScrollBarPart::kRepeatIntervalMs);
  if (!FScroll.Repeat() && Application) Application->KillTimer(this, kListScrollTimer);
  Invalidate();
}

void TListBox::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TListBox::DoExit() {
  // A drag selection ends with the focus.
  FSelecting = false;
  Invalidate();
  TCustomControl::DoExit();
}

void TListBox::FontChanged() {
  Canvas()->SetFont(Font());
  FItemHeight = 0;
  // A new row height changes how many rows fit and whether the bar shows.
  UpdateScrollBar();
  TCustomControl::FontChanged();
}

void TListBox::Paint() {
  TCanvas& canvas = *Canvas();
  TStyleToolSaver saver(canvas);
  const TRect field = DrawFrame(canvas, {0, 0, Width(), Height()}, fkSunkenOuter);
  FillSolid(canvas, field, Enabled() ? Color() : clBtnFace);
  const TRect area = RowsArea();
  {
    TCanvasStateSaver state(canvas);
    // The clip keeps a partly shown last row off the frame and the scroll bar.
    canvas.SetClipRect(IntersectRect(canvas.ClipRect(), area));
    canvas.Brush()->SetStyle(bsClear);
    const std::int32_t h = ItemHeight();
    // Centres the text in its row: one pixel down, since rows are two taller than the text.
    const std::int32_t textTop = (h - canvas.TextHeight("Ag")) / 2;
    for (std::int32_t i = FTop; i < FItems->Count() && ItemRect(i).Top < area.Bottom; ++i) {
      const TRect row = ItemRect(i);
      const bool selected = i == FItemIndex;
      if (selected) FillSolid(canvas, row, Focused() ? clHighlight : clBtnFace);
      // Text draws without a background, leaving the row's fill under it.
      canvas.Brush()->SetStyle(bsClear);
      canvas.Font()->SetColor(!Enabled()           ? clGrayText
                              : selected && Focused() ? clHighlightText
                                                      : Font()->Color());
      canvas.TextOut(row.Left + 2, row.Top + textTop, FItems->Strings(i));
    }
    // The focus cue rings the row the keys move from, or the first row of an empty selection.
    if (Focused()) DrawFocusRect(canvas, ItemRect(std::max(FItemIndex, FTop)));
  }
  // The scroll bar is drawn after the canvas state is restored, outside the rows' clip.
  FScroll.Paint(canvas);
}
