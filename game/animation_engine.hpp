#pragma once
// The animation level of the game window: playback of moves and combats,
// combat results, tile control, facing and unit levels.

#include "common/core/linked_list.hpp"
#include "game/game_draw_window.hpp"

namespace qv7 {
class MAP_PATH_POSITION;
}

namespace qv7::game {

class ANIMATION_ENGINE : public GAME_DRAW_WINDOW {
 public:
  // Scrolls the view one step when the pointer rests at an edge of the map.
  void animate_scroll(std::int32_t step);
  // Flips the highlight of the units that can still act.
  void animate_unit_flashing();
  // Plays back replay_list with animation, sounds and messages.
  void animate_replay_list();
  // Sets each unit's facing from the enemy units around it.
  virtual void verify_mirror_status_of_unit_map();
  virtual void animate_spotted_enemy_units(const MAP_POSITION& position);
  virtual void animate_spotted_enemy_resources(const MAP_POSITION& position);
  // A combat on the screen with its losses, messages, replay records and tile control.
  void animate_unit_combat_and_tile_control_update(const MAP_POSITION& attacker, const MAP_POSITION& defender, bool s1, bool s2, bool s3, bool s4, bool s5);
  // Slides the unit along the path and moves it on the unit map.
  void animate_unit_movement(const ref<GAME_LIST<ref<MAP_PATH_POSITION>>>& path);
  void animate_air_unit_movement(const MAP_POSITION& from, const MAP_POSITION& to);
  void animate_tile_control_update_after_land_unit_move(const ref<GAME_LIST<ref<MAP_PATH_POSITION>>>& path);
  // Tile control and resources of a country that joins a war.
  virtual void animate_and_update_control_id_for_a_joining_country(std::int32_t country_id);
  virtual void animate_and_update_control_id_for_a_liberated_country(std::int32_t country_id);
  virtual void animate_and_update_control_id_for_a_surrendered_country(std::int32_t country_id, std::int32_t new_controller_id);
  virtual void animate_and_update_auxilary_control_id_for_a_surrendered_country(std::int32_t country_id);
  virtual void animate_and_update_unit_map_for_a_country_when_adding_units(std::int32_t country_id);
  virtual void animate_and_update_unit_map_for_a_country_when_removing_their_units(std::int32_t country_id, const ref<GAME_LIST<ref<MAP_POSITION>>>& kept_positions);
  // The unit's technology levels and combat values from its country's research.
  virtual void set_unit_levels(const ref<UNIT>& unit);
  virtual void set_unit_level_research_combat_target_info(const ref<UNIT>& unit);
  // The explosion animation and sound at the position; only shows.
  void animate_explosion(const MAP_POSITION& position);
};

}  // namespace qv7::game
