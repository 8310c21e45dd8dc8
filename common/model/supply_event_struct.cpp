/*
 * Fills one destination entry of a supply event and archives its position and loss bounds.
 */
#include "common/model/supply_event_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Both bounds are kept as passed; putting them in order is left to the caller.
void SUPPLY_EVENT_STRUCT::make(const ref<MAP_POSITION>& map_position, std::int32_t min, std::int32_t max) {
  map_position_ = map_position;
  min_ = min;
  max_ = max;
}

template <class Archive>
void SUPPLY_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), map_position_, min_, max_);
}

}  // namespace qv7

QV7_STORABLE(qv7::SUPPLY_EVENT_STRUCT)
