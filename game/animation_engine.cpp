#include "game/animation_engine.hpp"

#include "common/core/failure.hpp"
#include "common/model/map_path_position.hpp"
#include "common/model/map_position.hpp"

namespace qv7::game {

void ANIMATION_ENGINE::animate_scroll(std::int32_t) {
  throw FAILURE("not built: animate_scroll");
}

void ANIMATION_ENGINE::animate_unit_flashing() {
  throw FAILURE("not built: animate_unit_flashing");
}

void ANIMATION_ENGINE::animate_replay_list() {
  throw FAILURE("not built: animate_replay_list");
}

void ANIMATION_ENGINE::verify_mirror_status_of_unit_map() {
  throw FAILURE("not built: verify_mirror_status_of_unit_map");
}

void ANIMATION_ENGINE::animate_spotted_enemy_units(const MAP_POSITION&) {
  throw FAILURE("not built: animate_spotted_enemy_units");
}

void ANIMATION_ENGINE::animate_spotted_enemy_resources(const MAP_POSITION&) {
  throw FAILURE("not built: animate_spotted_enemy_resources");
}

void ANIMATION_ENGINE::animate_unit_combat_and_tile_control_update(const MAP_POSITION&, const MAP_POSITION&, bool, bool, bool, bool, bool) {
  throw FAILURE("not built: animate_unit_combat_and_tile_control_update");
}

void ANIMATION_ENGINE::animate_unit_movement(const ref<GAME_LIST<ref<MAP_PATH_POSITION>>>&) {
  throw FAILURE("not built: animate_unit_movement");
}

void ANIMATION_ENGINE::animate_air_unit_movement(const MAP_POSITION&, const MAP_POSITION&) {
  throw FAILURE("not built: animate_air_unit_movement");
}

void ANIMATION_ENGINE::animate_tile_control_update_after_land_unit_move(const ref<GAME_LIST<ref<MAP_PATH_POSITION>>>&) {
  throw FAILURE("not built: animate_tile_control_update_after_land_unit_move");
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

void ANIMATION_ENGINE::animate_explosion(const MAP_POSITION&) {}

}  // namespace qv7::game
