// Clicks on the map in its three modes: placing a bought unit, the
// operational move of the selected unit, and unloading a transport.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

// Fills a record that needs only positions, a value and a type; the other fields are passed as
// zero or null. The positions are handed on as given, not twinned as in place_new_unit, and both
// may be null when only the value matters.
ref<REPLAY_STRUCT> replay_record(const ref<MAP_POSITION>& start, const ref<MAP_POSITION>& end, std::int32_t value_1,
                                 std::int32_t type) {
  auto record = std::make_shared<REPLAY_STRUCT>();
  record->make(start, end, value_1, 0, type, 0, nullptr, nullptr);
  return record;
}

}  // namespace

// Puts a twin of the unit chosen in the dialog on the clicked tile. The unit is twinned before the
// dialog drops it from its list, and the replay record is made before the map and fog of war are
// touched.
void MAIN_WINDOW::place_new_unit(std::uint32_t keys, int x, int y) {
  const ref<MAP_POSITION> p = clicked_map_position(x, y);
  if (!p || !positions_have(unit_purchase_placement_list, *p)) {
    // Outside the allowed tiles the click leaves placement.
    on_right_button_down(keys, x, y);
    return;
  }
  const ref<NEW_UNITS_DIALOG> dialog = new_units_dialog();
  const ref<UNIT> unit = deep_twin(dialog->selected_unit());
  // Without a selected unit the click ends here, with the production list and the map unchanged.
  if (!unit) return;
  unit->set_morale(5.0f);
  dialog->remove_placed_unit_from_production_list();
  change_cursot_to_wait();
  // The other side sets the unit down as it stood when placed, before any
  // record of what it does next.
  const OPTIONS& options = must(must(game_).options());
  if (options.email() || options.network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    record->make(deep_twin(p), nullptr, 0, 0, REPLAY::placement_record, 0, nullptr, deep_twin(unit));
    replay_list_->extend(record);
  }
  add_unit_and_update_fog_of_war_map(unit, *p);
  verify_mirror_status_of_unit_map();
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_info_bar_text_to_screen(p->x(), p->y());
  start_unit_flashing();
  change_cursor_to_default();
  if (options.network()) {
    send_replay_list_and_autosave();
    // Checked after sending because the window may no longer be initialized by then, and the menu
    // command must not run in that case.
    if (!initialized()) return;
  }
  on_menu_command(17);
}

// Adds a twin at the destination first and removes the original afterwards, so for a while both
// tiles hold a unit. The original keeps its old values and still serves for the country, the
// controller and the price.
void MAIN_WINDOW::operate_unit(int x, int y) {
  const ref<MAP_POSITION> p = clicked_map_position(x, y);
  if (!p || !positions_have(unit_operate_list, *p)) return;
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  // Held locally because reset_lists_and_flags runs before the last use of this position, in the
  // replay record.
  const ref<MAP_POSITION> from = last_unit_position_selected;
  const ref<UNIT> unit = campaign.unit_map()->item_at(from->x(), from->y());
  if (SOUND* s = effects()) {
    if (unit->id() == U::air_fleet_id) s->play_air_fleet_movement_sound(*unit);
    else if (unit->id() == U::bombers_id)
      s->play_bomber_movement_sound(*unit);
    else s->play_operational_movement_sound();
  }
  change_cursot_to_wait();
  const ref<UNIT> moved = deep_twin(unit);
  add_unit_and_update_fog_of_war_map(moved, *p);
  // The move uses up the action points and, for the matching types, ends entrenchment, a
  // fortification in progress and paratroop preparation. Each cast gives null for other types and
  // so skips its step.
  moved->set_action_points(0);
  if (auto land = std::dynamic_pointer_cast<LAND_UNIT>(moved)) land->set_entrenchment(0);
  if (auto engineers = std::dynamic_pointer_cast<ENGINEERS>(moved)) engineers->set_fortification_start_date(nullptr);
  if (auto paratroops = std::dynamic_pointer_cast<PARATROOPS>(moved)) paratroops->set_prepared(false);
  const float morale = moved->morale();
  // The roll is a percentage of the current morale, not a number of points: with morale 8.0 a roll
  // of 25 leaves 6.0 and a roll of 40 leaves 4.8.
  moved->set_morale(morale - morale * static_cast<float>(rules.random_integer(25, 40)) / 100.0f);
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  rules.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id());
  remove_unit_and_update_fog_of_war_map(*from);
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  reset_lists_and_flags();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_info_bar_text_to_screen(p->x(), p->y());
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  start_unit_flashing();
  // The controller pays, which need not be the unit's own country; the attached-unit list above
  // goes by country_id instead.
  COUNTRY& payer = must(campaign.country_array()->item(unit->control_id()));
  payer.set_mpp(payer.mpp() - move_price(*unit, 0.1));
  draw_mpp_text_to_screen();
  change_cursor_to_default();
  if (options.email() || options.network()) {
    replay_list_->extend(replay_record(from, p, 0, REPLAY::operational_move_record));
    if (options.network()) send_replay_list_and_autosave();
  }
}

// Lands the unit carried by the selected transport, then removes the transport. The landed unit
// takes its strength and morale from the transport and may lose strength in up to two rolls before
// it is put on the map.
void MAIN_WINDOW::unload_unit(int x, int y) {
  const ref<MAP_POSITION> p = clicked_map_position(x, y);
  if (!p || !positions_have(unit_unload_list, *p)) return;
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const bool recorded = options.email() || options.network();
  const ref<MAP_POSITION> from = last_unit_position_selected;
  const ref<UNIT> transport_unit = campaign.unit_map()->item_at(from->x(), from->y());
  const TRANSPORT& transport = must(std::dynamic_pointer_cast<TRANSPORT>(transport_unit));
  const ref<UNIT> landed = transport.unit();
  // Thrown before anything is recorded or changed, so a failed unload leaves no trace in the
  // replay list.
  if (!landed) throw FAILURE("An empty transport cannot unload");
  if (recorded) replay_list_->extend(replay_record(from, p, 0, REPLAY::unload_record));
  change_cursot_to_wait();
  landed->set_supply(transport.id() == U::transport_id ? 5 : transport.landing_supply());
  landed->set_strength(transport.strength());
  // Landing casualties of an amphibious landing outside a port on enemy ground.
  std::int32_t casualties = 0;
  if (transport.id() == U::amphibious_transport_id && !rules.has_resource(from) &&
      rules.enemy_tile(campaign.tile_map()->item_at(p->x(), p->y()))) {
    const auto casualty_roll = [&] {
      // The variable holds the strength that is left, not the loss: with strength 10 the bounds
      // are 5 and 9, and a 7 means three points lost. At strength 1 both bounds are 0, and a roll
      // of 0 changes and records nothing.
      casualties = rules.random_integer(landed->strength() / 2, landed->strength() - 1);
      if (casualties >= 1) {
        landed->set_strength(casualties);
        // Null positions set this record apart from the landing record, which has the same type
        // and comes before it.
        if (recorded) replay_list_->extend(replay_record(nullptr, nullptr, casualties, REPLAY::unload_record));
      }
    };
    // Low supply makes losses likelier: supply 5 passes 60 to random_boolean, supply 10 passes 10.
    if (rules.random_boolean(110 - 10 * landed->supply())) casualty_roll();
    const bool cover = campaign.terrain_map()->item_at(p->x(), p->y()) || rules.has_resource(p);
    // A separate chance that works on the result of the first roll: 10 already cut to 5 gives
    // bounds of 2 and 4 here.
    if (cover && rules.random_boolean(50)) casualty_roll();
  }
  landed->set_morale(transport.morale());
  // Calculated from the landed unit as it stands now, so supply, strength and the transport's
  // morale have to be set first.
  landed->set_morale(rules.calculate_individual_unit_morale(landed));
  landed->set_action_points(1);
  if (auto land = std::dynamic_pointer_cast<LAND_UNIT>(landed)) land->set_unloaded(true);
  add_unit_and_update_fog_of_war_map(landed, *p);
  reset_lists_and_flags();
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  remove_unit_and_update_fog_of_war_map(*from);
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  if (casualties >= 1) {
    delay(50);
    if (SOUND* s = effects()) s->play_landing_casualty_sound();
    splash_message_dialog()->activate_dialog(
        2000, unit_names()->item(landed->id()) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
        landed->country_id());
    draw_map_to_screen();
  } else if (SOUND* s = effects()) {
    s->play_movement_sound(*landed, false);
  }
  animate_spotted_enemy_units(*p);
  animate_spotted_enemy_resources(*p);
  auto path = std::make_shared<POSITIONS>();
  path->extend(from);
  path->extend(p);
  animate_tile_control_update_after_land_unit_move(path);
  draw_mini_map_to_screen();
  draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
  draw_info_bar_text_to_screen(p->x(), p->y());
  draw_unit_box_to_screen();
  start_unit_flashing();
  change_cursor_to_default();
  if (options.network()) send_replay_list_and_autosave();
}

}  // namespace qv7::game
