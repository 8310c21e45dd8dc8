#include "platform/gfx/pixel_rows.hpp"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat {

// Copies n pixels, leaving out those equal to key. Pixels keep their top byte
// clear, so a whole-word compare is a colour compare. Tile drawing spends
// its time here: eight pixels a step where the processor allows, else four.
#if defined(__x86_64__)
static __attribute__((target("avx2"))) void copy_keyed_avx2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n,
                                                     std::uint32_t key) {
  std::int32_t i = 0;
  const __m256i k = _mm256_set1_epi32(static_cast<int>(key));
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i m = _mm256_cmpeq_epi32(sv, k);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(sv, dv, m));
  }
  for (; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

static void copy_keyed_sse2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key) {
  std::int32_t i = 0;
  const __m128i k = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i m = _mm_cmpeq_epi32(sv, k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_and_si128(m, dv), _mm_andnot_si128(m, sv)));
  }
  for (; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

void copy_pixels_keyed(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) copy_keyed_avx2(d, s, n, key);
  else copy_keyed_sse2(d, s, n, key);
}
#else
void copy_pixels_keyed(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key) {
  for (std::int32_t i = 0; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}
#endif

// Copies n pixels between rows that do not overlap. A plain vector loop:
// the string-move instruction behind memmove slows down badly on some
// processors when source and destination lie a multiple of 4 KiB apart,
// which is the rule for rows of two surfaces of one width.
#if defined(__x86_64__)
static __attribute__((target("avx2"))) void copy_row_avx2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  std::int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8), b);
  }
  for (; i < n; ++i) d[i] = s[i];
}

static void copy_row_sse2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  std::int32_t i = 0;
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
  for (; i < n; ++i) d[i] = s[i];
}

void copy_pixels(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) copy_row_avx2(d, s, n);
  else copy_row_sse2(d, s, n);
}
#else
void copy_pixels(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}
#endif

}  // namespace plat
