#pragma once
// What the map drawing reads of the window besides the surfaces: the display
// switches from the settings and menus, the selection and command state of
// the handlers, the lists that the highlights test, and the cells of every
// map sheet. Plain values: the handlers and the turn engine set them, the
// drawing only reads.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/core/linked_list.hpp"
#include "common/fwd.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"

namespace qv7::window {
class SPRITE;
class SPRITE_ARRAY;
}  // namespace qv7::window

namespace qv7::game {

struct MAP_DRAWING_STATE {
  using POSITIONS = LINKED_LIST<ref<MAP_POSITION>>;
  using EDGES = LINKED_LIST<ref<MAP_EDGE>>;

  // --- display switches ---
  bool national_colors = false;
  bool grid = false;
  bool borders = false;
  bool three_d_units = true;
  bool unit_strength_values = false;
  bool resource_strength_values = false;
  bool research_values = false;
  bool hq_attachment_highlights = false;
  bool intercept_range_highlights = false;
  bool escort_range_highlights = false;
  bool temporarily_hiding_units = false;
  // 0 to 3: the ten-piece group of the border sheet.
  std::int32_t border_style = 0;
  // 0 and 1 are the two counter designs; 2 or more draws no counter.
  std::int32_t land_counter_style = 0;
  std::int32_t naval_counter_style = 0;

  // --- play and selection state ---
  bool playing_replay = false;
  bool ai_turn = false;
  bool unit_position_selected = false;
  bool resource_position_selected = false;
  bool terrain_position_selected = false;
  bool selected_unit_is_moveable = false;
  bool selected_unit_on_second_move = false;
  bool unit_moved = false;
  bool unit_permanently_moved = false;
  bool target_cursor_set = false;
  bool operating_unit = false;
  bool unloading_unit = false;
  bool placing_new_unit = false;
  // Void before any selection.
  ref<MAP_POSITION> last_unit_position_selected;
  ref<MAP_POSITION> last_resource_position_selected;
  ref<MAP_POSITION> last_terrain_position_selected;
  ref<MAP_POSITION> unit_moved_to_position;
  // The drawing counts a void list as empty; the handlers and the turn engine
  // wipe the lists in place, so they start empty.
  ref<POSITIONS> unit_operate_list = std::make_shared<POSITIONS>();
  ref<POSITIONS> unit_unload_list = std::make_shared<POSITIONS>();
  ref<POSITIONS> unit_purchase_placement_list = std::make_shared<POSITIONS>();
  ref<POSITIONS> unit_controlled_movement_list = std::make_shared<POSITIONS>();
  std::int32_t unit_controlled_movement_weight = 0;
  ref<EDGES> unit_movement_list = std::make_shared<EDGES>();
  ref<EDGES> air_fleet_range_list;

  // --- the cells of the map sheets, cut when the sheets are loaded ---
  ref<window::SPRITE> tile_outline_sprite;
  ref<window::SPRITE_ARRAY> tile_sprite_array, national_tile_sprite_array, river_sprite_array, terrain_sprite_array,
      resource_sprite_array, unit_sprite_array, weather_border_sprite_array, storm_sprite_array, border_sprite_array,
      resource_flag_sprite_array, three_d_flag_sprite_array, military_flag_sprite_array, resource_strength_sprite_array,
      strength_sprite_array, resource_level_sprite_array, unit_level_sprite_array, mode_sprite_array,
      activation_sprite_array, resource_silhouettes_sprite_array, unit_silhouettes_sprite_array,
      counter_sprite_array, selection_sprite_array, explosion_sprite_array;
};

}  // namespace qv7::game
