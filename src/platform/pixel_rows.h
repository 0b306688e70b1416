// The row loops of the fast drawing paths. Each writes what the plain
// path's per-pixel blend writes: alpha 0 adds nothing and blends to the old
// pixel, alpha 255 blends to the new one, so none of them needs a branch.
// Blends and additions take four pixels at a time in 16-bit lanes where
// the processor has SSE2 (every x86-64 has); the compiler's own
// vectorising of the 32-bit loops spent most of its time on multiplies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/fast_drawing.h"

enum class Factor { Alpha, AlphaTimesAmount, Amount };

template <Factor factor>
inline std::uint32_t factorOf(std::uint32_t pixel, std::uint32_t amount) {
  if (factor == Factor::Alpha) {
    return pixel >> 24;
  }
  if (factor == Factor::AlphaTimesAmount) {
    return div255((pixel >> 24) * amount);
  }
  return amount;
}

template <Factor factor>
inline std::uint32_t blendPixel(std::uint32_t p, std::uint32_t q,
                                std::uint32_t amount) {
  std::uint32_t f = factorOf<factor>(p, amount), k = 255 - f;
  std::uint32_t r = div255(((p >> 16) & 0xFF) * f + ((q >> 16) & 0xFF) * k);
  std::uint32_t g = div255(((p >> 8) & 0xFF) * f + ((q >> 8) & 0xFF) * k);
  std::uint32_t b = div255((p & 0xFF) * f + (q & 0xFF) * k);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

template <Factor factor>
inline std::uint32_t addPixel(std::uint32_t p, std::uint32_t q,
                              std::uint32_t amount) {
  std::uint32_t f = factorOf<factor>(p, amount);
  std::uint32_t r = std::min<std::uint32_t>(
      255, ((q >> 16) & 0xFF) + div255(((p >> 16) & 0xFF) * f));
  std::uint32_t g = std::min<std::uint32_t>(
      255, ((q >> 8) & 0xFF) + div255(((p >> 8) & 0xFF) * f));
  std::uint32_t b =
      std::min<std::uint32_t>(255, (q & 0xFF) + div255((p & 0xFF) * f));
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
namespace wide {

// Two pixels, one channel a 16-bit lane. div255 of each lane up to
// 255 x 255, the same rounding: (t + t / 256) / 256 with t = v + 128 never
// leaves 16 bits.
inline __m128i div255(__m128i v) {
  __m128i t = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

template <Factor factor>
inline __m128i factors(__m128i pixels, __m128i amount) {
  if (factor == Factor::Amount) {
    return amount;
  }
  __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
  if (factor == Factor::Alpha) {
    return alpha;
  }
  return div255(_mm_mullo_epi16(alpha, amount));
}

template <Factor factor>
inline __m128i blendTwo(__m128i p, __m128i q, __m128i amount) {
  __m128i f = factors<factor>(p, amount);
  __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), f);
  return div255(_mm_add_epi16(_mm_mullo_epi16(p, f), _mm_mullo_epi16(q, k)));
}

template <Factor factor>
inline __m128i addedTwo(__m128i p, __m128i amount) {
  return div255(_mm_mullo_epi16(p, factors<factor>(p, amount)));
}

inline __m128i load(const std::uint32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline void store(std::uint32_t* at, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(v, _mm_set1_epi32(-16777216)));  // 0xFF000000
}

template <Factor factor>
inline int blendFour(std::uint32_t* d, const std::uint32_t* s, int n,
                     std::uint32_t amount) {
  __m128i zero = _mm_setzero_si128();
  __m128i a = _mm_set1_epi16(static_cast<short>(amount));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i p = load(s + i), q = load(d + i);
    __m128i low = blendTwo<factor>(_mm_unpacklo_epi8(p, zero),
                                   _mm_unpacklo_epi8(q, zero), a);
    __m128i high = blendTwo<factor>(_mm_unpackhi_epi8(p, zero),
                                    _mm_unpackhi_epi8(q, zero), a);
    store(d + i, _mm_packus_epi16(low, high));
  }
  return i;
}

template <Factor factor>
inline int addFour(std::uint32_t* d, const std::uint32_t* s, int n,
                   std::uint32_t amount) {
  __m128i zero = _mm_setzero_si128();
  __m128i a = _mm_set1_epi16(static_cast<short>(amount));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i p = load(s + i);
    __m128i low = addedTwo<factor>(_mm_unpacklo_epi8(p, zero), a);
    __m128i high = addedTwo<factor>(_mm_unpackhi_epi8(p, zero), a);
    store(d + i, _mm_adds_epu8(load(d + i), _mm_packus_epi16(low, high)));
  }
  return i;
}

inline int brightenFour(std::uint32_t* out, const std::uint32_t* s, int n,
                        const DrawSettings& lit) {
  __m128i zero = _mm_setzero_si128();
  // Lanes b, g, r, a of two pixels; 255 keeps the alpha as it is.
  __m128i f =
      _mm_set_epi16(255, static_cast<short>(lit.r), static_cast<short>(lit.g),
                    static_cast<short>(lit.b), 255, static_cast<short>(lit.r),
                    static_cast<short>(lit.g), static_cast<short>(lit.b));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i p = load(s + i);
    __m128i low = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), f));
    __m128i high = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), f));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_packus_epi16(low, high));
  }
  return i;
}

}  // namespace wide
#endif

// The source multiplied by the brightness as the renderer's tables do it
// (v x factor / 255, rounded), alpha kept.
inline void brightenRow(std::uint32_t* out, const std::uint32_t* s, int n,
                        const DrawSettings& lit) {
  int i = 0;
#if defined(__SSE2__)
  i = wide::brightenFour(out, s, n, lit);
#endif
  for (; i < n; ++i) {
    std::uint32_t c = s[i];
    out[i] =
        (c & 0xFF000000u) |
        (static_cast<std::uint32_t>(lit.tables[0][(c >> 16) & 0xFF]) << 16) |
        (static_cast<std::uint32_t>(lit.tables[1][(c >> 8) & 0xFF]) << 8) |
        lit.tables[2][c & 0xFF];
  }
}

// Every alpha is 255 already. A whole row of a chip (32 pixels, some 8,000
// of them a frame) is copied by a copy of fixed size, which the compiler
// writes out in place: a call to memcpy costs more than those 128 bytes.
inline void opaqueRow(std::uint32_t* d, const std::uint32_t* s, int n,
                      std::uint32_t) {
  constexpr int chipRow = 32;
  if (n == chipRow) {
#if defined(__clang__)
    // Clang for WebAssembly calls memcpy even for this fixed size unless
    // told to write the copy out.
    __builtin_memcpy_inline(d, s, chipRow * sizeof *d);
#else
    std::memcpy(d, s, chipRow * sizeof *d);
#endif
    return;
  }
  std::memcpy(d, s, static_cast<size_t>(n) * sizeof *d);
}

inline void copyRow(std::uint32_t* d, const std::uint32_t* s, int n,
                    std::uint32_t) {
  for (int i = 0; i < n; ++i) {
    d[i] = s[i] | 0xFF000000u;
  }
}

// Every alpha is 0 or 255.
inline void keyedRow(std::uint32_t* d, const std::uint32_t* s, int n,
                     std::uint32_t) {
  for (int i = 0; i < n; ++i) {
    d[i] = (s[i] >> 24) != 0 ? s[i] | 0xFF000000u : d[i];
  }
}

template <Factor factor>
inline void blendRow(std::uint32_t* d, const std::uint32_t* s, int n,
                     std::uint32_t amount) {
  int i = 0;
#if defined(__SSE2__)
  i = wide::blendFour<factor>(d, s, n, amount);
#endif
  for (; i < n; ++i) {
    d[i] = blendPixel<factor>(s[i], d[i], amount);
  }
}

template <Factor factor>
inline void addRow(std::uint32_t* d, const std::uint32_t* s, int n,
                   std::uint32_t amount) {
  int i = 0;
#if defined(__SSE2__)
  i = wide::addFour<factor>(d, s, n, amount);
#endif
  for (; i < n; ++i) {
    d[i] = addPixel<factor>(s[i], d[i], amount);
  }
}
