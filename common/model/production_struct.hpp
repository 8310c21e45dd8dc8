#pragma once
// PRODUCTION_STRUCT: one unit in a country's production queue with the day
// it is delivered. Entries order by date, earliest first.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class UNIT;
class DATE;

class PRODUCTION_STRUCT : public ANY {
 public:
  PRODUCTION_STRUCT() = default;
  // Keeps the given unit and date themselves.
  void make(const ref<UNIT>& new_unit, const ref<DATE>& new_date) {
    unit_ = new_unit;
    date_ = new_date;
  }

  const ref<UNIT>& unit() const { return unit_; }
  const ref<DATE>& date() const { return date_; }

  // Less when delivered on an earlier day; the same day is not less.
  bool is_less(const PRODUCTION_STRUCT& other) const;
  bool operator<(const PRODUCTION_STRUCT& other) const { return is_less(other); }

  bool operator==(const PRODUCTION_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<UNIT> unit_;
  ref<DATE> date_;
};

}  // namespace qv7
