/*
 * Sets up new units and moves them through the archive. make gives a unit three records of its
 * own, and serialize refuses a loaded unit that lacks one of them. A default-constructed unit has
 * none until make runs.
 */
#include "common/model/unit.hpp"

#include "common/model/combat_target_struct.hpp"
#include "common/model/kills_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

UNIT::UNIT() = default;

// Strength, supply, morale and the other scrambled numbers are left as they stand, so making a
// used unit again does not reset them.
void UNIT::make(std::int32_t new_type_id, std::int32_t new_id, std::int32_t new_country_id,
                std::int32_t new_control_id, std::int32_t new_edge_id, std::int32_t new_index) {
  set_type_id(new_type_id);
  id_ = new_id;
  country_id_ = new_country_id;
  control_id_ = new_control_id;
  edge_id_ = new_edge_id;
  set_index(new_index);
  set_name("");
  kills_ = std::make_shared<KILLS_STRUCT>();
  battle_honours_ = std::make_shared<LINKED_LIST<std::string>>();
  combat_target_info_ = std::make_shared<COMBAT_TARGET_STRUCT>();
  // Covers the fields assigned directly above, which bypass the setters that note each write.
  note_held_write();
}

template <class Archive>
void UNIT::serialize(Archive& archive, std::uint32_t) {
  // The scrambled fields are archived in their encoded form, without decoding.
  archive(cereal::base_class<GAME_OBJECT>(this), kills_, battle_honours_, combat_target_info_, name_e_, id_,
          country_id_, control_id_, edge_id_, strength_e_, action_points_e_, supply_e_, ammo_e_, level_e_, auxilary_level_1_e_, auxilary_level_2_e_, cost_e_, experience_e_, morale_e_);
  if constexpr (Archive::is_loading::value) {
    // Combat, research and the honours dialog reach these records unchecked.
    if (!kills_ || !battle_honours_ || !combat_target_info_) throw FAILURE("Stored unit lacks one of its records");
  }
}
QV7_STORABLE(UNIT)

}  // namespace qv7
