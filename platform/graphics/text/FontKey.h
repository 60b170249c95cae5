#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The attributes of a font that choose its faces. Colour never does; of the character sets only
// the Hangul one matters, because it asks for Korean fonts first.
struct TFontKey {
  std::string Name;
  std::int32_t PixelHeight = 0;  // the character (em) height in pixels
  bool Bold = false;
  bool Italic = false;
  bool Korean = false;

  friend bool operator==(const TFontKey&, const TFontKey&) = default;
};

struct TFontKeyHash {
  std::size_t operator()(const TFontKey& key) const {
    std::size_t h = std::hash<std::string>{}(key.Name);
    std::size_t bits = static_cast<std::uint32_t>(key.PixelHeight);
    bits = bits << 3 | (key.Bold ? 1u : 0u) | (key.Italic ? 2u : 0u) | (key.Korean ? 4u : 0u);
    return h ^ (bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
  }
};
