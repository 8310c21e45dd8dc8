// The map selection and the modes of the handlers, cleared when a game is
// left (release_resources).
#include "game/map_drawing/game_draw_window.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::release_selection_state() {
  last_terrain_position_selected.reset();
  last_resource_position_selected.reset();
  last_unit_position_selected.reset();
  unit_moved_to_position.reset();
  // The drawing counts the lists as empty either way; they are emptied in
  // place because the handlers and the turn engine keep using them.
  unit_movement_list->wipe_out();
  unit_controlled_movement_list->wipe_out();
  unit_purchase_placement_list->wipe_out();
  unit_operate_list->wipe_out();
  unit_unload_list->wipe_out();
  air_fleet_range_list.reset();
  unit_controlled_movement_weight = 0;
  for (bool* flag : {&unit_moved, &unit_permanently_moved, &placing_new_unit, &operating_unit, &unloading_unit,
                     &temporarily_hiding_units, &unit_position_selected, &resource_position_selected,
                     &terrain_position_selected, &selected_unit_is_moveable, &selected_unit_on_second_move,
                     &target_cursor_set, &playing_replay, &ai_turn})
    *flag = false;
}

}  // namespace qv7::game
