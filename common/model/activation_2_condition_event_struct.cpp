/*
 * Fills a unit-count condition and archives it in the order in which its fields are declared.
 */
#include "common/model/activation_2_condition_event_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// The last six arguments are plain integers, so the compiler cannot catch a swap: distances come
// first, then unit counts, each minimum before its maximum, then alignment before country.
void ACTIVATION_2_CONDITION_EVENT_STRUCT::make(const ref<MAP_POSITION>& map_position, std::int32_t min_distance,
                                               std::int32_t max_distance, std::int32_t min_units,
                                               std::int32_t max_units, std::int32_t alignment,
                                               std::int32_t country_id) {
  map_position_ = map_position;
  min_distance_ = min_distance;
  max_distance_ = max_distance;
  min_units_ = min_units;
  max_units_ = max_units;
  alignment_ = alignment;
  country_id_ = country_id;
}

template <class Archive>
void ACTIVATION_2_CONDITION_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), map_position_, min_distance_, max_distance_, min_units_, max_units_,
          alignment_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ACTIVATION_2_CONDITION_EVENT_STRUCT)
