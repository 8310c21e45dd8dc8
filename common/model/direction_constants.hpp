#pragma once
// DIRECTION_CONSTANTS: the eight compass directions, numbered 0 (North) to 7
// (North West) clockwise. A set of directions is an INTEGER whose bit i names
// direction i; bits above 7 name none.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {

template <class T> class ARRAY;

struct DIRECTION_CONSTANTS {
  static constexpr std::int32_t north = 0;
  static constexpr std::int32_t north_east = 1;
  static constexpr std::int32_t east = 2;
  static constexpr std::int32_t south_east = 3;
  static constexpr std::int32_t south = 4;
  static constexpr std::int32_t south_west = 5;
  static constexpr std::int32_t west = 6;
  static constexpr std::int32_t north_west = 7;

  // The fixed English names, indexed 0 to 7; one array shared by all callers.
  static ref<ARRAY<std::string>> direction_names();
  // The names of the directions set in mask, in direction order, joined by
  // " + "; empty when none is set.
  static std::string directions_text(std::int32_t mask);

  bool operator==(const DIRECTION_CONSTANTS&) const = default;
};

}  // namespace qv7
