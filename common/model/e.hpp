#pragma once
// E: the value scrambler. Selected model values are held only in scrambled
// form, in memory and in stored files; their accessors pass through these
// pure functions. The parameters are fixed for every program that reads or
// writes the stored files.

#include <array>
#include <cstdint>
#include <string>

namespace qv7 {

struct E {
  // Inline: every scrambled attribute is decoded at each read, many times
  // per step of the movement and path searches.
  static std::int32_t encode_integer(std::int32_t a);
  static std::int32_t decode_integer(std::int32_t a);
  static float encode_real(float x);
  static float decode_real(float y);
  static std::string encode_string(const std::string& s);
  static std::string decode_string(const std::string& s);

  bool operator==(const E&) const = default;

 private:
  // A value of magnitude below 100000 shifted by 3 stays below 2^20 and only
  // changes the mask's low 20 bits, so every positive scrambled value lies in
  // 173015040..174063615: nine digits, whose reversal always fits an INTEGER.
  // The mask's lowest bit is set, so that value is odd and its reversal keeps
  // every digit; its leading digit is 1, so the stored (reversed) form is odd
  // too. The sign bit is clear, so negative values stay negative.
  static constexpr std::int32_t integer_mask = 0x0A5A93B5;
  static constexpr int integer_shift = 3;

  static constexpr std::array<std::uint8_t, 100> reversed_pairs = [] {
    std::array<std::uint8_t, 100> reversed{};
    for (int i = 0; i < 100; ++i) reversed[i] = static_cast<std::uint8_t>(i % 10 * 10 + i / 10);
    return reversed;
  }();

  // Reverses the decimal digits of a positive value. Values the scrambler
  // makes have at most nine digits; a ten-digit value from a damaged file is
  // reversed in 64 bits and wraps into the INTEGER range instead of
  // overflowing. Two digits a step.
  static std::int32_t reversed_digits(std::int32_t a) {
    std::int64_t result = 0;
    std::uint32_t rest = static_cast<std::uint32_t>(a);
    for (; rest >= 10; rest /= 100) result = result * 100 + reversed_pairs[rest % 100];
    if (rest > 0) result = result * 10 + rest;
    return static_cast<std::int32_t>(result);
  }
};

inline std::int32_t E::encode_integer(std::int32_t a) {
  if (a == 0) return 0;
  // C++20 defines the left shift of negative values and of overflowing ones
  // as wrap-around.
  const std::int32_t r = static_cast<std::int32_t>(a << integer_shift) ^ integer_mask;
  return r > 0 ? reversed_digits(r) : r;
}

inline std::int32_t E::decode_integer(std::int32_t a) {
  if (a == 0) return 0;
  const std::int32_t r = a > 0 ? reversed_digits(a) : a;
  return (r ^ integer_mask) >> integer_shift;  // arithmetic shift keeps the sign
}

}  // namespace qv7
