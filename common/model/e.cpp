#include "common/model/e.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qv7 {

namespace {

// A value of magnitude below 100000 shifted by 3 stays below 2^20 and only
// changes the mask's low 20 bits, so every positive scrambled value lies in
// 173015040..174063615: nine digits, whose reversal always fits an INTEGER.
// The mask's lowest bit is set, so that value is odd and its reversal keeps
// every digit; its leading digit is 1, so the stored (reversed) form is odd
// too. The sign bit is clear, so negative values stay negative.
constexpr std::int32_t integer_mask = 0x0A5A93B5;
constexpr int integer_shift = 3;

// A power of two without offset: every REAL round-trips exactly, so values
// that are read, changed and written back turn after turn never drift.
constexpr double real_multiplier = -4.0;
constexpr double real_offset = 0.0;

// Reverses the decimal digits of a positive value. Values the scrambler makes
// have nine digits: they are reversed three digits at a time, the groups
// swapped. Others go two digits a step; a ten-digit value from a damaged file
// is reversed in 64 bits and wraps into the INTEGER range instead of
// overflowing. Every stored attribute is decoded at each read.
constexpr auto reversed_triples = [] {
  std::array<std::uint16_t, 1000> reversed{};
  for (int i = 0; i < 1000; ++i) reversed[i] = static_cast<std::uint16_t>(i % 10 * 100 + i / 10 % 10 * 10 + i / 100);
  return reversed;
}();

std::int32_t reversed_digits(std::int32_t a) {
  if (a >= 100000000 && a <= 999999999)
    return reversed_triples[a % 1000] * 1000000 + reversed_triples[a / 1000 % 1000] * 1000 +
           reversed_triples[a / 1000000];
  static constexpr auto pairs = [] {
    std::array<std::uint8_t, 100> reversed{};
    for (int i = 0; i < 100; ++i) reversed[i] = static_cast<std::uint8_t>(i % 10 * 10 + i / 10);
    return reversed;
  }();
  std::int64_t result = 0;
  std::uint32_t rest = static_cast<std::uint32_t>(a);
  for (; rest >= 10; rest /= 100) result = result * 100 + pairs[rest % 100];
  if (rest > 0) result = result * 10 + rest;
  return static_cast<std::int32_t>(result);
}

}  // namespace

std::int32_t E::encode_integer(std::int32_t a) {
  if (a == 0) return 0;
  // C++20 defines the left shift of negative values and of overflowing ones
  // as wrap-around.
  const std::int32_t r = static_cast<std::int32_t>(a << integer_shift) ^ integer_mask;
  return r > 0 ? reversed_digits(r) : r;
}

std::int32_t E::decode_integer(std::int32_t a) {
  if (a == 0) return 0;
  const std::int32_t r = a > 0 ? reversed_digits(a) : a;
  return (r ^ integer_mask) >> integer_shift;  // arithmetic shift keeps the sign
}

float E::encode_real(float x) {
  if (x == 0.0f) return x;
  return static_cast<float>(static_cast<double>(x) * real_multiplier + real_offset);
}

float E::decode_real(float y) {
  if (y == 0.0f) return y;
  return static_cast<float>((static_cast<double>(y) - real_offset) * (1.0 / real_multiplier));
}

std::string E::encode_string(const std::string& s) {
  std::string result(s.rbegin(), s.rend());
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char>((static_cast<unsigned char>(result[i]) + i + 1) % 256);
  return result;
}

std::string E::decode_string(const std::string& s) {
  std::string result = s;
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char>((static_cast<unsigned char>(result[i]) + 256 - (i + 1) % 256) % 256);
  std::reverse(result.begin(), result.end());
  return result;
}

}  // namespace qv7
