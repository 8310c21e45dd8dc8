#pragma once
// ENGINEERS: engineers, with the fortification they are building: the date
// they began (Void when not building) and its direction set.

#include <cstdint>

#include "common/model/land_unit.hpp"

namespace qv7 {

class DATE;

class ENGINEERS : public LAND_UNIT {
 public:
  ENGINEERS() = default;

  const ref<DATE>& fortification_start_date() const { return fortification_start_date_; }
  // Keeps the given date; callers pass a fresh copy of the campaign date, or
  // Void to cancel.
  void set_fortification_start_date(const ref<DATE>& value) { fortification_start_date_ = value; }
  std::int32_t fortification_edge_id() const { return fortification_edge_id_; }
  void set_fortification_edge_id(std::int32_t value) { fortification_edge_id_ = value; }

  bool operator==(const ENGINEERS&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> fortification_start_date_;
  std::int32_t fortification_edge_id_ = 0;
};

}  // namespace qv7
