#include "HoleKeeper.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using TSpan = std::pair<std::int32_t, std::int32_t>;

// Cuts area into bands between the holes' top and bottom edges and hands each band, top to
// bottom, to visit with the holes' merged, sorted left-right spans across it (empty where no
// hole crosses the band). Spans are clipped to area.
template <class TVisit>
void ForEachBand(const TRect& area, const std::vector<TRect>& holes, TVisit visit) {
  if (area.IsEmpty()) return;
  std::vector<std::int32_t> ys{area.Top, area.Bottom};
  for (const TRect& h : holes) {
    if (h.IsEmpty()) continue;
    ys.push_back(std::clamp(h.Top, area.Top, area.Bottom));
    ys.push_back(std::clamp(h.Bottom, area.Top, area.Bottom));
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<TSpan> spans;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const std::int32_t top = ys[i], bottom = ys[i + 1];
    spans.clear();
    for (const TRect& h : holes) {
      const std::int32_t l = std::max(h.Left, area.Left), r = std::min(h.Right, area.Right);
      if (h.Top <= top && h.Bottom >= bottom && l < r) spans.push_back({l, r});
    }
    std::sort(spans.begin(), spans.end());
    // Overlapping and touching spans become one, so that no pixel is counted twice.
    std::size_t merged = 0;
    for (const TSpan& s : spans) {
      if (merged > 0 && s.first <= spans[merged - 1].second)
        spans[merged - 1].second = std::max(spans[merged - 1].second, s.second);
      else
        spans[merged++] = s;
    }
    spans.resize(merged);
    visit(top, bottom, spans);
  }
}

}  // namespace

void SubtractHoles(const TRect& area, const std::vector<TRect>& holes, std::vector<TRect>& out) {
  ForEachBand(area, holes, [&](std::int32_t top, std::int32_t bottom, const std::vector<TSpan>& s) {
    std::int32_t x = area.Left;
    for (auto [l, r] : s) {
      if (l > x) out.push_back({x, top, l, bottom});
      x = r;
    }
    if (x < area.Right) out.push_back({x, top, area.Right, bottom});
  });
}

THoleKeeper::THoleKeeper(const TSurface& s, const std::vector<TRect>& holes)
    : FSurface(s), FHoles(holes) {
  if (FHoles.empty()) return;  // the usual case for a control's own paint, at no cost
  // The union is walked band by band each time rather than kept, since holes that cross in a
  // grid would make it many more rectangles than there are holes.
  std::int64_t n = 0;
  ForEachBand(s.Bounds(), FHoles, [&](std::int32_t top, std::int32_t bottom, const auto& spans) {
    for (auto [l, r] : spans) n += std::int64_t{r - l} * (bottom - top);
  });
  if (n == 0) return;
  // The union lies within the surface, so it has no more pixels than the surface.
  FReserved = TPixelBudget::Process().Reserve(static_cast<std::int32_t>(n), 1,
                                              "the pixels under child windows");
  FSaved.resize(static_cast<std::size_t>(n));
  std::uint32_t* at = FSaved.data();
  ForEachBand(s.Bounds(), FHoles, [&](std::int32_t top, std::int32_t bottom, const auto& spans) {
    for (std::int32_t y = top; y < bottom; ++y)
      for (auto [l, r] : spans) {
        std::memcpy(at, s.Row(y) + l, sizeof(std::uint32_t) * (r - l));
        at += r - l;
      }
  });
}

THoleKeeper::~THoleKeeper() {
  if (FSaved.empty()) return;
  const std::uint32_t* at = FSaved.data();
  ForEachBand(FSurface.Bounds(), FHoles,
              [&](std::int32_t top, std::int32_t bottom, const auto& spans) {
                for (std::int32_t y = top; y < bottom; ++y)
                  for (auto [l, r] : spans) {
                    std::memcpy(FSurface.Row(y) + l, at, sizeof(std::uint32_t) * (r - l));
                    at += r - l;
                  }
              });
}
