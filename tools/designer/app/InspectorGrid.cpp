/*
 * Draws the inspector's rows as a grid and turns clicks and keys into edits of those rows. Each
 * row is split at NameWidth into a name column and a value column. A value is changed in one of
 * three ways: a lazily created TEdit laid over the value column, a drop-down list that Paint draws
 * inside the grid itself, or the On* callbacks. Every change goes back through FInspector. FTop,
 * FSelected, FEditRow and FDropRow/FDropIndex/FChoices are shared by painting, mouse, keys and
 * scrolling. Any scroll that moves FTop commits the line and closes the list first.
 */
#include "InspectorGrid.h"

#include <algorithm>
#include <utility>

#include "ObjectInspector.h"
#include "backend/Backend.h"
#include "controls/Edit.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/Pen.h"
#include "ui/AccessibleListener.h"
#include "ui/Form.h"

TInspectorGrid::TInspectorGrid(TComponent* owner, TObjectInspector& inspector)
    : TCustomControl(owner), FInspector(inspector) {}

void TInspectorGrid::RowsChanged() {
  // The open line and list point at row indices that may now be other properties, so the typed
  // text is dropped rather than committed.
  CancelEdit();
  FDropRow = -1;
  // Keeps the selection on a real row. For example, 10 rows with row 9 selected shrinking to 5
  // rows selects row 4; no rows gives -1.
  FSelected = std::min(FSelected, static_cast<int>(FInspector.Rows().size()) - 1);
  // Passing the current top re-clamps it to the new row count.
  SetTopRow(FTop);
  Invalidate();
  NotifyAccessible(*this, TAccessibleEventKind::ItemsChanged);
}

void TInspectorGrid::DescribeAccessible(TAccessibleDescription& d) const {
  TCustomControl::DescribeAccessible(d);
  d.Role = TAccessibleRole::List;
  d.Name = "Object inspector";
}

int TInspectorGrid::AccessibleItemCount() const {
  return static_cast<int>(FInspector.Rows().size());
}

bool TInspectorGrid::AccessibleItem(int index, TAccessibleItem& item) const {
  if (index < 0 || index >= AccessibleItemCount()) return false;
  const TInspectorRow& row = FInspector.Rows()[static_cast<std::size_t>(index)];
  item.Role = TAccessibleRole::ListItem;
  item.Name = row.Name + ": " + row.Value;
  item.States = asVisible | asSelectable | StateIf(Enabled(), asEnabled);
  // Only a row lying wholly inside the grid counts as showing. With a height of 100, rows FTop to
  // FTop+4 end by 90, but FTop+5 ends at 108 and does not.
  if (Showing() && RowY(index) >= 0 && RowY(index) + kRowHeight <= Height())
    item.States |= asShowing;
  if (index == FSelected) item.States |= asSelected;
  if (row.Editor == TPropEditor::Object || row.Editor == TPropEditor::Set)
    item.States |= asExpandable | StateIf(row.Expanded, asExpanded);
  const TPoint at = ClientToScreen({0, RowY(index)});
  // The bounds span both columns, not only the name.
  item.ScreenBounds = Bounds(at.X, at.Y, Width(), kRowHeight);
  return true;
}

// FEditor stays null until the first BeginEdit, so a never-edited grid is not editing.
bool TInspectorGrid::Editing() const { return FEditor && FEditor->Visible(); }

void TInspectorGrid::BeginEdit(int row) {
  // The line is made once and reused for every later edit, hidden between them.
  if (!FEditor) {
    FEditor = new TEdit(this);
    FEditor->SetParent(this);
  }
  FEditRow = row;
  // Scrolls first so that RowY gives the row's place on screen when the line is laid over it.
  ShowRow(row);
  FEditor->SetBounds(NameWidth() + 1, RowY(row), Width() - NameWidth() - 1, kRowHeight);
  FEditor->SetText(FInspector.Rows()[static_cast<std::size_t>(row)].Value);
  FEditor->SelectAll();
  FEditor->SetVisible(true);
  // Gives the line the focus so typed keys reach it rather than HandleKey.
  if (TForm* form = GetParentForm()) form->SetActiveControl(FEditor);
}

void TInspectorGrid::CommitEdit() {
  if (!Editing()) return;
  // Text and row are read before the line is hidden and FEditRow reset, so the grid is already out
  // of editing when the value is handed on.
  const std::string text = FEditor->Text();
  const int row = FEditRow;
  FEditor->SetVisible(false);
  FEditRow = -1;
  FInspector.SetValue(row, text);
  Invalidate();
}

void TInspectorGrid::CancelEdit() {
  // Drops the typed text; the row keeps its old value.
  if (FEditor) FEditor->SetVisible(false);
  FEditRow = -1;
}

void TInspectorGrid::Paint() {
  TCanvas& c = *Canvas();
  c.SetFont(Font());
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(clWindow);
  c.FillRect(ClientRect());
  const int split = NameWidth();
  const auto& rows = FInspector.Rows();
  c.Pen()->SetColor(clBtnFace);
  for (int i = FTop; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<std::size_t>(i)];
    const int y = RowY(i);
    // A row that starts inside the grid is drawn even if cut off at the bottom; the first row
    // starting below it ends the loop.
    if (y > Height()) break;
    // Only the name column is highlighted; the value column stays in window colours.
    if (i == FSelected) {
      c.Brush()->SetColor(clHighlight);
      c.FillRect({0, y, split, y + kRowHeight});
      c.Font()->SetColor(clHighlightText);
    } else {
      c.Brush()->SetColor(clWindow);
      c.Font()->SetColor(clWindowText);
    }
    const bool opens = row.Editor == TPropEditor::Object || row.Editor == TPropEditor::Set;
    // Nested rows step in 12 pixels a level. At depth 2 the expander is at x=28 and the name at
    // 38.
    const int indent = 4 + row.Depth * 12;
    // The name's rectangle fills its column, so the expander goes on top of it.
    c.TextRect({0, y, split, y + kRowHeight}, indent + 10, y + 2, row.Name);
    if (opens) c.TextOut(indent, y + 2, row.Expanded ? "-" : "+");
    c.Brush()->SetColor(clWindow);
    c.Font()->SetColor(clWindowText);
    c.TextRect({split + 1, y, Width(), y + kRowHeight}, split + 4, y + 2, row.Value);
    // A font row (an Object with FontOf set) also gets the "..." button.
    const bool dialog = row.Editor == TPropEditor::Color || row.Editor == TPropEditor::Strings ||
                        row.Editor == TPropEditor::Picture || FInspector.FontOf(i);
    if (dialog || row.Editor == TPropEditor::Event) {
      // The button takes the rightmost kRowHeight pixels, the same strip MouseDown tests with x >=
      // Width() - kRowHeight.
      const TRect button{Width() - kRowHeight, y, Width(), y + kRowHeight - 1};
      c.Brush()->SetColor(clBtnFace);
      c.FillRect(button);
      // An event's button drops down the handlers the form's class has.
      c.TextOut(button.Left + (dialog ? 3 : 6), y + 1, dialog ? "..." : "v");
    }
    c.MoveTo(0, y + kRowHeight - 1);
    c.LineTo(Width(), y + kRowHeight - 1);
  }
  c.MoveTo(split, 0);
  c.LineTo(split, Height());
  // The list is painted after all rows and the split line so it covers whatever lies under it.
  if (FDropRow >= 0) {
    const TRect list = DropRect(FDropRow);
    c.Brush()->SetColor(clWindow);
    c.Pen()->SetColor(clWindowText);
    c.Rectangle(list);
    for (std::size_t i = 0; i < FChoices.size(); ++i) {
      const int top = list.Top + 1 + static_cast<int>(i) * kRowHeight;
      const bool marked = static_cast<int>(i) == FDropIndex;
      c.Brush()->SetColor(marked ? clHighlight : clWindow);
      c.Font()->SetColor(marked ? clHighlightText : clWindowText);
      c.TextRect({list.Left + 1, top, list.Right - 1, top + kRowHeight}, list.Left + 4, top + 1,
                 FChoices[i]);
    }
    c.Font()->SetColor(clWindowText);
  }
}

TRect TInspectorGrid::DropRect(int row) const {
  // One row a choice plus a pixel of border above and below, so four choices take 74 pixels.
  const int height = static_cast<int>(FChoices.size()) * kRowHeight + 2;
  // Below the row, or above it where the grid has no room below (the last rows).
  int top = RowY(row) + kRowHeight;
  // With row y=180 in a grid of height 200 and four choices, below would end at 272, so the list
  // moves up to 106. If neither side fits, it stays below and is cut off.
  if (top + height > Height() && RowY(row) - height >= 0) top = RowY(row) - height;
  return {NameWidth() + 1, top, Width(), top + height};
}

void TInspectorGrid::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                               std::int32_t y) {
  if (button != mbLeft) return;
  // Any left press first finishes the line being typed, keeping its text.
  CommitEdit();
  if (FDropRow >= 0) {
    // A press on the open list picks a value; anywhere else closes the list.
    const int drop = std::exchange(FDropRow, -1);
    const TRect list = DropRect(drop);
    Invalidate();
    if (list.Contains({x, y})) {
      // With the list at top 106, y=130 gives 23/18 = 1, the second choice. A press on the bottom
      // border can give an index past the end, which is ignored.
      const auto index = static_cast<std::size_t>(std::max(0, y - list.Top - 1) / kRowHeight);
      if (index < FChoices.size()) FInspector.SetValue(drop, FChoices[index]);
      return;
    }
  }
  // A press outside the list falls through here, so one click both closes it and acts on the row
  // beneath.
  const int row = RowAt(y);
  const auto& rows = FInspector.Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  Select(row);
  // A copy, so r keeps the fields as read even after the inspector calls below.
  const TInspectorRow r = rows[static_cast<std::size_t>(row)];
  // The name column only opens or closes expandable rows; it never starts an edit.
  if (x < NameWidth()) {
    if (r.Editor == TPropEditor::Object || r.Editor == TPropEditor::Set) {
      FInspector.Toggle(row);
      Invalidate();
    }
    return;
  }
  switch (r.Editor) {
    case TPropEditor::DropDown:
    case TPropEditor::SetElement:
      DropDown(row);
      return;
    case TPropEditor::Object:
      // A font's "..." opens the font dialog; the rest of the field opens its attributes.
      if (const TFont* font = FInspector.FontOf(row);
          font && x >= Width() - kRowHeight && OnPickFont) {
        TFont chosen;
        if (OnPickFont(*font, chosen)) FInspector.SetFont(row, chosen);
        Invalidate();
        return;
      }
      FInspector.Toggle(row);
      Invalidate();
      return;
    case TPropEditor::Set:
      FInspector.Toggle(row);
      Invalidate();
      return;
    case TPropEditor::Picture: {
      // With no OnAskFile, or a cancelled pick, the path is empty and the picture stays.
      const std::string path = OnAskFile ? OnAskFile("Load picture (PNG or BMP)") : "";
      if (!path.empty()) FInspector.LoadPicture(row, path);
      Invalidate();
      return;
    }
    case TPropEditor::Color:
      // The button at the value's right end opens the colour dialog; the rest of the field
      // takes a name or a number typed in place.
      if (x >= Width() - kRowHeight && OnPickColor) {
        const std::string text = OnPickColor(r.Value);
        if (!text.empty()) FInspector.SetValue(row, text);
        Invalidate();
      } else {
        BeginEdit(row);
      }
      return;
    case TPropEditor::Event:
      // The button at the value's right end lists the handlers to bind; a name can be typed.
      if (x >= Width() - kRowHeight) {
        DropDown(row);
      } else {
        BeginEdit(row);
      }
      return;
    case TPropEditor::Strings: {
      std::vector<std::string> lines = FInspector.Lines(row);
      // The lines are worked on as a copy and written back only when the dialog returns true.
      if (OnEditStrings && OnEditStrings(r.Name, lines)) FInspector.SetLines(row, lines);
      Invalidate();
      return;
    }
    default:
      // Every other editor, such as InPlace, gets the typed line.
      BeginEdit(row);
  }
}

bool TInspectorGrid::DropDown(int row) {
  FChoices = FInspector.Choices(row);
  // Repaints even when there are no choices, since FChoices was replaced.
  Invalidate();
  if (FChoices.empty()) return false;
  FDropRow = row;
  const std::string& value = FInspector.Rows()[static_cast<std::size_t>(row)].Value;
  const auto at = std::find(FChoices.begin(), FChoices.end(), value);
  // The current value is marked if it is among the choices, otherwise the first.
  FDropIndex = at == FChoices.end() ? 0 : static_cast<int>(at - FChoices.begin());
  return true;
}

void TInspectorGrid::SetTopRow(int top) {
  const int count = static_cast<int>(FInspector.Rows().size());
  // With 20 rows and 5 visible, the top stays in 0..15, so the last page is full. Fewer rows than
  // fit gives 0.
  top = std::clamp(top, 0, std::max(0, count - VisibleRows()));
  // An unchanged top returns here, so an open line or list survives a no-op scroll.
  if (top == FTop) return;
  // The line being typed and an open list belong where their row was.
  CommitEdit();
  FDropRow = -1;
  FTop = top;
  Invalidate();
}

void TInspectorGrid::ShowRow(int row) {
  // Scrolls as little as needed. With FTop 0 and 5 visible, row 7 makes the top 3, leaving row 7
  // the last shown.
  if (row < FTop)
    SetTopRow(row);
  else if (row >= FTop + VisibleRows())
    SetTopRow(row - VisibleRows() + 1);
}

void TInspectorGrid::Select(int row) {
  // Accessibility hears only of a real change, but the row is still scrolled into view.
  if (FSelected != row) {
    FSelected = row;
    NotifyAccessible(*this, TAccessibleEventKind::SelectionChanged);
  }
  ShowRow(row);
  Invalidate();
}

bool TInspectorGrid::DoMouseWheel(TShiftState, std::int32_t wheelDelta, TPoint) {
  // Three rows a notch of the wheel, as lists scroll.
  SetTopRow(FTop - wheelDelta / 120 * 3);
  return true;
}

// A new height changes VisibleRows, so the top is clamped again.
void TInspectorGrid::Resize() { SetTopRow(FTop); }

bool TInspectorGrid::HandleKey(std::uint16_t key) {
  const int count = static_cast<int>(FInspector.Rows().size());
  if (count == 0) return false;
  // While a list is open, only its own keys are used; others return false instead of moving the
  // row selection.
  if (FDropRow >= 0) {
    const int last = static_cast<int>(FChoices.size()) - 1;
    switch (key) {
      case vk::Up:
      case vk::Down:
        FDropIndex = std::clamp(FDropIndex + (key == vk::Down ? 1 : -1), 0, last);
        Invalidate();
        return true;
      case vk::Return: {
        const int row = std::exchange(FDropRow, -1);
        Invalidate();
        // Return with no valid marked choice just closes the list.
        if (FDropIndex >= 0 && FDropIndex <= last)
          FInspector.SetValue(row, FChoices[static_cast<std::size_t>(FDropIndex)]);
        return true;
      }
      case vk::Escape:
        FDropRow = -1;
        Invalidate();
        return true;
      default:
        return false;
    }
  }
  // A page keeps one row of the old view. With 5 visible rows it moves 4, and never less than 1.
  const int page = std::max(1, VisibleRows() - 1);
  // With nothing selected, the moves count from row 0.
  const int at = std::max(FSelected, 0);
  switch (key) {
    case vk::Up:
      Select(std::max(0, at - 1));
      return true;
    case vk::Down:
      Select(FSelected < 0 ? 0 : std::min(count - 1, at + 1));
      return true;
    case vk::Prior:
      Select(std::max(0, at - page));
      return true;
    case vk::Next:
      Select(std::min(count - 1, at + page));
      return true;
    case vk::Home:
      Select(0);
      return true;
    case vk::End:
      Select(count - 1);
      return true;
    case vk::Return: {
      if (FSelected < 0) return false;
      const TInspectorRow r = FInspector.Rows()[static_cast<std::size_t>(FSelected)];
      switch (r.Editor) {
        case TPropEditor::DropDown:
        case TPropEditor::SetElement:
          DropDown(FSelected);
          return true;
        case TPropEditor::Object:
        case TPropEditor::Set:
          FInspector.Toggle(FSelected);
          Invalidate();
          return true;
        case TPropEditor::InPlace:
        case TPropEditor::Color:
        case TPropEditor::Event:
          BeginEdit(FSelected);
          return true;
        // Picture, Strings and other dialog rows do not open from Return.
        default:
          return false;
      }
    }
    default:
      return false;
  }
}
