/*
 * Numbers the months from 1, as a calendar does, and pairs them with a table of text keys that
 * starts at index 0.
 */
#pragma once
// The months of the campaign's dates and the localization keys that name
// them.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct MONTH_CONSTANTS {
  // March is 3 and finds its key "#MARCH=" at month_keys[2]. A month of 0 or 13 falls outside the
  // table, so check the range before the lookup.
  static constexpr std::int32_t january = 1;
  static constexpr std::int32_t february = 2;
  static constexpr std::int32_t march = 3;
  static constexpr std::int32_t april = 4;
  static constexpr std::int32_t may = 5;
  static constexpr std::int32_t june = 6;
  static constexpr std::int32_t july = 7;
  static constexpr std::int32_t august = 8;
  static constexpr std::int32_t september = 9;
  static constexpr std::int32_t october = 10;
  static constexpr std::int32_t november = 11;
  static constexpr std::int32_t december = 12;

  // Indexed by month - 1.
  static constexpr std::array<std::string_view, 12> month_keys = {
      "#JANUARY=", "#FEBRUARY=", "#MARCH=",     "#APRIL=",   "#MAY=",      "#JUNE=",
      "#JULY=",    "#AUGUST=",   "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="};

  // There are no data members, so two objects are always equal; a class that inherits this can
  // then default its own comparison.
  bool operator==(const MONTH_CONSTANTS&) const = default;
};

}  // namespace qv7
