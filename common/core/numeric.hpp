#pragma once
// Conversions from reals to integers as the rules state them, and the "%g"
// number form of the settings and texts.

#include <cstdint>
#include <string>

namespace qv7 {

// Nearest integer, halves away from zero: sign * floor(|x| + 0.5), computed in
// the argument's own precision (std::round differs for 0.49999997f).
std::int32_t round_half_away(float x);
std::int32_t round_half_away(double x);

// Checked conversions: a value outside the INTEGER range or not a number is a
// FAILURE instead of undefined behaviour.
std::int32_t floor_to_int(double x);
std::int32_t ceil_to_int(double x);
std::int32_t truncate_to_int(double x);

// A 64-bit sum or product held within the INTEGER range.
std::int32_t clamp_to_int(std::int64_t x);

// round_half_away held within the INTEGER range instead of failing, and a
// value plus round_half_away of an amount, summed in 64 bits and held
// likewise: for prices, which have no upper bound.
std::int32_t round_half_away_held(double x);
std::int32_t add_rounded(std::int32_t value, double amount);

// A share of a share, in percent: ((value * percent) / 100 * share) / 100
// with integer divisions, computed in 64 bits and held within the INTEGER
// range, so a large value cannot overflow the products.
std::int32_t percent_of_percent(std::int64_t value, std::int32_t percent, std::int32_t share);

// The C library's "%g" form in the C locale.
std::string format_g(double x);

}  // namespace qv7
