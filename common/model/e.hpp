#pragma once
// E: the value scrambler. Selected model values are held only in scrambled
// form, in memory and in stored files; their accessors pass through these
// pure functions. The parameters are fixed for every program that reads or
// writes the stored files.

#include <cstdint>
#include <string>

namespace qv7 {

struct E {
  // The largest value up to which every value comes back from its
  // scrambled form unchanged: above it the form has ten digits, whose
  // reversal wraps.
  static constexpr std::int32_t most_kept_integer = 103809023;

  static std::int32_t encode_integer(std::int32_t a);
  static std::int32_t decode_integer(std::int32_t a);
  static float encode_real(float x);
  static float decode_real(float y);
  static std::string encode_string(const std::string& s);
  static std::string decode_string(const std::string& s);

  bool operator==(const E&) const = default;
};

}  // namespace qv7
