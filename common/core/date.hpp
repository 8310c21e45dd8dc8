#pragma once
// DATE: a calendar day, shared by reference and changed in place as the
// campaign's date moves on.

#include <cstdint>
#include <string>
#include <tuple>

#include "common/core/any.hpp"

namespace qv7 {

class DATE : public ANY {
 public:
  DATE() = default;
  void make(std::int32_t year, std::int32_t month, std::int32_t day);
  // Today's date on the local clock.
  void make_now();

  std::int32_t year() const { return year_; }
  std::int32_t month() const { return month_; }
  std::int32_t day() const { return day_; }
  void set_date(std::int32_t year, std::int32_t month, std::int32_t day) { make(year, month, day); }

  // Moves the date by whole days (negative moves back).
  void day_add(std::int32_t days);
  // Days from this date to other (positive when other is later).
  std::int32_t days_to(const DATE& other) const;
  // Day of the week, 0 Sunday to 6 Saturday.
  std::int32_t day_of_week() const;
  static std::int32_t days_in_month(std::int32_t month, std::int32_t year);
  static bool is_valid(std::int32_t year, std::int32_t month, std::int32_t day);

  // "yyyy/mm/dd", the form of the scripts.
  std::string text() const;

  auto operator<=>(const DATE& other) const {
    return std::tuple(year_, month_, day_) <=> std::tuple(other.year_, other.month_, other.day_);
  }
  bool operator==(const DATE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t year_ = 1;
  std::int32_t month_ = 1;
  std::int32_t day_ = 1;
};

}  // namespace qv7
