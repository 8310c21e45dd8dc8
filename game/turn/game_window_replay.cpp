// The commit of a player's move with its replay record, and the map view
// commands: next unit, hide and show units, grid.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_path_position.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Makes the last move final: spends the unit's action points, resolves a paratroop drop, updates
// headquarters links, clears the window's move state, takes control of the tiles passed and, in a
// network game, sends the replay. The unit already stands on its new tile in the unit map when
// this runs.
void GAME_WINDOW::commit_last_unit_moved() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    const OPTIONS& options = *rules.options();
    // Own references, because unit_moved_to_position is set to null further down while both ends
    // are still needed for the path.
    const ref<MAP_POSITION> a = last_unit_position_selected;
    const ref<MAP_POSITION> b = unit_moved_to_position;
    ref<UNIT> unit = campaign.unit_map()->item_at(b->x(), b->y());
    // An enemy on the target tile counts as no unit. The casts below then give null, and only the
    // clearing and redrawing steps still run.
    if (unit && rules.enemy_unit(unit)) unit = nullptr;
    const ref<RESOURCE> resource = campaign.resource_map()->item_at(b->x(), b->y());
    const auto land_unit = std::dynamic_pointer_cast<LAND_UNIT>(unit);
    const auto paratroops = std::dynamic_pointer_cast<PARATROOPS>(unit);
    const bool drop = paratroops && paratroops->prepared();
    // 1 and 2.
    if (unit) {
      // A move normally uses up the unit. A transport on a resource of strength 5 or more, or an
      // amphibious transport with somewhere to unload, gets one point back; at strength 4 a
      // transport stays at 0.
      unit->set_action_points(0);
      if (auto transport = std::dynamic_pointer_cast<TRANSPORT>(unit)) {
        if (unit->id() == U::transport_id && resource && resource->strength() > 4) {
          unit->set_action_points(1);
          transport->set_moved(true);
        } else if (unit->id() == U::amphibious_transport_id) {
          if (!rules.calculate_unit_unload_list(b, unit->country_id(), true, false)->is_empty())
            unit->set_action_points(1);
          transport->set_moved(true);
        }
      }
    }
    if (land_unit) land_unit->set_entrenchment(0);
    // 3.
    if (three_d_units && drop) {
      const std::int32_t c = unit->country_id();
      const std::int32_t f =
          COUNTRY_ID_CONSTANTS::is_major_country_id(c) ? c : (rules.allied_unit(unit) ? 7 : 8);
      // Each group has 34 places, and the groups start 34 apart: f of 1 gives 1 + type_id, f of 2
      // gives 35 + type_id. Majors have their own group, while other countries share 7 on the
      // Allied side and 8 otherwise.
      unit->set_index(34 * f - 33 + unit->type_id());
    }
    // 4. The drop.
    if (drop) {
      unit->set_action_points(1);
      unit->set_supply(10);
      unit->set_morale(rules.calculate_individual_unit_morale(unit));
      land_unit->set_unloaded(true);
      rules.clear_hq_attached_unit_list_of_old_unit_position(b, unit->country_id());
      std::int32_t casualties = 0;
      const bool terrain_or_resource =
          campaign.terrain_map()->item_at(b->x(), b->y()) != nullptr || resource != nullptr;
      // Open ground without a resource carries no risk.
      if (terrain_or_resource && rules.random_boolean(50)) {
        // casualties holds the strength that is left, not the points lost. Strength 8 draws from 4
        // to 7 and the unit keeps that number. Strength 1 can only draw 0, which leaves the unit
        // as it is and shows no message.
        casualties = rules.random_integer(unit->strength() / 2, unit->strength() - 1);
        if (casualties > 0) unit->set_strength(casualties);
      }
      // The draw is random, so its outcome travels in a record of its own; 0 says that the
      // strength did not change.
      if (options.email() || options.network()) {
        auto follow_up = std::make_shared<REPLAY_STRUCT>();
        follow_up->make(nullptr, nullptr, casualties, 0, REPLAY::move_record, 0, nullptr, nullptr);
        replay_list_->extend(follow_up);
        if (options.network()) {
          send_replay_list_and_autosave();
          // A failed send has released the game: nothing more is shown.
          if (!initialized()) return;
        }
      }
      if (casualties > 0) {
        delay(50);
        splash_message_dialog()->activate_dialog(
            2000, unit_names()->item(unit->id()) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
            unit->country_id());
        draw_map_to_screen();
      }
      if (sound_effects() && sound()) sound()->play_paratroops_deployment_sound();
      verify_mirror_status_of_unit_map();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      delay(250);
      animate_spotted_enemy_units(*b);
      animate_spotted_enemy_resources(*b);
    }
    // 5 to 7.
    if (land_unit && unit->id() != U::hq_id)
      rules.update_hq_attached_unit_list_with_new_unit_position(a, b, unit->country_id());
    // Done for a headquarters too, since its own move changes which units lie in its range.
    if (land_unit) {
      if (campaign.axis_turn()) {
        rules.calculate_axis_hq_attachment_range_lists();
      } else {
        rules.calculate_allied_hq_attachment_range_lists();
      }
    }
    // Takes the mark off the tile the unit left.
    campaign.fog_of_war_map()->put_at(FOG::fog_unmarked, a->x(), a->y());
    if (unit && unit_moved && !unit_permanently_moved) {
      animate_spotted_enemy_units(*b);
      animate_spotted_enemy_resources(*b);
    }
    // 8.
    // The lists are wiped below; copies of them keep their items for the path.
    const ref<EDGE_LIST> movement = std::make_shared<EDGE_LIST>(*unit_movement_list);
    const ref<POSITION_LIST> controlled = std::make_shared<POSITION_LIST>(*unit_controlled_movement_list);
    // From here on the window holds no open move; a, b and the two copies carry what the remaining
    // steps need.
    unit_movement_list->wipe_out();
    unit_controlled_movement_list->wipe_out();
    unit_controlled_movement_weight = 0;
    unit_moved = false;
    unit_permanently_moved = false;
    selected_unit_on_second_move = false;
    unit_moved_to_position = nullptr;
    // A drop has already done this above, before its first redraw.
    if (!drop) verify_mirror_status_of_unit_map();
    // 9. Tile control along the path.
    if (land_unit && unit->id() != U::air_fleet_id && unit->id() != U::bombers_id && !drop) {
      // Tiles the player laid down one by one decide the path when there are any; otherwise it is
      // the shortest one through the move's edges.
      const ref<POSITION_LIST> walk =
          !controlled->is_empty()
              ? rules.calculate_shortest_unit_controlled_movement_path(unit, a, b, controlled, options.fog_of_war())
              : rules.calculate_shortest_unit_movement_path(unit, a, b, movement, options.fog_of_war());
      // The enemy the move met is no longer hidden: a walk over the laid
      // positions then runs on past the tile the unit stopped on. The path
      // ends there.
      auto path = std::make_shared<POSITION_LIST>();
      // The target is kept as the last position. If the walk runs A, B, C and the unit stopped on
      // B, the path is A, B.
      for (const ref<MAP_POSITION>& p : *walk) {
        path->extend(p);
        if (*p == *b) break;
      }
      animate_tile_control_update_after_land_unit_move(path);
    } else if (drop) {
      // Cleared only now that the drop is settled, so the unit's next move is an ordinary one. The
      // landing tile stands as both start and end of the path, with no tile between.
      paratroops->set_prepared(false);
      const auto landing = std::make_shared<POSITION_LIST>();
      landing->extend(b);
      landing->extend(b);
      animate_tile_control_update_after_land_unit_move(landing);
    } else {
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }
    // 10. Entrenchment in a fortification.
    if (land_unit && resource && (resource->id() == RES::fortification_id || resource->id() == RES::fortress_id)) {
      // Entrenchment was set to 0 above, so this step must come after it. The value is half the
      // listed defence, rounded down, so 5 gives 2, and a higher entrenchment is never lowered.
      const std::int32_t half = campaign.terrain_defence_list()->i_th(resource->id() + 7)->me() / 2;
      if (land_unit->entrenchment() < half) land_unit->set_entrenchment(half);
    }
    // 11.
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x(), map_offset_y());
    // In a network game a drop is sent twice: once with its landing result, and here after tile
    // control has changed.
    if (options.network()) send_replay_list_and_autosave();
  } catch (...) {
    rescue("commit_last_unit_moved");
  }
}

// Ends a second move by spending what the unit at the selected position has left. Without a
// selection, or with that tile empty, only the flag is cleared and the replay sent.
void GAME_WINDOW::commit_last_unit_on_second_move() {
  try {
    GAME& rules = *game();
    if (last_unit_position_selected) {
      const ref<UNIT>& unit =
          rules.campaign()->unit_map()->item_at(last_unit_position_selected->x(), last_unit_position_selected->y());
      if (unit) unit->set_action_points(0);
    }
    selected_unit_on_second_move = false;
    if (rules.options()->network()) send_replay_list_and_autosave();
  } catch (...) {
    rescue("commit_last_unit_on_second_move");
  }
}

// Finds the next unit of the side on turn that can still act and selects it as a mouse click
// would. The search goes down each column, then to the next, and wraps round at the map's end.
void GAME_WINDOW::select_next_active_unit() {
  try {
    GAME& rules = *game();
    const CAMPAIGN& campaign = *rules.campaign();
    // The search loop below has no end of its own, so it may run only when at least one such unit
    // exists.
    if (!rules.active_units()) return;
    std::int32_t x = 0;
    std::int32_t y = 0;
    // After an open move the search starts from where the unit stands now, not from where it was
    // picked up.
    const ref<MAP_POSITION>& from = unit_moved && unit_moved_to_position ? unit_moved_to_position
                                                                            : last_unit_position_selected;
    if (last_unit_position_selected) {
      // Starting one tile further keeps the current unit from being found first. On a map 30 high,
      // a start from 4,29 gives y of 30, which wraps to 5,0. Without a selection the search begins
      // at 0,0.
      x = from->x();
      y = from->y() + 1;
    }
    const std::int32_t width = rules.map_width();
    const std::int32_t height = rules.map_height();
    // Down the column, then on to the next; active_units found such a unit.
    for (;;) {
      if (y >= height) {
        y = 0;
        x = x + 1 >= width ? 0 : x + 1;
      }
      const ref<UNIT>& unit = campaign.unit_map()->item_at(x, y);
      if (unit && unit->action_points() != 0 &&
          (campaign.axis_turn() ? rules.axis_unit(unit) : rules.allied_unit(unit)))
        break;
      ++y;
    }
    const ref<MAP_POSITION> p = new_map_position(x, y);
    // The map must be centred first, as the mouse point depends on the part of the map in view.
    center_map_on_map_position(*p, true);
    if (const std::optional<plat::Point> point = mouse_map_position(*p)) {
      // A press and a release together run the normal selection code, so no second way of
      // selecting is needed here.
      on_left_button_down(0, point->x, point->y);
      on_left_button_up(0, point->x, point->y);
    }
  } catch (...) {
    rescue("select_next_active_unit");
  }
}

// Switches the units on the map off and on. The current selection is dropped either way, so no
// hidden unit stays selected.
void GAME_WINDOW::hide_show_units() {
  try {
    temporarily_hiding_units = !temporarily_hiding_units;
    change_cursot_to_wait();
    reset_lists_and_flags();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    // Flashing starts or stops before the map is redrawn. Showing units brings back the menu page
    // in last_game_menu_buttons_offset_, while hiding them moves to the page at 4.
    if (!temporarily_hiding_units) {
      start_unit_flashing();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      game_menu_buttons_offset_ = last_game_menu_buttons_offset_;
    } else {
      stop_unit_flashing();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      game_menu_buttons_offset_ = 4;
    }
    set_game_menu_tool_tips();
    change_cursor_to_default();
    draw_all_game_menu_buttons_to_screen();
  } catch (...) {
    rescue("hide_show_units");
  }
}

// Flips the grid in the settings file and on the map. Unlike its neighbours it catches nothing, so
// a failure reaches the caller.
void GAME_WINDOW::toggle_grid() {
  change_cursot_to_wait();
  const std::string settings = execution_path() + "qv7.ini";
  if (setting_value("#GRID=") == 1) {
    // The text is replaced as written, so the file must have exactly one blank after the equals
    // sign to match.
    replace_text_in_file("#GRID= 1", "#GRID= 0", settings);
  } else {
    replace_text_in_file("#GRID= 0", "#GRID= 1", settings);
  }
  grid = !grid;
  // Reads the file again so that setting_value sees the new value; otherwise the next toggle would
  // look for text that is no longer there.
  set_settings_list(settings);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_all_game_menu_buttons_to_screen();
  change_cursor_to_default();
}

}  // namespace qv7::game
