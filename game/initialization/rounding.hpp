#pragma once
// Rounding of computed values to whole numbers.

#include <cmath>
#include <cstdint>

namespace qv7::game {

// To the nearest whole number, halves up (-2.5 gives -2).
inline std::int32_t rounded_half_up(double x) { return static_cast<std::int32_t>(std::floor(x + 0.5)); }

}  // namespace qv7::game
