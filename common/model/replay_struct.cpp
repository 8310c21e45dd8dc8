/*
 * Fills one replay record and stores or restores it.
 */
#include "common/model/replay_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

// Takes every field as given, whatever the type, so the caller must know which ones its kind of
// record uses. The positions, the movement list and the unit are kept as refs.
void REPLAY_STRUCT::make(const ref<MAP_POSITION>& start_position, const ref<MAP_POSITION>& end_position,
                         std::int32_t value_1, std::int32_t value_2, std::int32_t type, std::int32_t country_id,
                         const ref<GAME_LIST<ref<MAP_POSITION>>>& controlled_movement_list, const ref<UNIT>& unit) {
  start_position_ = start_position;
  end_position_ = end_position;
  value_1_ = value_1;
  value_2_ = value_2;
  type_ = type;
  country_id_ = country_id;
  controlled_movement_list_ = controlled_movement_list;
  unit_ = unit;
}

template <class Archive>
void REPLAY_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // Refs come first and numbers last, unlike the parameter order of make(); what counts for stored
  // data is this order.
  archive(cereal::base_class<ANY>(this), start_position_, end_position_, controlled_movement_list_, unit_, value_1_,
          value_2_, type_, country_id_);
}

}  // namespace qv7

QV7_STORABLE(qv7::REPLAY_STRUCT)
