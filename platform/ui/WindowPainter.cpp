#include "WindowPainter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Form.h"
#include "GraphicControl.h"
#include "WinControl.h"
#include "backend/Backend.h"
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
    const std::int32_t dx = o.X + c->Left(), dy = o.Y + c->Top();
    p.Origin = {p.Origin.X + dx, p.Origin.Y + dy};
    p.Visible = IntersectRect(p.Visible.Offset(dx, dy), parent->ClientRect().Offset(o.X, o.Y));
  }
  p.Visible = IntersectRect(p.Visible, surface.Bounds());
  return p;
}

// The child windows inside area, which a parent's painting must leave as they are.
void CollectHoles(const TWinControl& w, TPoint clientOrigin, const TRect& area,
                  std::vector<TRect>& holes) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w.Controls(i));
    if (!child || !child->Visible() || !child->HandleAllocated()) continue;
    const TRect r = IntersectRect(child->BoundsRect().Offset(clientOrigin.X, clientOrigin.Y), area);
    if (!r.IsEmpty()) holes.push_back(r);
  }
}

void CopyRect(const TSurface& dst, TPoint to, const TSurface& src, const TRect& from) {
  for (std::int32_t y = 0; y < from.Height(); ++y)
    std::memcpy(dst.Row(to.Y + y) + to.X, src.Row(from.Top + y) + from.Left,
                sizeof(std::uint32_t) * static_cast<std::size_t>(from.Width()));
}

// Saves the pixels of the holes so that painting beneath them can be undone.
class THoleKeeper {
 public:
  THoleKeeper(const TSurface& s, const std::vector<TRect>& holes) : FSurface(s), FHoles(holes) {
    std::size_t n = 0;
    for (const TRect& r : holes) n += static_cast<std::size_t>(r.Width()) * r.Height();
    if (n == 0) return;
    FSaved.resize(n);
    std::uint32_t* at = FSaved.data();
    for (const TRect& r : holes)
      for (std::int32_t y = r.Top; y < r.Bottom; ++y, at += r.Width())
        std::memcpy(at, s.Row(y) + r.Left, sizeof(std::uint32_t) * r.Width());
  }
  ~THoleKeeper() {
    const std::uint32_t* at = FSaved.data();
    if (FSaved.empty()) return;
    for (const TRect& r : FHoles)
      for (std::int32_t y = r.Top; y < r.Bottom; ++y, at += r.Width())
        std::memcpy(FSurface.Row(y) + r.Left, at, sizeof(std::uint32_t) * r.Width());
  }

 private:
  TSurface FSurface;
  const std::vector<TRect>& FHoles;
  std::vector<std::uint32_t> FSaved;
};

// Erase, paint, then the windowless children in z-order, each clipped to its rectangle.
void PaintOn(TWinControl& w, const TDeviceContext& dc) {
  w.Perform(WM_ERASEBKGND, reinterpret_cast<std::uintptr_t>(&dc));
  w.Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&dc));
  for (int i = 0; i < w.ControlCount(); ++i) {
    TControl* c = w.Controls(i);
    if (!c->Visible() || dynamic_cast<TWinControl*>(c)) continue;
    const TPoint at{dc.Origin.X + c->Left(), dc.Origin.Y + c->Top()};
    const TRect r = IntersectRect(Bounds(at.X, at.Y, c->Width(), c->Height()), dc.Clip);
    if (r.IsEmpty()) continue;
    const TDeviceContext child{dc.Surface, at, r};
    c->Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&child));
  }
}

// The parts of area outside every hole, as rectangles: bands between the holes' top and bottom
// edges, cut at their left and right edges.
void Subtract(const TRect& area, const std::vector<TRect>& holes, std::vector<TRect>& out) {
  if (holes.empty()) {
    out.push_back(area);
    return;
  }
  std::vector<std::int32_t> ys{area.Top, area.Bottom};
  for (const TRect& h : holes) {
    ys.push_back(h.Top);
    ys.push_back(h.Bottom);
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::int32_t top = ys[i], bottom = ys[i + 1];
    if (top < area.Top || bottom > area.Bottom || top >= bottom) continue;
    std::vector<std::pair<std::int32_t, std::int32_t>> cuts;
    for (const TRect& h : holes)
      if (h.Top <= top && h.Bottom >= bottom) cuts.push_back({h.Left, h.Right});
    std::sort(cuts.begin(), cuts.end());
    std::int32_t x = area.Left;
    for (auto [l, r] : cuts) {
      if (l > x) out.push_back({x, top, l, bottom});
      x = std::max(x, r);
    }
    if (x < area.Right) out.push_back({x, top, area.Right, bottom});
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
  const TPoint co = w.ClientOffset();
  const TPoint clientOrigin{place.Origin.X + co.X, place.Origin.Y + co.Y};
  std::vector<TRect> holes;
  CollectHoles(w, clientOrigin, dirty, holes);

  if (w.DoubleBuffered()) {
    const TSize e = w.WindowExtent();
    TBitmap& buffer = w.PaintBuffer();
    buffer.SetSize(e.cx, e.cy);
    const TSurface bs = buffer.Surface();
    const TDeviceContext dc{bs, co, dirty.Offset(-place.Origin.X, -place.Origin.Y)};
    PaintOn(w, dc);
    std::vector<TRect> parts;
    Subtract(dirty, holes, parts);
    for (const TRect& r : parts)
      CopyRect(surface, {r.Left, r.Top}, bs, r.Offset(-place.Origin.X, -place.Origin.Y));
  } else {
    THoleKeeper keep(surface, holes);
    const TDeviceContext dc{surface, clientOrigin, dirty};
    PaintOn(w, dc);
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
  w.InvalidateRect(area.Offset(-origin.X, -origin.Y));
  const TPoint co = w.ClientOffset();
  for (int i = 0; i < w.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(w.Controls(i));
    if (child && child->HandleAllocated())
      InvalidateBranch(*child, {origin.X + co.X + child->Left(), origin.Y + co.Y + child->Top()},
                       area);
  }
}
}  // namespace

void TWindowPainter::PaintTree(TForm& form) {
  if (!form.Showing()) return;
  TRect painted;
  PaintBranch(form, painted);
  if (!painted.IsEmpty()) CurrentBackend().Present(form.WindowId(), painted);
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
  const TPoint at{place.Origin.X + co.X + g.Left(), place.Origin.Y + co.Y + g.Top()};
  const TRect r = IntersectRect(Bounds(at.X, at.Y, g.Width(), g.Height()), place.Visible);
  if (r.IsEmpty()) return;
  std::vector<TRect> holes;
  CollectHoles(*parent, {place.Origin.X + co.X, place.Origin.Y + co.Y}, r, holes);
  {
    THoleKeeper keep(surface, holes);
    const TDeviceContext dc{surface, at, r};
    g.Perform(WM_PAINT, reinterpret_cast<std::uintptr_t>(&dc));
  }
  backend.Present(form->WindowId(), r);
}
