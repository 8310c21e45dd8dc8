#include "game/animation_engine.hpp"

#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"

namespace qv7::game {

void ANIMATION_ENGINE::animate_scroll(std::int32_t) {
  throw FAILURE("not built: animate_scroll");
}

void ANIMATION_ENGINE::animate_unit_flashing() {
  throw FAILURE("not built: animate_unit_flashing");
}

void ANIMATION_ENGINE::animate_and_update_control_id_for_a_joining_country(std::int32_t) {
  throw FAILURE("not built: animate_and_update_control_id_for_a_joining_country");
}

void ANIMATION_ENGINE::animate_and_update_control_id_for_a_liberated_country(std::int32_t) {
  throw FAILURE("not built: animate_and_update_control_id_for_a_liberated_country");
}

void ANIMATION_ENGINE::animate_and_update_control_id_for_a_surrendered_country(std::int32_t, std::int32_t) {
  throw FAILURE("not built: animate_and_update_control_id_for_a_surrendered_country");
}

void ANIMATION_ENGINE::animate_and_update_auxilary_control_id_for_a_surrendered_country(std::int32_t) {
  throw FAILURE("not built: animate_and_update_auxilary_control_id_for_a_surrendered_country");
}

void ANIMATION_ENGINE::animate_and_update_unit_map_for_a_country_when_adding_units(std::int32_t) {
  throw FAILURE("not built: animate_and_update_unit_map_for_a_country_when_adding_units");
}

void ANIMATION_ENGINE::animate_and_update_unit_map_for_a_country_when_removing_their_units(std::int32_t, const ref<GAME_LIST<ref<MAP_POSITION>>>&) {
  throw FAILURE("not built: animate_and_update_unit_map_for_a_country_when_removing_their_units");
}

void ANIMATION_ENGINE::set_unit_levels(const ref<UNIT>&) {
  throw FAILURE("not built: set_unit_levels");
}

void ANIMATION_ENGINE::set_unit_level_research_combat_target_info(const ref<UNIT>&) {
  throw FAILURE("not built: set_unit_level_research_combat_target_info");
}

void ANIMATION_ENGINE::handle_country_join(std::int32_t, std::int32_t) {
  throw FAILURE("not built: handle_country_join");
}

}  // namespace qv7::game
