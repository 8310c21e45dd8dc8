/*
 * Sets up a country with parts of its own and carries it through saving and loading. make creates
 * each record and list and prepares it before anything is put in. serialize handles all stored
 * fields in one call and, when loading, refuses a country with a missing part. Both rely on the
 * same combat table bounds from the header.
 */
#include "common/model/country.hpp"

#include "common/model/combat_target_struct.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/stored_checks.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void COUNTRY::make(std::int32_t new_id, std::int32_t new_alignment) {
  id_ = new_id;
  alignment_ = new_alignment;
  losses_ = std::make_shared<LOSSES_STRUCT>();
  losses_->make();
  unit_build_info_ = std::make_shared<UNIT_BUILD_STRUCT>();
  unit_build_info_->make();
  research_ = std::make_shared<RESEARCH>();
  research_->make();
  diplomacy_ = std::make_shared<DIPLOMACY>();
  diplomacy_->make();
  // Gives 23 slots, 0 to 22 inclusive; the entries themselves are left for a caller to supply.
  combat_target_info_ = std::make_shared<ARRAY<ref<COMBAT_TARGET_STRUCT>>>(first_combat_target, last_combat_target);
  capitals_list_ = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  // Makes searches compare the objects and not the references, so a separate MAP_POSITION with
  // equal contents is found. The other three lists need the same call.
  capitals_list_->compare_objects();
  industrial_centers_list_ = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  industrial_centers_list_->compare_objects();
  initial_units_list_ = std::make_shared<GAME_LIST<ref<DATA_MAP_ENTRY>>>();
  initial_units_list_->compare_objects();
  production_list_ = std::make_shared<GAME_LIST<ref<PRODUCTION_STRUCT>>>();
  production_list_->compare_objects();
  set_user_name("");
}

template <class Archive>
void COUNTRY::serialize(Archive& archive, std::uint32_t) {
  // The order is the stored layout, so moving or inserting a field changes how existing data is
  // read. The encoded fields are stored as held, and activation_writes_ is left out.
  archive(cereal::base_class<ANY>(this), losses_, unit_build_info_, research_, diplomacy_, combat_target_info_, capitals_list_, industrial_centers_list_, initial_units_list_, production_list_, user_name_, human_, surrendered_, surrendered_once_, prepared_for_war_, annexed_, cooperative_, mirrored_units_, id_, maximum_surrender_mpp_, parent_id_, allied_parent_id_, axis_parent_id_, occupier_id_, alignment_, build_flag_, scorched_earth_flag_, mpp_e_, industrial_modifier_e_, activation_e_, max_occupational_efficiency_e_, build_penalty_e_, fortification_delay_e_, max_hq_attachments_e_, max_hq_attachment_range_e_, repurchase_percentage_e_, rebuild_length_percentage_e_);
  // Decided at compile time: the code for saving contains none of these checks.
  if constexpr (Archive::is_loading::value) {
    // The rules reach every record and list of a country without testing it.
    if (!losses_ || !unit_build_info_ || !research_ || !diplomacy_ || !capitals_list_ ||
        !industrial_centers_list_ || !initial_units_list_ || !production_list_)
      throw FAILURE("Stored country lacks one of its records");
    check_stored_array(combat_target_info_, first_combat_target, last_combat_target, "combat table");
  }
}
QV7_STORABLE(COUNTRY)

}  // namespace qv7
