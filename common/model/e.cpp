#include "common/model/e.hpp"

#include <algorithm>
#include <cstdint>

namespace qv7 {

namespace {

// A power of two without offset: every REAL round-trips exactly, so values
// that are read, changed and written back turn after turn never drift.
constexpr double real_multiplier = -4.0;
constexpr double real_offset = 0.0;

}  // namespace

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
