// The selected unit moves to a clicked tile of its range: a Ctrl-click adds
// a waypoint instead; the move is recorded for the other side, animated,
// and either stays open (to attack, to be undone, or to be committed by the
// next click) or becomes permanent at a surprise contact with a hidden enemy.
#include <cmath>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

bool prepared_paratroops(const UNIT& unit) {
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return paratroops && paratroops->prepared();
}

// Halves go up: 2.5 becomes 3, while 2.4 becomes 2.
std::int32_t rounded_half_up_in_float(float value) { return static_cast<std::int32_t>(std::floor(value + 0.5f)); }

// Appends the path to the list, in place (the drawing holds the list).
void append_path(LINKED_LIST<ref<MAP_POSITION>>& list, const LINKED_LIST<ref<MAP_POSITION>>& path) {
  for (const ref<MAP_POSITION>& p : path) list.extend(p);
}

// Twins the positions as well as building a new list, so a replay record keeps the path as it was
// when the window later changes its own.
ref<GAME_LIST<ref<MAP_POSITION>>> game_list_copy(const LINKED_LIST<ref<MAP_POSITION>>& list) {
  auto copy = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  for (const ref<MAP_POSITION>& p : list) copy->extend(deep_twin(p));
  return copy;
}

}  // namespace

// Gives the path for showing a move already decided: without waypoints the shortest one in the
// movement range, otherwise the one along the waypoint list. The latter passes false for fog of
// war; callers give as end the tile already settled as the unit's destination.
ref<LINKED_LIST<ref<MAP_POSITION>>> MAIN_WINDOW::pending_move_path(const ref<UNIT>& unit, const MAP_POSITION& end) {
  GAME& rules = must(game_);
  auto to = std::make_shared<MAP_POSITION>(end);
  if (unit_controlled_movement_list->is_empty())
    return rules.calculate_shortest_unit_movement_path(unit, last_unit_position_selected, to, unit_movement_list,
                                                       must(rules.options()).fog_of_war());
  return rules.calculate_shortest_unit_controlled_movement_path(unit, last_unit_position_selected, to,
                                                                unit_controlled_movement_list, false);
}

void MAIN_WINDOW::add_waypoint(const ref<UNIT>& copy, const ref<MAP_POSITION>& target, std::int32_t distance) {
  GAME& rules = must(game_);
  // The total over all waypoints, subtracted from a twin made anew from the map unit at every
  // click. With 10 points, waypoints at distance 3 and then 2 leave 7 and then 5; the unit on the
  // map loses nothing yet.
  unit_controlled_movement_weight += distance;
  copy->set_action_points(copy->action_points() - unit_controlled_movement_weight);
  // Read, like the path below, from the old range list, whose first edge gives the tile the new
  // leg starts from. Both have to be done before the list is replaced further down.
  const ref<MAP_POSITION> from = must(unit_movement_list->first()).node2();
  const auto path = rules.calculate_shortest_unit_movement_path(copy, from, target, unit_movement_list, false);
  if (!unit_controlled_movement_list->is_empty()) {
    // Drops the last waypoint because the new leg begins with that same tile, which would
    // otherwise stand in the list twice.
    unit_controlled_movement_list->finish();
    unit_controlled_movement_list->remove();
  }
  append_path(*unit_controlled_movement_list, must(path));
  unit_movement_list = rules.calculate_unit_movement_range_list(copy, target, unit_controlled_movement_list);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_map_surface_to_buffer();
  draw_unit_controlled_movement_path_to_buffer();
  draw_map_to_screen_from_buffer();
}

// Runs in a fixed order: waypoint or move, final tile, replay record, check for hidden enemies,
// animation, then the end of the move or a further action. The target has to be in
// unit_movement_list, where its edge supplies the distance.
void MAIN_WINDOW::move_selected_unit(std::uint32_t keys, int x, int y, const ref<MAP_POSITION>& target) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const bool fog = options.fog_of_war();
  const bool recorded = options.email() || options.network();
  const ref<MAP_POSITION> start = last_unit_position_selected;
  const ref<UNIT> copy = deep_twin(campaign.unit_map()->item_at(start->x(), start->y()));
  unit_movement_list->go_i_th(rules.return_edge_list_index(unit_movement_list, target));
  const std::int32_t distance = rounded_half_up_in_float(rules.return_edge_list_weight(unit_movement_list, target));
  const bool drop = prepared_paratroops(*copy);
  const bool air = copy->id() == U::air_fleet_id || copy->id() == U::bombers_id || drop;
  const bool control_key = (keys & plat::MK_CONTROL) != 0;
  // A second Ctrl-click on the last waypoint adds nothing and falls through to the move.
  const bool last_waypoint =
      !unit_controlled_movement_list->is_empty() && *unit_controlled_movement_list->last() == *target;
  // Some points must be left over: with 5 points and 3 already used, a tile at distance 2 fails
  // the test 5 < 5, and the Ctrl-click becomes the move itself.
  if (control_key && !air && distance + unit_controlled_movement_weight < copy->action_points() && !last_waypoint) {
    add_waypoint(copy, target, distance);
    return;
  }
  // The move.
  selected_unit_is_moveable = false;
  unit_moved = true;
  if (!unit_controlled_movement_list->is_empty()) {
    const ref<MAP_POSITION> from = must(unit_movement_list->first()).node2();
    const auto path = rules.calculate_shortest_unit_movement_path(copy, from, target, unit_movement_list, fog);
    unit_controlled_movement_list->finish();
    unit_controlled_movement_list->remove();
    append_path(*unit_controlled_movement_list, must(path));
  }
  const ref<UNIT> unit = campaign.unit_map()->item_at(start->x(), start->y());
  const std::int32_t kind = unit->type_id();
  if (air) {
    unit_moved_to_position = target;
  } else {
    const auto path =
        unit_controlled_movement_list->is_empty()
            ? rules.calculate_shortest_unit_movement_path(unit, start, target, unit_movement_list, fog)
            : rules.calculate_shortest_unit_controlled_movement_path(unit, start, target, unit_controlled_movement_list,
                                                                     fog);
    // Under fog of war the path can end before the target.
    unit_moved_to_position = deep_twin(must(path).last());
  }
  const ref<MAP_POSITION> end = unit_moved_to_position;
  if (recorded) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    // Recorded before any contact is resolved; the list is empty for a move without waypoints. A
    // drop onto an occupied tile adds a second record with the resulting strength.
    record->make(start, end, 0, 0, REPLAY::move_record, 0, game_list_copy(*unit_controlled_movement_list), nullptr);
    replay_list_->extend(record);
  }
  // Whether the move can still be undone, and the enemy met.
  ref<UNIT> contact;
  ref<MAP_POSITION> contact_position;
  if (!drop) {
    // Any of the four finds under fog makes the move permanent, but only the first of these tests
    // is repeated below to name a contact. A move can therefore be permanent without a contact.
    unit_permanently_moved =
        (selected_unit_on_second_move && !options.undo_moves()) ||
        (fog && (rules.adjacent_hidden_unit(end, kind, kind, 1) || rules.adjacent_hidden_unit(end, kind, 3, 1) ||
                 rules.adjacent_hidden_unit(end, kind, kind, 2) || rules.adjacent_hidden_unit(end, kind, 3, 2)));
  } else {
    unit_permanently_moved = rules.has_unit(end);
    if (unit_permanently_moved) {
      // Fetched before the animation, which leaves the paratroops on this tile in the contact's
      // place.
      contact = campaign.unit_map()->item_at(end->x(), end->y());
      contact_position = end;
    }
  }
  if (air) animate_air_unit_movement(*start, *end);
  else animate_unit_movement(pending_move_path(unit, *end));
  const bool dropped_on_enemy = drop && unit_permanently_moved;
  if (!dropped_on_enemy) {
    if (dynamic_cast<LAND_UNIT*>(unit.get()) && unit->id() != U::hq_id)
      rules.update_hq_attached_unit_list_with_new_unit_position(start, end, unit->country_id());
    // After a drop on a free tile a contact found here has no effect, since the move is not
    // permanent and the block below is skipped.
    if (fog && rules.adjacent_hidden_unit(end, kind, kind, 1)) {
      contact_position = rules.adjacent_hidden_unit_position(end, kind, kind, 1);
      contact = campaign.unit_map()->item_at(contact_position->x(), contact_position->y());
    }
  }
  bool end_move = false;
  bool favourable = false;
  if (unit_permanently_moved) {
    const auto at_war = [&](std::int32_t country_id) {
      return must(campaign.country_array()->item(country_id)).activation() == ALIGN::full_activation;
    };
    if (contact && !dropped_on_enemy) {
      // The odds are the enemy's: the contact is the attacker and the moved unit the defender.
      // Estimated losses of 4 for the unit against 3 for the enemy count as favourable, and so
      // does a tie.
      favourable = at_war(unit->country_id()) && at_war(contact->country_id()) &&
                   rules.calculate_estimated_defender_losses(contact_position, end, true, false, true) >=
                       rules.calculate_estimated_attacker_losses(contact_position, end, true, false);
    }
    if (dropped_on_enemy) {
      paratroop_drop(unit, contact);
      end_move = true;
    } else {
      animate_spotted_enemy_units(*end);
      animate_spotted_enemy_resources(*end);
      if (contact) {
        draw_unit_selection_highlight_on_map_surface(*contact_position);
        draw_map_to_screen();
        splash_message_dialog()->activate_dialog(2000, localized_text("#SURPRISE_ENEMY_CONTACT="),
                                                 contact->country_id());
        draw_map_to_screen();
        end_move = true;
        // When the enemy has no favourable ambush, a first move by a country at war may stay open.
        // It does so if the contact is at war too, and otherwise only if adjacent_units finds
        // something.
        if (!favourable && !selected_unit_on_second_move && at_war(unit->country_id()))
          end_move = !at_war(contact->country_id()) && !rules.adjacent_units(1, end, kind, kind, true, true);
      } else {
        end_move = selected_unit_on_second_move && !options.undo_moves();
      }
    }
  }
  if (end_move) {
    // An ambush by the enemy met, when the odds favour it.
    if (contact && !drop && contact->id() != U::hq_id && contact->id() != U::transport_id &&
        contact->id() != U::amphibious_transport_id && !(contact->id() == U::sub_id && unit->id() == U::sub_id) &&
        favourable) {
      if (kind == TYPE::land_type_id) animate_tile_control_update_after_land_unit_move(pending_move_path(unit, *end));
      animate_unit_combat_and_tile_control_update(*contact_position, *end, true, false, true, false, false);
    }
    reset_lists_and_flags();
    commit_last_unit_moved();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    start_unit_flashing();
    return;
  }
  // The unit stays selected for a further action.
  if (!drop) {
    if (unit->id() == U::rockets_id || unit->id() == U::air_fleet_id || unit->id() == U::bombers_id) {
      unit_strike_range_list_ = std::make_shared<POSITIONS>();
    } else {
      unit_strike_range_list_ = rules.calculate_unit_strike_range_list(end);
    }
    if (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id)
      air_fleet_range_list = rules.calculate_air_fleet_range_list(end, false);
  }
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  draw_unit_text_to_screen(end->x(), end->y());
  // Without this, map_mouse_move could take the tile as known and return, and the cursor and texts
  // would stay as they were before the move.
  reset_last_map_position();
  on_mouse_move(keys, x, y);
}

// Settles a drop onto an occupied tile. Both units go back to their own tiles for the loss
// estimate, the paratroops take the result, and then they either land on an empty neighbouring
// tile or are destroyed. The contact keeps its tile in both cases, and the caller ends the move
// afterwards.
void MAIN_WINDOW::paratroop_drop(const ref<UNIT>& unit, const ref<UNIT>& contact) {
  GAME& rules = must(game_);
  CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  const ref<MAP_POSITION> start = last_unit_position_selected;
  const ref<MAP_POSITION> end = unit_moved_to_position;
  draw_unit_selection_highlight_on_map_surface(*end);
  draw_map_to_screen();
  splash_message_dialog()->activate_dialog(2000, localized_text("#SURPRISE_ENEMY_CONTACT="), contact->country_id());
  draw_map_to_screen();
  delay(500);
  // The flight left the paratroops over the enemy's tile: both go back.
  rules.add_unit(contact, end);
  rules.add_unit(unit, start);
  const std::int32_t estimate = rules.calculate_estimated_defender_losses(end, start, true, false, true);
  const std::int32_t strength =
      GAME::strength_after_drop_contact(unit->strength(), estimate, rules.random_integer(-1, 1));
  if (options.email() || options.network()) {
    auto record = std::make_shared<REPLAY_STRUCT>();
    // The resulting strength is recorded because a random roll went into it; null positions set
    // this record apart from that of the move itself.
    record->make(nullptr, nullptr, strength, 0, REPLAY::move_record, 0, nullptr, nullptr);
    replay_list_->extend(record);
  }
  // The paratroops take the contact's place on the map while the outcome is shown; the contact
  // reference keeps the displaced unit at hand until it is put back below.
  rules.add_unit(unit, end);
  rules.remove_unit(start);
  draw_unit_selection_highlight_on_map_surface(*end);
  draw_map_to_screen();
  // Strength alone does not save the unit: with no empty tile next to the enemy it is lost as
  // well.
  const bool shattered = strength < 1 || !rules.adjacent_empty_tile(end, 1, 1, false);
  if (shattered) {
    delay(500);
    const std::string type_name = unit_names()->item(unit->id());
    const std::string name = unit->name().empty() ? type_name : unit->name();
    const std::string text = name + " " + localized_text("#SHATTERED=");
    splash_message_dialog()->activate_dialog(2000, text, unit->country_id());
    activity_summary_list_.push_back({text, unit->country_id()});
    const std::string honour = unit->name().empty() ? type_name : unit->name() + " " + type_name;
    contact->battle_honours()->extend(honour + "\t" + year_mark());
    draw_map_to_screen();
    delay(500);
    rules.remove_unit(end);
    draw_map_layers_on_map_surface();
  } else {
    // Set only for a survivor, so a result below 1 is never stored in the unit.
    unit->set_strength(strength);
  }
  animate_explosion(*end);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  delay(500);
  // Puts the enemy back on its tile, in place of any surviving paratroops, which the next step
  // sets down beside it.
  rules.add_unit(contact, end);
  if (!shattered) {
    // From here the member differs from the caller's end, which still names the enemy's tile.
    unit_moved_to_position = rules.adjacent_empty_tile_position(end, 1, 1, false);
    add_unit_and_update_fog_of_war_map(unit, *unit_moved_to_position);
  } else {
    // No unit is set down in this branch, so the fog update that comes with it is missing and the
    // enemy's tile is marked as spotted directly.
    campaign.fog_of_war_map()->put_at(FOG::fog_spotted, end->x(), end->y());
  }
}

}  // namespace qv7::game
