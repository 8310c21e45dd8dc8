/*
 * Holds the limits of a unit-count test around one map position; it carries the data and evaluates
 * nothing itself. make replaces all the values at once, while the setters replace one and leave
 * the rest alone.
 */
#pragma once
// ACTIVATION_2_CONDITION_EVENT_STRUCT: a unit-count condition around a map
// position: between min_units and max_units units of the side alignment
// within min_distance to max_distance of it (optionally of one country).

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"

namespace qv7 {

class ACTIVATION_2_CONDITION_EVENT_STRUCT : public ANY,
                                            public POLITICAL_ALIGNMENT_CONSTANTS,
                                            public COUNTRY_ID_CONSTANTS {
 public:
  void make(const ref<MAP_POSITION>& map_position, std::int32_t min_distance, std::int32_t max_distance,
            std::int32_t min_units, std::int32_t max_units, std::int32_t alignment, std::int32_t country_id);

  const ref<MAP_POSITION>& map_position() const { return map_position_; }
  std::int32_t min_distance() const { return min_distance_; }
  std::int32_t max_distance() const { return max_distance_; }
  std::int32_t min_units() const { return min_units_; }
  std::int32_t max_units() const { return max_units_; }
  std::int32_t alignment() const { return alignment_; }
  std::int32_t country_id() const { return country_id_; }

  void set_map_position(const ref<MAP_POSITION>& value) { map_position_ = value; }
  // The two ends of a range are set independently. With distances 2 to 5, set_min_distance(7)
  // alone leaves 7 to 5, so a caller that shifts a range has to set both ends.
  void set_min_distance(std::int32_t value) { min_distance_ = value; }
  void set_max_distance(std::int32_t value) { max_distance_ = value; }
  void set_min_units(std::int32_t value) { min_units_ = value; }
  void set_max_units(std::int32_t value) { max_units_ = value; }
  void set_alignment(std::int32_t value) { alignment_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  // The defaulted comparison covers the three base classes as well as the fields, so each base
  // needs an operator== of its own.
  bool operator==(const ACTIVATION_2_CONDITION_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> map_position_;
  std::int32_t min_distance_ = 0;
  std::int32_t max_distance_ = 0;
  std::int32_t min_units_ = 0;
  std::int32_t max_units_ = 0;
  std::int32_t alignment_ = 0;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
