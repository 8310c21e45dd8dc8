#pragma once
// The minimal standard multiplicative congruential generator (multiplier
// 16807, modulus 2^31 - 1). Every random draw of a game comes from one such
// sequence owned by the rules object, so a seed fixes the whole game.

#include <cstdint>

namespace qv7 {

class RANDOM_SEQUENCE {
 public:
  static constexpr std::int64_t multiplier = 16807;
  static constexpr std::int64_t modulus = 2147483647;

  // Starts the sequence at seed, brought into 1 .. modulus - 1 (0 would
  // stay 0 for ever).
  void set_seed(std::int32_t seed);
  // Moves to the next value of the sequence.
  void forth() { value_ = static_cast<std::int32_t>(value_ * multiplier % modulus); }
  std::int32_t value() const { return value_; }
  // The current value over the modulus, divided in single precision:
  // 0 < r <= 1 (1 only through rounding).
  float real_item() const { return static_cast<float>(value_) / static_cast<float>(modulus); }

 private:
  std::int32_t value_ = 1;
};

}  // namespace qv7
