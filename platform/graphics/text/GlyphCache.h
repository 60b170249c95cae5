#pragma once

#include <cstddef>
#include <list>

#include "graphics/text/Glyph.h"

// The coverage of every rendered glyph of the process, bounded in bytes: when a new glyph
// passes the limit, the least recently used ones let their coverage go (their metrics stay) and
// render again when next drawn. The glyph just added always stays, so a line can be drawn
// whatever its size.
class TGlyphCache {
 public:
  // Room for the demo's faces many times over; a glyph of the tallest font is about a megabyte.
  static constexpr std::size_t kDefaultLimit = 16 * 1024 * 1024;

  static TGlyphCache& Instance();

  std::size_t Limit() const { return FLimit; }
  // Lets glyphs go at once until the cache is within the new limit.
  void SetLimit(std::size_t bytes);
  std::size_t Bytes() const { return FBytes; }

  // Counts a glyph's coverage in as the most recently used.
  void Add(TGlyph& glyph);
  // Marks a cached glyph as the most recently used.
  void Touch(TGlyph& glyph) {
    if (glyph.Cached) FOrder.splice(FOrder.begin(), FOrder, glyph.InCache);
  }
  // Lets a glyph's coverage go and stops counting it.
  void Remove(TGlyph& glyph);

 private:
  TGlyphCache() = default;
  void Trim();

  std::list<TGlyph*> FOrder;  // most recently used first
  std::size_t FBytes = 0;
  std::size_t FLimit = kDefaultLimit;
};
