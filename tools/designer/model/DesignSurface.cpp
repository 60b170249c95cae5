/*
 * Turns presses, drags, keys and clipboard actions into edits of the document's form. The
 * selection is kept as component names and looked up through the form each time, so it survives
 * undo or redo replacing the form object. A press picks a drag kind (place, resize, move or band)
 * from FPlacing, the handle under the point and the control under it; moves apply bounds at once,
 * and the release finishes the drag. Move and resize open a document change at the press that the
 * release closes, so one drag is one undo step; the other edits each wrap themselves in Change.
 */
#include "DesignSurface.h"

#include <algorithm>
#include <cstdlib>

#include "DesignDocument.h"
#include "backend/Backend.h"
#include "controls/Dialogs.h"
#include "core/Exceptions.h"
#include "core/TypeInfo.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "ui/WinControl.h"

namespace {

constexpr int kClickSlop = 4;  // a press and release this close together is a click

// Either corner order gives the same rectangle, so a band dragged up or left still has Left <=
// Right and Top <= Bottom.
TRect Normalized(TPoint a, TPoint b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Strict comparisons: rectangles that only touch at an edge do not intersect, so a band ending
// exactly on a control's left edge misses it.
bool Intersects(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The name stem of a class: its name without the leading T.
std::string Stem(const TClassInfo& cls) {
  const std::string name = cls.Name();
  // TButton gives Button; a one-letter name, or one not starting with T or t, is kept whole.
  return name.size() > 1 && (name[0] == 'T' || name[0] == 't') ? name.substr(1) : name;
}

}  // namespace

TDesignSurface::TDesignSurface(TDesignDocument& document) : FDocument(document) {}

// Names whose component is gone or is not a control are skipped, so the result can be shorter than
// FSelected.
std::vector<TControl*> TDesignSurface::Selection() const {
  std::vector<TControl*> controls;
  for (const std::string& name : FSelected)
    if (auto* c = dynamic_cast<TControl*>(FDocument.Form().FindComponent(name)))
      controls.push_back(c);
  return controls;
}

// Without add, the selection becomes control alone (or nothing for nullptr); with add, control is
// toggled in or out.
void TDesignSurface::Select(TControl* control, bool add) {
  if (!add) FSelected.clear();
  if (control) {
    auto at = std::find(FSelected.begin(), FSelected.end(), control->Name());
    if (at == FSelected.end())
      FSelected.push_back(control->Name());
    else if (add)
      FSelected.erase(at);
  }
  SelectionChanged();
}

void TDesignSurface::ClearSelection() {
  FSelected.clear();
  SelectionChanged();
}

void TDesignSurface::SelectionChanged() {
  if (OnSelectionChanged) OnSelectionChanged();
}

// Tries stem1, stem2 and so on and returns the first the form lacks: with Button1 and Button3
// present, Button2.
std::string TDesignSurface::NextFreeName(const TClassInfo& cls) const {
  const std::string stem = Stem(cls);
  for (int n = 1;; ++n) {
    std::string name = stem + std::to_string(n);
    if (!FDocument.Form().FindComponent(name)) return name;
  }
}

// A class with no creator gives nullptr without touching the document.
TControl* TDesignSurface::Place(const TClassInfo& cls, TPoint p, const TRect* area) {
  if (!cls.Creator()) return nullptr;
  TControl* placed = nullptr;
  FDocument.Change([&] {
    TDesignedForm& form = FDocument.Form();
    // Made inside the change, so the text saved for undo is from before the component existed.
    TComponent* made = cls.Creator()(&form);
    placed = dynamic_cast<TControl*>(made);
    // Anything that is not a control is deleted again, and nothing is returned or selected.
    if (!placed) {
      delete made;
      return;
    }
    placed->SetDesigning(true);
    placed->SetName(NextFreeName(cls));
    placed->SetParent(&form);
    // An area smaller than one grid step in either direction falls back to the point: p = (13,21)
    // snaps the top left to (16,24).
    if (area && area->Width() >= kGrid && area->Height() >= kGrid)
      placed->SetBounds(Snap(area->Left), Snap(area->Top), Snap(area->Right) - Snap(area->Left),
                        Snap(area->Bottom) - Snap(area->Top));
    else
      placed->SetBounds(Snap(p.X), Snap(p.Y), placed->Width() > 0 ? placed->Width() : kPlaceWidth,
                        placed->Height() > 0 ? placed->Height() : kPlaceHeight);
  });
  // Selected after the change has ended, so the selection notice sees the finished form.
  if (placed) Select(placed);
  return placed;
}

TRect TDesignSurface::HandleRect(const TControl& control, THandle handle) {
  const TRect r = control.BoundsRect();
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  // kX and kY give each handle's column and row (0 left or top, 1 middle, 2 right or bottom) in
  // THandle's clockwise order. For bounds (10,20,50,60), hRight is at (50,40), giving a 6x6 square
  // from (47,37).
  static constexpr int kX[] = {0, 1, 2, 2, 2, 1, 0, 0}, kY[] = {0, 0, 0, 1, 2, 2, 2, 1};
  const int xs[] = {r.Left, cx, r.Right}, ys[] = {r.Top, cy, r.Bottom};
  const int x = xs[kX[handle]], y = ys[kY[handle]];
  return Bounds(x - kHandleSize / 2, y - kHandleSize / 2, kHandleSize, kHandleSize);
}

// Only a single selection has handles; they are tried in THandle order, so where squares overlap
// on a tiny control the earlier handle wins.
TDesignSurface::THandle TDesignSurface::HandleAt(TPoint p) const {
  const std::vector<TControl*> selected = Selection();
  if (selected.size() != 1) return hNone;
  for (int h = hTopLeft; h <= hLeft; ++h)
    if (HandleRect(*selected[0], static_cast<THandle>(h)).Contains(p))
      return static_cast<THandle>(h);
  return hNone;
}

// Scans from the last control down, so the last of the form's controls to match wins.
TControl* TDesignSurface::ControlAt(TPoint p) const {
  TDesignedForm& form = FDocument.Form();
  // Only the form's own components count: a window shows its marks on the form as well.
  for (int i = form.ControlCount() - 1; i >= 0; --i)
    if (form.Controls(i)->Owner() == &form && form.Controls(i)->BoundsRect().Contains(p))
      return form.Controls(i);
  return nullptr;
}

TRect TDesignSurface::BandRect() const { return Normalized(FStart, FCurrent); }

void TDesignSurface::MouseDown(TPoint p, std::uint32_t shift) {
  // Both start at p, so a release without a move gives an empty band.
  FStart = FCurrent = p;
  FOrigin.clear();
  // Placing skips all hit testing; the component is made at the release.
  if (FPlacing) {
    FDrag = dPlace;
    return;
  }
  if ((FHandle = HandleAt(p)) != hNone) {
    FDrag = dResize;
  } else if (TControl* hit = ControlAt(p)) {
    const bool add = shift & (1u << ssShift);
    const bool selected =
        std::find(FSelected.begin(), FSelected.end(), hit->Name()) != FSelected.end();
    // Pressing an already selected control without Shift keeps the whole selection, so it can all
    // be moved together.
    if (add || !selected) Select(hit, add);
    // Shift takes a control out of the selection as well; nothing is dragged then.
    FDrag = add && selected ? dNone : dMove;
  } else {
    // Shift on empty space keeps the selection for the band to add to.
    if (!(shift & (1u << ssShift))) ClearSelection();
    FDrag = dBand;
    return;
  }
  if (FDrag == dNone) return;
  // FOrigin is in Selection's order, and MouseMove pairs the two index by index.
  for (TControl* c : Selection()) FOrigin.push_back(c->BoundsRect());
  // Closed only by MouseUp, for dMove and dResize.
  FDocument.BeginChange();
}

void TDesignSurface::MouseMove(TPoint p, std::uint32_t shift) {
  FCurrent = p;
  const std::vector<TControl*> selected = Selection();
  // If the selection resolves to a different count than at the press, nothing is moved.
  if (FDrag == dMove && selected.size() == FOrigin.size()) {
    for (std::size_t i = 0; i < selected.size(); ++i) {
      const TRect& o = FOrigin[i];
      // Offsets run from the press point, not the last move, and the new corner snaps while the
      // size stays: Left 16 dragged 5 pixels right gives Snap(21) = 24.
      selected[i]->SetBounds(Snap(o.Left + p.X - FStart.X), Snap(o.Top + p.Y - FStart.Y), o.Width(),
                             o.Height());
    }
  } else if (FDrag == dResize && selected.size() == 1 && FOrigin.size() == 1) {
    // Each edge the handle touches follows the snapped pointer but stops one pixel short of the
    // opposite edge, so the control never gets below 1 pixel wide or high; corner handles move two
    // edges.
    TRect r = FOrigin[0];
    const int x = Snap(p.X), y = Snap(p.Y);
    if (FHandle == hTopLeft || FHandle == hLeft || FHandle == hBottomLeft)
      r.Left = std::min(x, r.Right - 1);
    if (FHandle == hTopRight || FHandle == hRight || FHandle == hBottomRight)
      r.Right = std::max(x, r.Left + 1);
    if (FHandle == hTopLeft || FHandle == hTop || FHandle == hTopRight)
      r.Top = std::min(y, r.Bottom - 1);
    if (FHandle == hBottomLeft || FHandle == hBottom || FHandle == hBottomRight)
      r.Bottom = std::max(y, r.Top + 1);
    selected[0]->SetBoundsRect(r);
  }
}

void TDesignSurface::MouseUp(TPoint p, std::uint32_t shift) {
  // The release first counts as a last move, so the bounds match its point.
  MouseMove(p, shift);
  const TDrag drag = std::exchange(FDrag, dNone);
  if (drag == dPlace) {
    // Placing lasts for one placement only.
    const TClassInfo* cls = std::exchange(FPlacing, nullptr);
    const TRect area = Normalized(FStart, p);
    // A press at (10,10) released at (13,20) is 3x10 and counts as dragged, but Place still puts
    // the control at the press point because 3 is under a grid step.
    const bool dragged = area.Width() > kClickSlop || area.Height() > kClickSlop;
    Place(*cls, FStart, dragged ? &area : nullptr);
  } else if (drag == dBand) {
    const TRect band = BandRect();
    // Without Shift the band replaces the selection. It adds each form-owned control it overlaps
    // even partly, in the form's control order, and skips those already selected.
    if (!(shift & (1u << ssShift))) FSelected.clear();
    TDesignedForm& form = FDocument.Form();
    for (int i = 0; i < form.ControlCount(); ++i) {
      TControl* c = form.Controls(i);
      if (c->Owner() == &form && Intersects(band, c->BoundsRect()) &&
          std::find(FSelected.begin(), FSelected.end(), c->Name()) == FSelected.end())
        FSelected.push_back(c->Name());
    }
    SelectionChanged();
  } else if (drag == dMove || drag == dResize) {
    // Closes the change MouseDown opened; a drag that ends where it started adds no undo step.
    FDocument.EndChange();
  }
}

void TDesignSurface::MoveBy(int dx, int dy, int dw, int dh) {
  const std::vector<TControl*> selected = Selection();
  if (selected.empty()) return;
  FDocument.Change([&] {
    // All selected controls shift in one change, and sizes are kept at least 1.
    for (TControl* c : selected)
      c->SetBounds(c->Left() + dx, c->Top() + dy, std::max(1, c->Width() + dw),
                   std::max(1, c->Height() + dh));
  });
}

bool TDesignSurface::KeyDown(std::uint16_t key, std::uint32_t shift) {
  const bool withShift = shift & (1u << ssShift), withCtrl = shift & (1u << ssCtrl);
  int dx = 0, dy = 0;
  switch (key) {
    case vk::Left:
      dx = -1;
      break;
    case vk::Right:
      dx = 1;
      break;
    case vk::Up:
      dy = -1;
      break;
    case vk::Down:
      dy = 1;
      break;
    case vk::Delete:
      DeleteSelection();
      return true;
    default:
      return false;
  }
  // Shift is checked before Ctrl, so Shift+Ctrl+Right widens by one pixel.
  if (withShift)
    MoveBy(0, 0, dx, dy);
  else if (withCtrl)
    MoveBy(dx * kGrid, dy * kGrid, 0, 0);
  else
    MoveBy(dx, dy, 0, 0);
  return true;
}

void TDesignSurface::DeleteSelection() {
  const std::vector<TControl*> selected = Selection();
  if (selected.empty()) return;
  FDocument.Change([&] {
    // Deleted inside one change; the names are cleared afterwards, since they would no longer
    // resolve.
    for (TControl* c : selected) delete c;
  });
  ClearSelection();
}

void TDesignSurface::Copy() {
  std::string text;
  // The blocks are written one after another; with nothing selected, the clipboard is left as it
  // was.
  for (TControl* c : Selection()) text += WriteComponent(*c);
  if (!text.empty()) CurrentBackend().SetClipboardText(text);
}

void TDesignSurface::Cut() {
  Copy();
  DeleteSelection();
}

void TDesignSurface::Paste() {
  const std::string text = CurrentBackend().ClipboardText();
  if (text.empty()) return;
  // The clipboard's blocks are read into a scratch form of their own and then handed to the
  // designed form, so that a block that does not read leaves the form untouched.
  TDesignedForm scratch("TForm", {});
  try {
    // Wrapping the blocks in a form block makes the reader take them as children of scratch.
    ReadComponent("TForm Clipboard {\n" + text + "}\n", scratch);
  } catch (const Exception& e) {
    MessageDlg("The clipboard holds no components to paste.\n" + e.Message(), mtError, {mbOK}, 0);
    return;
  }
  std::vector<std::string> pasted;
  FDocument.Change([&] {
    TDesignedForm& form = FDocument.Form();
    // Taken from the front, so the components keep their clipboard order.
    while (scratch.ComponentCount() > 0) {
      TComponent* c = scratch.Components(0);
      scratch.RemoveComponent(c);
      // A clashing name is replaced before the component joins the form, so the form never holds
      // two components of one name.
      const bool copy = form.FindComponent(c->Name()) != nullptr;
      if (copy) c->SetName(NextFreeName(c->ClassType()));
      form.InsertComponent(c);
      c->SetDesigning(true);
      // Only controls whose parent is scratch move to the form; a control inside another pasted
      // control keeps that parent.
      if (auto* control = dynamic_cast<TControl*>(c); control && control->Parent() == &scratch) {
        control->SetParent(&form);
        // A copy of a control still on the form lands a grid step down and right of it, where
        // it shows and can be taken, not hidden exactly over the original.
        if (copy) control->SetBounds(control->Left() + kGrid, control->Top() + kGrid,
                                     control->Width(), control->Height());
      }
      pasted.push_back(c->Name());
    }
  });
  // The pasted components, under their final names, become the whole selection.
  FSelected = pasted;
  SelectionChanged();
}

void TDesignSurface::SetTabOrder(TControl& control, int order) {
  auto* win = dynamic_cast<TWinControl*>(&control);
  // Only windowed controls with a parent have a tab order; any other control is ignored.
  if (!win || !win->Parent()) return;
  TDesignedForm& form = FDocument.Form();
  FDocument.Change([&] {
    win->SetTabOrder(static_cast<TTabOrder>(order));
    // A form file keeps no tab order: a reader makes it the order the controls come in. So the
    // windowed controls of that parent take, among the form's components, the places that
    // give that order when the file is read again.
    std::vector<TWinControl*> tabOrder;
    TWinControl* parent = win->Parent();
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i)); w && w->Owner() == &form)
        tabOrder.push_back(w);
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](TWinControl* x, TWinControl* y) { return x->TabOrder() < y->TabOrder(); });
    // Each slot that held one of these controls gets the next one in tab order, and other
    // components keep their slots: [A, Label, B] with B before A becomes [B, Label, A].
    std::vector<TComponent*> order;
    std::size_t next = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
      TComponent* c = form.Components(i);
      auto* w = dynamic_cast<TWinControl*>(c);
      const bool listed = w && std::find(tabOrder.begin(), tabOrder.end(), w) != tabOrder.end();
      order.push_back(listed && next < tabOrder.size() ? tabOrder[next++] : c);
    }
    // Removing all and inserting them again rebuilds the form's component list in the new order.
    for (TComponent* c : order) form.RemoveComponent(c);
    for (TComponent* c : order) form.InsertComponent(c);
  });
}

void TDesignSurface::SetCreationOrder(TControl& control, int index) {
  TDesignedForm& form = FDocument.Form();
  FDocument.Change([&] {
    std::vector<TComponent*> order;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (form.Components(i) != &control) order.push_back(form.Components(i));
    // Clamped into range: -3 gives 0, and 99 with four other components gives 4, the end.
    index = std::clamp(index, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + index, &control);
    for (TComponent* c : order) form.RemoveComponent(c);
    for (TComponent* c : order) form.InsertComponent(c);
  });
}
