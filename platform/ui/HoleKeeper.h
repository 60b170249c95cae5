#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "graphics/PixelBudget.h"
#include "graphics/Surface.h"

// Saves the pixels under a parent's child windows (the holes) so that painting the parent
// beneath them can be undone when the keeper goes. Holes may overlap and may reach past the
// surface: only their union within the surface is saved, once, so the saved pixels never
// outnumber the surface's, and they are reserved from the process's pixel budget first.
class THoleKeeper {
 public:
  // Raises EOutOfResources, before touching the surface, when the budget cannot take them.
  THoleKeeper(const TSurface& surface, const std::vector<TRect>& holes);
  ~THoleKeeper();
  THoleKeeper(const THoleKeeper&) = delete;
  THoleKeeper& operator=(const THoleKeeper&) = delete;

  // How many pixels are kept: the area of the holes' union within the surface.
  std::int64_t SavedPixels() const { return static_cast<std::int64_t>(FSaved.size()); }

 private:
  TSurface FSurface;
  std::vector<TRect> FHoles;
  std::vector<std::uint32_t> FSaved;
  TPixelBudget::TReservation FReserved;
};

// The parts of area outside every hole, as disjoint rectangles.
void SubtractHoles(const TRect& area, const std::vector<TRect>& holes, std::vector<TRect>& out);
