/*
 * Fills a tactical condition from a position and a threat kind, and archives both.
 */
#include "common/model/tactical_condition_event_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Does not call is_valid_tactical_id, so an id outside 0 to 3 is kept as it is.
void TACTICAL_CONDITION_EVENT_STRUCT::make(const ref<MAP_POSITION>& map_position, std::int32_t id) {
  map_position_ = map_position;
  id_ = id;
}

template <class Archive>
void TACTICAL_CONDITION_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), map_position_, id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::TACTICAL_CONDITION_EVENT_STRUCT)
