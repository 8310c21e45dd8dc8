/*
 * Reduces a seed to a usable start value: -5 becomes 2147483642, while 0 and 2147483647 become 1.
 */
#include "common/core/random_sequence.hpp"

namespace qv7 {

void RANDOM_SEQUENCE::set_seed(std::int32_t seed) {
  std::int64_t s = static_cast<std::int64_t>(seed) % modulus;
  if (s < 0) s += modulus;
  value_ = static_cast<std::int32_t>(s == 0 ? 1 : s);
}

}  // namespace qv7
