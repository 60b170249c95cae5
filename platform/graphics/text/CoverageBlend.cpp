#include "graphics/text/CoverageBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// round((src * a + dst * (255 - a)) / 255) for the red and blue bytes together and the green
// byte alone: exact at a = 0 and a = 255, so fully covered and uncovered pixels never drift.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * ia + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  std::uint32_t g = (src & 0x00FF00) * a + (dst & 0x00FF00) * ia + 0x008000;
  g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
  return rb | g;
}

inline void BlendPixel(std::uint32_t& out, std::uint32_t src, std::uint32_t a) {
  if (a == 0) return;
  out = a == 255 ? src : Blend(out, src, a);
}

#if defined(__SSE2__)
// Two pixels' channels in 16-bit lanes, each v = s * a + d * (255 - a) + 128 turned into
// (v + (v >> 8)) >> 8: the same rounding as Blend, which never carries across a byte, so the
// result is the scalar one bit for bit.
inline __m128i BlendLanes(__m128i d, __m128i s, __m128i a) {
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  __m128i v = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia));
  v = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Four pixels at once. Text masks are mostly empty or fully covered, so those blocks cost a
// test or one store; a pixel left uncovered keeps all of its bytes, and a blended one gets the
// zero top byte that Blend gives.
inline void BlendFour(std::uint32_t* out, const std::uint8_t* in, std::uint32_t src,
                      __m128i src16) {
  std::uint32_t mask;
  std::memcpy(&mask, in, 4);
  if (mask == 0) return;
  if (mask == 0xFFFFFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_set1_epi32(static_cast<int>(src)));
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(mask));
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in all four of its bytes
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
  const __m128i lo = BlendLanes(_mm_unpacklo_epi8(d, zero), src16, _mm_unpacklo_epi8(a, zero));
  const __m128i hi = BlendLanes(_mm_unpackhi_epi8(d, zero), src16, _mm_unpackhi_epi8(a, zero));
  const __m128i blended = _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(0x00FFFFFF));
  const __m128i uncovered = _mm_cmpeq_epi32(a, zero);
  const __m128i result =
      _mm_or_si128(_mm_and_si128(uncovered, d), _mm_andnot_si128(uncovered, blended));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
}

// Eight pixels at once where the processor has 256-bit integer lanes, the same steps as
// BlendFour. Unpacking and packing work within each 128-bit half, and the coverage and the
// destination are unpacked alike, so every pixel meets its own coverage and keeps its place.
__attribute__((target("avx2"))) inline __m256i BlendWideLanes(__m256i d, __m256i s, __m256i a) {
  const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, ia));
  v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

__attribute__((target("avx2"))) std::int64_t BlendRowWide(std::uint32_t* out,
                                                          const std::uint8_t* in,
                                                          std::int64_t count, std::uint32_t src) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i fill = _mm256_set1_epi32(static_cast<int>(src));
  const __m256i src16 = _mm256_unpacklo_epi8(fill, zero);
  std::int64_t col = 0;
  for (; col + 8 <= count; col += 8) {
    std::uint64_t mask;
    std::memcpy(&mask, in + col, 8);
    if (mask == 0) continue;
    auto* p = reinterpret_cast<__m256i*>(out + col);
    if (mask == ~std::uint64_t{0}) {
      _mm256_storeu_si256(p, fill);
      continue;
    }
    // Each pixel's coverage in all four of its bytes.
    const __m256i a = _mm256_mullo_epi32(
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + col))),
        _mm256_set1_epi32(0x01010101));
    const __m256i d = _mm256_loadu_si256(p);
    const __m256i lo =
        BlendWideLanes(_mm256_unpacklo_epi8(d, zero), src16, _mm256_unpacklo_epi8(a, zero));
    const __m256i hi =
        BlendWideLanes(_mm256_unpackhi_epi8(d, zero), src16, _mm256_unpackhi_epi8(a, zero));
    const __m256i blended =
        _mm256_and_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(0x00FFFFFF));
    const __m256i uncovered = _mm256_cmpeq_epi32(a, zero);
    _mm256_storeu_si256(p, _mm256_or_si256(_mm256_and_si256(uncovered, d),
                                           _mm256_andnot_si256(uncovered, blended)));
  }
  return col;
}

bool HasWideLanes() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#endif

}  // namespace

TRect BlendCoverage(const TSurface& surface, const TRect& clip, std::int64_t x, std::int64_t y,
                   const std::uint8_t* mask, std::int32_t width, std::int32_t height,
                   std::uint32_t pixel) {
  const std::int64_t left = std::max<std::int64_t>(x, clip.Left);
  const std::int64_t top = std::max<std::int64_t>(y, clip.Top);
  const std::int64_t right = std::min<std::int64_t>(x + width, clip.Right);
  const std::int64_t bottom = std::min<std::int64_t>(y + height, clip.Bottom);
  if (left >= right || top >= bottom) return {};
  const std::uint32_t src = pixel & 0xFFFFFF;
#if defined(__SSE2__)
  const __m128i src16 =
      _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), _mm_setzero_si128());
#endif
  const std::int64_t count = right - left;
#if defined(__SSE2__)
  const bool wide = HasWideLanes();
#endif
  for (std::int64_t row = top; row < bottom; ++row) {
    const std::uint8_t* in = mask + (row - y) * width + (left - x);
    std::uint32_t* out = surface.Row(static_cast<std::int32_t>(row)) + left;
    std::int64_t col = 0;
#if defined(__SSE2__)
    if (wide) col = BlendRowWide(out, in, count, src);
    for (; col + 4 <= count; col += 4) BlendFour(out + col, in + col, src, src16);
#endif
    for (; col < count; ++col) BlendPixel(out[col], src, in[col]);
  }
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
          static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}
