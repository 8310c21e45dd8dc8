#include "platform/gfx/pixel_rows.hpp"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace plat {

// Under AddressSanitizer each kernel checks each source and destination row
// first, as one access each, and runs its loop unchecked: checking every
// vector step made the map drawing slower in the tests, and a row check
// finds every byte outside its buffer that they would. (A check of a whole
// block would cost more: a sheet's rows lie far apart.)
#if defined(__SANITIZE_ADDRESS__)
#define QV7_UNCHECKED_LOOP __attribute__((no_sanitize_address))
static void check_span(const std::uint32_t* first, std::size_t pixels, bool write) {
  if (pixels == 0) return;
  const std::size_t bytes = pixels * sizeof(std::uint32_t);
  if (void* bad = __asan_region_is_poisoned(const_cast<std::uint32_t*>(first), bytes))
    __asan_report_error(__builtin_return_address(0), __builtin_frame_address(0), __builtin_frame_address(0), bad,
                        write ? 1 : 0, bytes);
}
#else
#define QV7_UNCHECKED_LOOP
static void check_span(const std::uint32_t*, std::size_t, bool) {}
#endif

static void check_rows(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  if (n <= 0) return;
  check_span(s, static_cast<std::size_t>(n), false);
  check_span(d, static_cast<std::size_t>(n), true);
}

// Copies n pixels, leaving out those equal to key. Pixels keep their top byte
// clear, so a whole-word compare is a colour compare. Tile drawing spends
// its time here: eight pixels a step where the processor allows, else four.
#if defined(__x86_64__)
static __attribute__((target("avx2"))) QV7_UNCHECKED_LOOP void copy_keyed_avx2(std::uint32_t* d,
                                                                               const std::uint32_t* s,
                                                                               std::int32_t n, std::uint32_t key) {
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

static QV7_UNCHECKED_LOOP void copy_keyed_sse2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n,
                                               std::uint32_t key) {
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

static void copy_keyed_row(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) copy_keyed_avx2(d, s, n, key);
  else copy_keyed_sse2(d, s, n, key);
}
#else
static QV7_UNCHECKED_LOOP void copy_keyed_row(std::uint32_t* d, const std::uint32_t* s, std::int32_t n,
                                              std::uint32_t key) {
  for (std::int32_t i = 0; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}
#endif

void copy_pixels_keyed(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key) {
  copy_pixel_block_keyed(d, 0, s, 0, 1, n, key);
}

void copy_pixel_block_keyed(std::uint32_t* d, std::size_t d_stride, const std::uint32_t* s, std::size_t s_stride,
                            std::int32_t rows, std::int32_t n, std::uint32_t key) {
  for (std::int32_t y = 0; y < rows; ++y, d += d_stride, s += s_stride) {
    check_rows(d, s, n);
    copy_keyed_row(d, s, n, key);
  }
}

// Copies n pixels between rows that do not overlap. A plain vector loop:
// the string-move instruction behind memmove slows down badly on some
// processors when source and destination lie a multiple of 4 KiB apart,
// which is the rule for rows of two surfaces of one width.
#if defined(__x86_64__)
static __attribute__((target("avx2"))) QV7_UNCHECKED_LOOP void copy_row_avx2(std::uint32_t* d,
                                                                             const std::uint32_t* s,
                                                                             std::int32_t n) {
  std::int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8), b);
  }
  for (; i < n; ++i) d[i] = s[i];
}

static QV7_UNCHECKED_LOOP void copy_row_sse2(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  std::int32_t i = 0;
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
  for (; i < n; ++i) d[i] = s[i];
}

static void copy_row(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) copy_row_avx2(d, s, n);
  else copy_row_sse2(d, s, n);
}
#else
static QV7_UNCHECKED_LOOP void copy_row(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) d[i] = s[i];
}
#endif

void copy_pixels(std::uint32_t* d, const std::uint32_t* s, std::int32_t n) { copy_pixel_block(d, 0, s, 0, 1, n); }

void copy_pixel_block(std::uint32_t* d, std::size_t d_stride, const std::uint32_t* s, std::size_t s_stride,
                      std::int32_t rows, std::int32_t n) {
  for (std::int32_t y = 0; y < rows; ++y, d += d_stride, s += s_stride) {
    check_rows(d, s, n);
    copy_row(d, s, n);
  }
}

// Fills n pixels. The map surface is cleared this way before each
// composition: a vector loop, as the debug builds would store one pixel a
// step.
#if defined(__x86_64__)
static __attribute__((target("avx2"))) QV7_UNCHECKED_LOOP void fill_row_avx2(std::uint32_t* d, std::int32_t n,
                                                                             std::uint32_t pixel) {
  std::int32_t i = 0;
  const __m256i v = _mm256_set1_epi32(static_cast<int>(pixel));
  for (; i + 16 <= n; i += 16) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8), v);
  }
  for (; i < n; ++i) d[i] = pixel;
}

static QV7_UNCHECKED_LOOP void fill_row_sse2(std::uint32_t* d, std::int32_t n, std::uint32_t pixel) {
  std::int32_t i = 0;
  const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
  for (; i < n; ++i) d[i] = pixel;
}

static void fill_row(std::uint32_t* d, std::int32_t n, std::uint32_t pixel) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) fill_row_avx2(d, n, pixel);
  else fill_row_sse2(d, n, pixel);
}
#else
static QV7_UNCHECKED_LOOP void fill_row(std::uint32_t* d, std::int32_t n, std::uint32_t pixel) {
  for (std::int32_t i = 0; i < n; ++i) d[i] = pixel;
}
#endif

void fill_pixel_block(std::uint32_t* d, std::size_t d_stride, std::int32_t rows, std::int32_t n,
                      std::uint32_t pixel) {
  for (std::int32_t y = 0; y < rows && n > 0; ++y, d += d_stride) {
    check_span(d, static_cast<std::size_t>(n), true);
    fill_row(d, n, pixel);
  }
}

}  // namespace plat
