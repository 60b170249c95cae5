#include "WindowPainter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Form.h"
#include "GraphicControl.h"
#include "HoleKeeper.h"
#include "WinControl.h"
#include "backend/Backend.h"
#include "core/StartupTrace.h"
#include "graphics/Bitmap.h"

namespace {

struct TPlacement {
  TPoint Origin;  // the window's (0, 0) on the form surface
  TRect Visible;  // the part of the window not clipped by its parents, on the form surface
};

// Walks up to the form: each parent keeps its children inside its client area.
TPlacement Place(const TWinControl& w, const TSurface& surface) {
  const TSize e = w.WindowExtent();
  TPlacement p{{0, 0}, {0, 0, e.cx, e.cy}};
  for (const TWinControl* c = &w; c->Parent(); c = c->Parent()) {
    const TWinControl* parent = c->Parent();
    const TPoint o = parent->ClientOffset();
    // Every step saturates: a window far out in a parent with a border lands at the edge of the
    // coordinate range, outside the surface, instead of overflowing.
    p.Origin = p.Origin.Offset(o.X, o.Y).Offset(c->Left(), c->Top());
    p.Visible = IntersectRect(p.Visible.Offset(o.X, o.Y).Offset(c->Left(), c->Top()),
                              parent->ClientRect().Offset(o.X, o.Y));
  }
  p.Visible = IntersectRect(p.Visible, surface.Bounds());
  return p;
}

// The visible parts of the child windows inside area, which a parent's painting must leave as
// they are: a child shows only within its parent's client area.
void CollectHoles(const TWinControl& w, TPoint clientOrigin, const TRect& area,
                  std::vector<TRect>& holes) {
  const TRect visible = IntersectRect(w.ClientRect().Offset(clientOrigin.X, clientOrigin.Y), area);
  if (visible.IsEmpty()) return;
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w.Controls(i));
    if (!child || !child->Visible() || !child->HandleAllocated()) continue;
    const TRect r =
        IntersectRect(child->BoundsRect().Offset(clientOrigin.X, clientOrigin.Y), visible);
    if (!r.IsEmpty()) holes.push_back(r);
  }
}

// Cuts r out of parts and returns true, unless that would leave more than kMaxParts pieces:
// then it drops only the parts that r covers whole and returns false, and the caller keeps r's
// pixels as they are while it paints.
bool CutOut(std::vector<TRect>& parts, const TRect& r, std::vector<TRect>& scratch) {
  constexpr std::size_t kMaxParts = 32;
  scratch.clear();
  bool hit = false;
  for (const TRect& p : parts) {
    const TRect x = IntersectRect(p, r);
    if (x.IsEmpty()) {
      scratch.push_back(p);
      continue;
    }
    hit = true;
    if (p.Top < x.Top) scratch.push_back({p.Left, p.Top, p.Right, x.Top});
    if (x.Bottom < p.Bottom) scratch.push_back({p.Left, x.Bottom, p.Right, p.Bottom});
    if (p.Left < x.Left) scratch.push_back({p.Left, x.Top, x.Left, x.Bottom});
    if (x.Right < p.Right) scratch.push_back({x.Right, x.Top, p.Right, x.Bottom});
  }
  if (!hit) return true;
  if (scratch.size() <= kMaxParts) {
    parts.swap(scratch);
    return true;
  }
  std::erase_if(parts, [&](const TRect& p) { return IntersectRect(p, r) == p; });
  return false;
}

// The parts of area, on the form surface, that no window above w covers: the windowed siblings
// after w in z-order, and those of each of its parents. A window is opaque, so what it covers
// would only be painted over; on a form of many stacked windows this keeps each paint to what
// shows, and a window covered whole is not painted at all. Windows above that could not be cut
// out without too many pieces go to kept: the paint must leave their pixels as they are. origin
// is w's (0, 0) on the surface.
void UncoveredParts(const TWinControl& w, TPoint origin, const TRect& area,
                    std::vector<TRect>& parts, std::vector<TRect>& kept) {
  parts.assign(1, area);
  std::vector<TRect> scratch;
  const TWinControl* c = &w;
  for (const TWinControl* parent = c->Parent(); parent; c = parent, parent = parent->Parent()) {
    const TPoint parentClient = origin.Offset(-std::int64_t{c->Left()}, -std::int64_t{c->Top()});
    // The nearest windows first: stacked windows of one size then leave a strip or nothing
    // after the first cut instead of a staircase of pieces.
    int at = parent->ControlCount() - 1;
    while (at >= 0 && parent->Controls(at) != c) --at;
    for (int i = at + 1; i < parent->ControlCount(); ++i) {
      // The rectangle first: most siblings of a form with many of them miss what is left, and
      // that test is far cheaper than the cast.
      TControl* sibling = parent->Controls(i);
      if (!sibling->Visible()) continue;
      const TRect r = sibling->BoundsRect().Offset(parentClient.X, parentClient.Y);
      if (std::none_of(parts.begin(), parts.end(),
                       [&](const TRect& p) { return !IntersectRect(p, r).IsEmpty(); }))
        continue;
      auto* above = dynamic_cast<TWinControl*>(sibling);
      if (!above || !above->HandleAllocated()) continue;
      if (!CutOut(parts, r, scratch)) kept.push_back(IntersectRect(r, area));
      if (parts.empty()) return;
    }
    const TPoint po = parent->ClientOffset();
    origin = parentClient.Offset(-std::int64_t{po.X}, -std::int64_t{po.Y});
  }
  // Only what still meets a part to paint needs keeping.
  std::erase_if(kept, [&](const TRect& k) {
    return std::none_of(parts.begin(), parts.end(),
                        [&](const TRect& p) { return !IntersectRect(p, k).IsEmpty(); });
  });
}

void CopyRect(const TSurface& dst, TPoint to, const TSurface& src, const TRect& from) {
  for (std::int32_t y = 0; y < from.Height(); ++y)
    std::memcpy(dst.Row(to.Y + y) + to.X, src.Row(from.Top + y) + from.Left,
                sizeof(std::uint32_t) * static_cast<std::size_t>(from.Width()));
}

// Erase, paint, then the windowless children in z-order, each clipped to its rectangle and to
// the client area (a form's scroll bars lie beside it). A window that paints every pixel itself
// (csOpaque) is not erased first.
void PaintOn(TWinControl& w, const TDeviceContext& dc) {
  if (!w.ControlStyle().Contains(csOpaque))
    w.Perform(WM_ERASEBKGND, reinterpret_cast<std::uintptr_t>(&dc));
  w.Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&dc));
  const TRect client = IntersectRect(w.ClientRect().Offset(dc.Origin.X, dc.Origin.Y), dc.Clip);
  for (int i = 0; i < w.ControlCount(); ++i) {
    TControl* c = w.Controls(i);
    if (!c->Visible() || dynamic_cast<TWinControl*>(c)) continue;
    const TPoint at = dc.Origin.Offset(c->Left(), c->Top());
    const TRect r = IntersectRect(Bounds(at.X, at.Y, c->Width(), c->Height()), client);
    if (r.IsEmpty()) continue;
    const TDeviceContext child{dc.Surface, at, r};
    c->Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&child));
  }
}

}  // namespace

void TWindowPainter::FillDeviceClip(HDC dc, TColor color) {
  if (!dc || !dc->Surface.Pixels) return;
  const std::uint32_t pixel = ColorToPixel(color);
  const TRect r = IntersectRect(dc->Clip, dc->Surface.Bounds());
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = dc->Surface.Row(y);
    std::fill(row + r.Left, row + r.Right, pixel);
  }
}

TRect TWindowPainter::PaintWindow(TWinControl& w, bool present) {
  TForm* form = w.GetParentForm();
  if (!form || !form->WindowId()) return {};
  TBackend& backend = CurrentBackend();
  const TSurface surface = backend.WindowSurface(form->WindowId());
  if (!surface.Pixels) return {};
  const TPlacement place = Place(w, surface);
  const TRect dirty =
      IntersectRect(w.UpdateRect().Offset(place.Origin.X, place.Origin.Y), place.Visible);
  // Cleared first, so a paint that raises is not repeated for ever.
  w.Validate();
  if (dirty.IsEmpty()) return {};
  std::vector<TRect> parts, kept;
  UncoveredParts(w, place.Origin, dirty, parts, kept);
  if (parts.empty()) return {};
  const TPoint co = w.ClientOffset();
  const TPoint clientOrigin = place.Origin.Offset(co.X, co.Y);
  std::vector<TRect> holes;
  if (w.DoubleBuffered()) {
    // The private buffer is painted once; only the parts that show are copied from it.
    const TSize e = w.WindowExtent();
    TBitmap& buffer = w.PaintBuffer();
    buffer.SetSize(e.cx, e.cy);
    const TSurface bs = buffer.Surface();
    const std::int64_t backX = -std::int64_t{place.Origin.X}, backY = -std::int64_t{place.Origin.Y};
    PaintOn(w, {bs, co, dirty.Offset(backX, backY)});
    CollectHoles(w, clientOrigin, dirty, holes);
    holes.insert(holes.end(), kept.begin(), kept.end());
    std::vector<TRect> pieces;
    for (const TRect& part : parts) SubtractHoles(part, holes, pieces);
    for (const TRect& r : pieces) CopyRect(surface, {r.Left, r.Top}, bs, r.Offset(backX, backY));
  } else {
    for (const TRect& part : parts) {
      holes.assign(kept.begin(), kept.end());
      CollectHoles(w, clientOrigin, part, holes);
      THoleKeeper keep(surface, holes);
      PaintOn(w, {surface, clientOrigin, part});
    }
  }
  if (present) backend.Present(form->WindowId(), dirty);
  return dirty;
}

namespace {
void PaintBranch(TWinControl& w, TRect& painted) {
  if (!w.UpdateRect().IsEmpty())
    painted = UnionRect(painted, TWindowPainter::PaintWindow(w, false));
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w.Controls(i));
    if (child && child->Visible() && child->HandleAllocated()) PaintBranch(*child, painted);
  }
}

void InvalidateBranch(TWinControl& w, TPoint origin, const TRect& area) {
  w.InvalidateRect(area.Offset(-std::int64_t{origin.X}, -std::int64_t{origin.Y}));
  const TPoint co = w.ClientOffset();
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w.Controls(i));
    if (child && child->HandleAllocated())
      InvalidateBranch(*child, origin.Offset(co.X, co.Y).Offset(child->Left(), child->Top()), area);
  }
}
}  // namespace

void TWindowPainter::PaintTree(TForm& form) {
  if (!form.Showing()) return;
  TRect painted;
  try {
    PaintBranch(form, painted);
  } catch (...) {
    // The windows painted before the one that failed are valid now, so nothing would paint
    // them again: what they drew must reach the screen with this round or never.
    if (!painted.IsEmpty()) CurrentBackend().Present(form.WindowId(), painted);
    throw;
  }
  if (painted.IsEmpty()) return;
  StartupTrace::Step("first paint");
  CurrentBackend().Present(form.WindowId(), painted);
  StartupTrace::Step("first present");
}

void TWindowPainter::InvalidateFormArea(TForm& form, const TRect& area) {
  InvalidateBranch(form, {0, 0}, area);
}

void TWindowPainter::PaintGraphicControl(TGraphicControl& g) {
  TWinControl* parent = g.Parent();
  TForm* form = g.GetParentForm();
  if (!parent || !form || !form->WindowId() || !g.Showing()) return;
  TBackend& backend = CurrentBackend();
  const TSurface surface = backend.WindowSurface(form->WindowId());
  if (!surface.Pixels) return;
  const TPlacement place = Place(*parent, surface);
  const TPoint co = parent->ClientOffset();
  const TPoint clientOrigin = place.Origin.Offset(co.X, co.Y);
  const TPoint at = clientOrigin.Offset(g.Left(), g.Top());
  const TRect r =
      IntersectRect(IntersectRect(Bounds(at.X, at.Y, g.Width(), g.Height()), place.Visible),
                    parent->ClientRect().Offset(clientOrigin.X, clientOrigin.Y));
  if (r.IsEmpty()) return;
  std::vector<TRect> parts, kept, holes;
  UncoveredParts(*parent, place.Origin, r, parts, kept);
  if (parts.empty()) return;
  for (const TRect& part : parts) {
    holes.assign(kept.begin(), kept.end());
    CollectHoles(*parent, clientOrigin, part, holes);
    THoleKeeper keep(surface, holes);
    const TDeviceContext dc{surface, at, part};
    g.Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&dc));
  }
  backend.Present(form->WindowId(), r);
}
