#pragma once
// E: the value scrambler. Selected model values are held only in scrambled
// form, in memory and in stored files; their accessors pass through these
// pure functions. The parameters are fixed for every program that reads or
// writes the stored files.

#include <cstdint>
#include <string>

namespace qv7 {

struct E {
  static std::int32_t encode_integer(std::int32_t a);
  static std::int32_t decode_integer(std::int32_t a);
  static float encode_real(float x);
  static float decode_real(float y);
  static std::string encode_string(const std::string& s);
  static std::string decode_string(const std::string& s);

  bool operator==(const E&) const = default;
};

}  // namespace qv7
