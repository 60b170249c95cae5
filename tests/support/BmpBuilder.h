#pragma once

// Writes uncompressed BMP files for tests, so that a test states the pixels it means and the
// header fields it breaks instead of carrying opaque bytes.

#include <cstdint>
#include <vector>

namespace bmptest {

// The standard 16-colour palette as 0x00RRGGBB, in its usual order.
inline constexpr std::uint32_t kPalette16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct TBmpLayout {
  std::int32_t Width = 0;
  std::int32_t Height = 0;  // as written: negative for rows stored top-down
  std::uint16_t Depth = 24;
  std::vector<std::uint32_t> Palette;  // written as the colour table (0x00RRGGBB)
  std::uint32_t Compression = 0;
  std::uint32_t ColorsUsed = 0;  // 0: the palette's size, as written
};

inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// values[y][x] top row first: palette indices up to 8 bits, 0x00RRGGBB colours above. The
// pixel data is left zero when values is empty.
inline std::vector<std::uint8_t> Bmp(const TBmpLayout& s,
                                     const std::vector<std::vector<std::uint32_t>>& values) {
  const std::uint32_t w = static_cast<std::uint32_t>(s.Width);
  const std::int64_t h = s.Height < 0 ? -std::int64_t{s.Height} : s.Height;
  const std::size_t stride = (std::size_t{w} * s.Depth + 31) / 32 * 4;
  const std::size_t offset = 14 + 40 + s.Palette.size() * 4;
  std::vector<std::uint8_t> b(offset + (values.empty() ? 0 : stride * h));
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, static_cast<std::uint32_t>(offset));
  Put32(b, 14, 40);
  Put32(b, 18, w);
  Put32(b, 22, static_cast<std::uint32_t>(s.Height));
  Put16(b, 26, 1);
  Put16(b, 28, s.Depth);
  Put32(b, 30, s.Compression);
  Put32(b, 46, s.ColorsUsed ? s.ColorsUsed : static_cast<std::uint32_t>(s.Palette.size()));
  for (std::size_t i = 0; i < s.Palette.size(); ++i) {
    const std::uint32_t c = s.Palette[i];
    b[54 + 4 * i] = static_cast<std::uint8_t>(c);
    b[55 + 4 * i] = static_cast<std::uint8_t>(c >> 8);
    b[56 + 4 * i] = static_cast<std::uint8_t>(c >> 16);
  }
  for (std::size_t y = 0; y < values.size(); ++y) {
    const std::size_t fileRow = s.Height < 0 ? y : static_cast<std::size_t>(h) - 1 - y;
    std::uint8_t* row = b.data() + offset + fileRow * stride;
    for (std::size_t x = 0; x < values[y].size(); ++x) {
      const std::uint32_t v = values[y][x];
      if (s.Depth >= 24) {
        for (int i = 0; i < 3; ++i)
          row[x * (s.Depth / 8) + i] = static_cast<std::uint8_t>(v >> (8 * i));
      } else {
        const std::size_t bit = x * s.Depth;
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.Depth - bit % 8));
      }
    }
  }
  return b;
}

}  // namespace bmptest
