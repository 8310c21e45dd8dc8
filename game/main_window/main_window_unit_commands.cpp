// The commands of the unit command pop-up and the undo of the last move:
// the unit dialogs, the operate and unload modes, modes of submarines, air
// fleets, carriers and HQs, paratroops' preparation, fortifications, and
// attaching units to an HQ.
#include <cmath>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/fortify_dialog.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/units/reinforce_unit_dialog.hpp"
#include "game/dialogs/units/rename_dialog.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;

// Gives null both for an empty tile and for a unit of another class. Callers that need the class
// pass the result through must; the others test it.
template <class T>
ref<T> item_as(const ref<MAP<ref<UNIT>>>& map, const MAP_POSITION& p) {
  return std::dynamic_pointer_cast<T>(map->item_at(p.x(), p.y()));
}

}  // namespace

// Takes the given share of the unit's cost, cuts it by a tenth per level of research entry 14 and
// rounds down. A cost of 150 with factor 0.1 at level 1 gives 15 - 1.5 = 13.5, so 13. The menu's
// affordability check and the price quoted by operate_command both come from here, which keeps
// them in step.
std::int32_t MAIN_WINDOW::move_price(const UNIT& unit, double factor) {
  const CAMPAIGN& campaign = must(must(game_).campaign());
  const COUNTRY& country = must(campaign.country_array()->item(unit.country_id()));
  const double level = must(country.research()).level_array()->item(14);
  const double share = unit.cost() * factor;
  return static_cast<std::int32_t>(std::floor(share - share * 0.1 * level));
}

// Common ending of the mode, prepare and fortify commands. The map is drawn to its surface before
// it goes to the screen, and the boxes and buttons come after it. The points text is left as it
// is.
void MAIN_WINDOW::unit_command_redraw() {
  change_cursot_to_wait();
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  draw_all_game_menu_buttons_to_screen();
  start_unit_flashing();
  change_cursor_to_default();
  track_menu_popped_up_ = false;
}

// Dispatches a command id from the pop-up. Undo leaves before the click sound and the wiping of
// the menu; ids without a case of their own fall through to mode_command, which ignores those it
// does not know.
void MAIN_WINDOW::unit_command(int id) {
  if (id == 33) {
    undo_last_move();
    return;
  }
  // The pop-up is wiped from the screen (the unload command also comes from
  // a click on the map, where there is no pop-up).
  if (SOUND* s = effects()) s->play_click_sound();
  if (id != 41 || track_menu_popped_up_) draw_client_buffer_to_screen();
  CAMPAIGN& campaign = must(must(game_).campaign());
  const auto units = campaign.unit_map();
  // Frame for the commands that open a dialog: flashing is stopped while show runs, and lists, map
  // and boxes are rebuilt afterwards. spends_points adds the points text to the redraw. When the
  // game is gone after show, the early return skips all of this, including the restart of the
  // flashing and the reset of the menu flag.
  const auto dialog = [&](auto&& show, bool spends_points) {
    change_cursot_to_wait();
    stop_unit_flashing();
    show();
    // A failed send of the dialog's record has released the game.
    if (!game_) return;
    change_cursor_to_default();
    change_cursot_to_wait();
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    if (spends_points) draw_mpp_text_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
    track_menu_popped_up_ = false;
  };
  // Looks the unit up when it is called, not here, so last_unit_position_selected must be set by
  // then. The pop-up sets it for a tile with a unit.
  const auto selected_unit = [&] {
    return units->item_at(last_unit_position_selected->x(), last_unit_position_selected->y());
  };
  switch (id) {
    case 34:
    case 35:
      // Both reinforcement commands share one dialog; the flag is true for 35, the elite kind.
      dialog([&] { reinforce_unit_dialog()->activate_dialog(this, id == 35); }, true);
      return;
    case 36:
      dialog([&] {
        const MAP_POSITION& r = *last_resource_position_selected;
        upgrade_dialog()->activate_dialog(campaign.resource_map()->item_at(r.x(), r.y()));
      }, true);
      return;
    case 37:
      dialog([&] { upgrade_dialog()->activate_dialog(selected_unit()); }, true);
      return;
    case 38:
      operate_command();
      return;
    case 39:
    case 40:
      embark_command(id);
      return;
    case 41:
      unload_command();
      return;
    case 42:
      disband_command();
      return;
    case 43:
      rename_dialog()->run_modal();
      track_menu_popped_up_ = false;
      reset_lists_and_flags();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      draw_unit_box_to_screen();
      draw_resource_box_to_screen();
      start_unit_flashing();
      return;
    case 44:
    case 45: {
      // The pop-up stores a single position for river and terrain, since a tile can have both. The
      // id decides which of the two layers is read there.
      const MAP_POSITION& t = *last_terrain_position_selected;
      const auto& layer = id == 44 ? campaign.river_map() : campaign.terrain_map();
      dialog([&] { properties_dialog()->activate_dialog(layer->item_at(t.x(), t.y())); }, false);
      return;
    }
    case 46: {
      const MAP_POSITION& r = *last_resource_position_selected;
      dialog([&] { properties_dialog()->activate_dialog(campaign.resource_map()->item_at(r.x(), r.y())); }, false);
      return;
    }
    case 47:
      dialog([&] { properties_dialog()->activate_dialog(selected_unit()); }, false);
      return;
    case 56:
      prepare_command();
      return;
    case 57:
      fortify_command();
      return;
    case 58:
    case 59:
      attach_command(id == 58);
      return;
    // The cancel item still has work to do: the pop-up stopped the flashing and selected the tile,
    // so the lists are reset, the map is redrawn and the flashing starts again.
    case 60:
      reset_lists_and_flags();
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      start_unit_flashing();
      track_menu_popped_up_ = false;
      return;
    default:
      mode_command(id);
  }
}

// Turns a menu id into a mode number by subtracting a base that differs per kind of unit, then
// redraws. An unknown id returns before the redraw and changes nothing.
void MAIN_WINDOW::mode_command(int id) {
  const auto& units = must(must(game_).campaign()).unit_map();
  const MAP_POSITION& p = *last_unit_position_selected;
  const auto fleet = item_as<AIR_FLEET>(units, p);
  const auto carrier = item_as<CARRIER>(units, p);
  // Air fleets and carriers share one mode menu, so whichever class is on the tile receives the
  // mode. With neither there, nothing happens.
  const auto set_air_mode = [&](std::int32_t mode) {
    if (fleet) fleet->set_mode(mode);
    else if (carrier) carrier->set_mode(mode);
  };
  switch (id) {
    case 48:
    case 49:
      must(item_as<SUB>(units, p)).set_mode(id - 48);
      break;
    case 50:
      // Id 50 means mode 0 in the air menu as well as for an HQ, so the class of the unit decides.
      // What is neither fleet nor carrier has to be an HQ here.
      if (fleet || carrier) set_air_mode(0);
      else must(item_as<HQ>(units, p)).set_mode(0);
      break;
    case 51:
    case 52:
    case 53:
      // 51 to 53 become modes 1 to 3, following the 0 of item 50. check_unit_modes ticks its items
      // by the same offset.
      set_air_mode(id - 50);
      break;
    case 54:
    case 55:
      // 54 becomes mode 1 and 55 mode 2, as mode 0 belongs to the shared item 50.
      must(item_as<HQ>(units, p)).set_mode(id - 53);
      break;
    default:
      return;
  }
  unit_command_redraw();
}

// Switches the preparation of the selected paratroops on or off, records the new state for email
// and network games, and redraws.
void MAIN_WINDOW::prepare_command() {
  PARATROOPS& paratroops =
      must(item_as<PARATROOPS>(must(must(game_).campaign()).unit_map(), *last_unit_position_selected));
  paratroops.set_prepared(!paratroops.prepared());
  // Stopping keeps one action point for a unit that had some; preparing
  // takes them all.
  paratroops.set_action_points(!paratroops.prepared() && paratroops.action_points() != 0 ? 1 : 0);
  // The other side prepares or stands down the same unit before it plays
  // the unit's next move, a drop or a move on foot.
  const OPTIONS& options = must(must(game_).options());
  if (options.email() || options.network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    // The record gets its own copy of the position, and it carries the state and the points as
    // they are after the switch, so it must be made after both setters.
    record->make(deep_twin(last_unit_position_selected), nullptr, paratroops.prepared() ? 1 : 0,
                 paratroops.action_points(), REPLAY_ID_CONSTANTS::preparation_record, 0, nullptr, nullptr);
    replay_list_->extend(record);
  }
  // A network game sends the list at once, while in an email game the record just joins the list.
  // If the window is no longer initialized after the send, the redraw is skipped.
  if (options.network()) {
    send_replay_list_and_autosave();
    if (!initialized()) return;
  }
  unit_command_redraw();
}

// Starts or stops a fortification. A start date that is set marks work in progress, so the same
// command stops it; the menu's tick for item 57 reads the same field.
void MAIN_WINDOW::fortify_command() {
  CAMPAIGN& campaign = must(must(game_).campaign());
  ENGINEERS& engineers = must(item_as<ENGINEERS>(campaign.unit_map(), *last_unit_position_selected));
  if (engineers.fortification_start_date()) {
    engineers.set_fortification_edge_id(0);
    engineers.set_fortification_start_date(nullptr);
    // Stopping cuts the remaining points to one but never grants one: 4 becomes 1, and 0 stays 0.
    if (engineers.action_points() != 0) engineers.set_action_points(1);
  } else {
    change_cursot_to_wait();
    stop_unit_flashing();
    const ref<FORTIFY_DIALOG> dialog = fortify_dialog();
    dialog->run_modal();
    // Only result 1 starts the work. With another result the engineers keep their state, though
    // the window is still redrawn.
    if (dialog->result_id() == 1) {
      engineers.set_fortification_edge_id(dialog->fortification_edge_id());
      // A copy is stored, so the start date does not share the campaign's own date object.
      engineers.set_fortification_start_date(deep_twin(campaign.date()));
    }
    change_cursor_to_default();
  }
  unit_command_redraw();
}

// Works with two positions: the unit to attach or detach is at unit_attach_detach_position_, while
// the HQ is the selected unit. Both tiles must be occupied, the second one by an HQ.
void MAIN_WINDOW::attach_command(bool attach) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const ref<MAP_POSITION> unit_at = unit_attach_detach_position_;
  const UNIT& unit = must(campaign.unit_map()->item_at(unit_at->x(), unit_at->y()));
  HQ& hq = must(item_as<HQ>(campaign.unit_map(), *last_unit_position_selected));
  change_cursot_to_wait();
  // Done for both commands. Detaching needs no more than this; attaching clears the old entry
  // first, so that the unit is not left on a former list when its position is added below.
  rules.clear_hq_attached_unit_list_of_old_unit_position(unit_at, unit.country_id());
  if (attach) hq.attached_unit_list()->extend(unit_at);
  // The ranges depend on the lists just changed, so they are calculated last, and only for the
  // side whose turn it is.
  if (campaign.axis_turn()) rules.calculate_axis_hq_attachment_range_lists();
  else rules.calculate_allied_hq_attachment_range_lists();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  change_cursor_to_default();
  track_menu_popped_up_ = false;
}

// Quotes the price and, on consent, puts the window into operate mode, where the player still has
// to pick a target tile. Nothing is moved here.
void MAIN_WINDOW::operate_command() {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const UNIT& unit = must(campaign.unit_map()->item_at(last_unit_position_selected->x(), last_unit_position_selected->y()));
  const std::int32_t price = move_price(unit, 0.1);
  question_message_main_dialog()->activate_dialog(
      this, plat::Color::rgb(255, 255, 255), localized_text("#OPERATIONAL_MOVEMENT="), "", "",
      localized_text("#OPERATIONAL_MOVEMENT_TEXT_1=") + " " + std::to_string(price) + " " +
          localized_text("#OPERATIONAL_MOVEMENT_TEXT_2="));
  track_menu_popped_up_ = false;
  // Result 6 is the yes answer. Everything else counts as a refusal: lists and flags are reset,
  // the screen is restored and the flashing resumes.
  if (question_message_main_dialog()->result_id() != 6) {
    reset_lists_and_flags();
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    draw_mpp_text_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    return;
  }
  // The points are paid when the unit is moved.
  operating_unit = true;
  // Flag and list belong together: the list holds the tiles that can be chosen while
  // operating_unit is set. The flashing stays stopped and the menu buttons are blanked until then.
  unit_operate_list = rules.calculate_unit_operate_list(last_unit_position_selected);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_mpp_text_to_screen();
  draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
  draw_blank_game_menu_buttons_to_screen();
}

// Switches to unload mode without a question or a price: it sets the flag, lists the tiles for the
// cargo and asks for a choice.
void MAIN_WINDOW::unload_command() {
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const UNIT& transport =
      must(campaign.unit_map()->item_at(last_unit_position_selected->x(), last_unit_position_selected->y()));
  track_menu_popped_up_ = false;
  unloading_unit = true;
  // enable_unit_commands makes the same call with the same arguments to decide whether an
  // amphibious transport may unload away from a port. The two should change together, or an
  // enabled item could lead to an empty list.
  unit_unload_list = rules.calculate_unit_unload_list(last_unit_position_selected, transport.country_id(), true, false);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
  draw_blank_game_menu_buttons_to_screen();
}

// Puts the last moved unit back on its starting tile and restores the state of a unit just
// selected there: movement, strike and air ranges, buttons and message line.
void MAIN_WINDOW::undo_last_move() {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const ref<MAP_POSITION> moved_to = unit_moved_to_position;
  const ref<MAP_POSITION> start = last_unit_position_selected;
  // Holding the unit by ref keeps it alive between its removal from one tile and its return to the
  // other.
  const ref<UNIT> unit = campaign.unit_map()->item_at(moved_to->x(), moved_to->y());
  remove_unit_and_update_fog_of_war_map(*moved_to);
  add_unit_and_update_fog_of_war_map(unit, *start);
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get());
  // Prepared paratroops have an index of their own in 3D mode, set again after the return. In
  // country block 1 it is the id plus 1, and each further block adds 34, so id 5 in block 2 gives
  // 5 + 68 - 33 = 40.
  if (three_d_units && paratroops && paratroops->prepared())
    unit->set_index(unit->id() + unit_country_block(*unit) * 34 - 33);
  // HQ lists hold positions, not units, so the entry of a returned land unit must go back from
  // moved_to to start or it would point at the tile just left. An HQ itself is left out.
  if (dynamic_cast<const LAND_UNIT*>(unit.get()) && unit->id() != U::hq_id)
    rules.update_hq_attached_unit_list_with_new_unit_position(moved_to, start, unit->country_id());
  unit_moved = false;
  selected_unit_is_moveable = true;
  // The path steered so far and its weight are dropped before the movement range is calculated
  // anew with an empty list of positions.
  unit_controlled_movement_list->wipe_out();
  unit_controlled_movement_weight = 0;
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, start, std::make_shared<POSITIONS>());
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_unit_text_to_screen(start->x(), start->y());
  unit_strike_range_list_ = rules.calculate_unit_strike_range_list(start);
  if (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)
    air_fleet_range_list = rules.calculate_air_fleet_range_list(start, false);
  game_menu_buttons_offset_ = 3;
  set_game_menu_tool_tips();
  draw_all_game_menu_buttons_to_screen();
  draw_message_text_to_screen("");
  // The move must not be replayed on the other side, so the last record is taken off the list. An
  // empty list has nothing to take back.
  if ((options.email() || options.network()) && !replay_list_->is_empty()) {
    replay_list_->finish();
    replay_list_->remove();
  }
}

}  // namespace qv7::game
