/*
 * Brings reals and 64-bit results into 32-bit integers in two ways. The checked conversions round
 * first, then pass one shared range test that throws; the held ones clamp to the nearer bound
 * instead.
 */
#include "common/core/numeric.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>

#include "common/core/failure.hpp"

namespace qv7 {

namespace {
std::int32_t checked_int(double x) {
  // Negated so that NaN, for which both comparisons are false, throws as well.
  if (!(x >= -2147483648.0 && x <= 2147483647.0)) throw FAILURE("Real value out of integer range");
  return static_cast<std::int32_t>(x);
}
}  // namespace

std::int32_t round_half_away(float x) {
  // In single precision 0.49999997f + 0.5f rounds up to 1, so this gives 1.
  const float magnitude = std::floor(std::fabs(x) + 0.5f);
  return checked_int(std::signbit(x) ? -magnitude : magnitude);
}

std::int32_t round_half_away(double x) {
  const double magnitude = std::floor(std::fabs(x) + 0.5);
  return checked_int(std::signbit(x) ? -magnitude : magnitude);
}

std::int32_t floor_to_int(double x) { return checked_int(std::floor(x)); }
std::int32_t ceil_to_int(double x) { return checked_int(std::ceil(x)); }
std::int32_t truncate_to_int(double x) { return checked_int(std::trunc(x)); }

std::int32_t clamp_to_int(std::int64_t x) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t round_half_away_held(double x) {
  constexpr double least = std::numeric_limits<std::int32_t>::min();
  constexpr double most = std::numeric_limits<std::int32_t>::max();
  // Clamped before rounding, so a huge amount cannot make checked_int throw; at the upper bound
  // the added 0.5 is floored away again.
  return round_half_away(std::clamp(x, least, most));
}

std::int32_t add_rounded(std::int32_t value, double amount) {
  return clamp_to_int(std::int64_t{value} + round_half_away_held(amount));
}

std::int32_t percent_of_percent(std::int64_t value, std::int32_t percent, std::int32_t share) {
  // Each division drops its remainder before the next step: 5 at 50 and then 200 percent gives 2,
  // then 4, not 5.
  return clamp_to_int(value * percent / 100 * share / 100);
}

std::string format_g(double x) {
  // snprintf with "%g" follows LC_NUMERIC; the program never changes it from "C".
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", x);
  return buffer;
}

}  // namespace qv7
