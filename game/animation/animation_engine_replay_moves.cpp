// Playback of recorded moves: path moves, flights and paratroop drops,
// operational moves, unloads and embarkations.
#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq_boarding.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/animation_engine.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

// Tile control updates take a position list, so moves that have no walked path hand over two tiles
// through here. The positions are built anew from the coordinates, so the list shares no object
// with the record. A caller with a single tile passes it twice.
ref<POSITION_LIST> two_positions(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& b) {
  auto list = std::make_shared<POSITION_LIST>();
  list->extend(new_map_position(a->x(), a->y()));
  list->extend(new_map_position(b->x(), b->y()));
  return list;
}

// The level that counts depends on the type: corps, armies and engineers go by the second
// auxiliary level, rockets by the first, and every other id gives false.
bool motorized_picture(const UNIT& unit) {
  const std::int32_t id = unit.id();
  return ((id == U::corps_id || id == U::army_id || id == U::engineers_id) && unit.auxilary_level_2() > 0) ||
         (id == U::rockets_id && unit.auxilary_level_1() > 0);
}

}  // namespace

// The record holds only the two ends, perhaps waypoints and a mode value; the route is worked out
// again by the rules from the unit now standing on the start tile. An empty start tile fails at
// once.
void ANIMATION_ENGINE::play_path_move(const REPLAY_STRUCT& record) {
  GAME& rules = must(game_);
  const ref<MAP_POSITION>& start_ref = record.start_position();
  const ref<MAP_POSITION>& end_ref = record.end_position();
  const MAP_POSITION& start = *start_ref;
  const MAP_POSITION& end = *end_ref;
  const ref<UNIT> unit = rules.campaign()->unit_map()->item_at(start.x(), start.y());
  UNIT& mover = must(unit);
  const bool start_visible = replay_visible(start);
  const bool end_visible = replay_visible(end);
  // With both ends visible the view goes to the end tile while the start is highlighted. When only
  // the end is visible, nothing is highlighted, so the hidden origin is not given away.
  if (start_visible && end_visible) {
    bring_into_view_always(end);
    highlight_position(start);
  } else if (start_visible) {
    bring_into_view_always(start);
    highlight_position(start);
  } else if (end_visible) {
    bring_into_view_always(end);
  }
  const bool fog = must(rules.options()).fog_of_war();
  const ref<POSITION_LIST>& waypoints = record.controlled_movement_list();
  ref<POSITION_LIST> path;
  std::int32_t range_count = 0;
  // Without waypoints the path is searched inside a movement range, and value_1 picks which one: 1
  // and 2 take the AI naval range, differing in the last flag, and any other value takes the
  // ordinary range. With waypoints no range is calculated.
  if (!waypoints || waypoints->is_empty()) {
    ref<EDGE_LIST> range;
    if (record.value_1() == 1)
      range = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, start_ref, true, true);
    else if (record.value_1() == 2)
      range = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, start_ref, true, false);
    else
      range = rules.calculate_unit_movement_range_list(unit, start_ref, std::make_shared<POSITION_LIST>());
    // This member outlives the call, which is why the rehearsal saves it and puts it back.
    unit_movement_list = range;
    range_count = must(range).count();
    path = rules.calculate_shortest_unit_movement_path(unit, start_ref, end_ref, range, fog);
  } else {
    path = rules.calculate_shortest_unit_controlled_movement_path(unit, start_ref, end_ref, waypoints, false);
    range_count = waypoints->count();
  }
  // Nothing has moved yet: a move no path carries is refused as a record
  // that does not fit.
  if (!path || path->is_empty()) throw REFUSAL("A received move has no path to its tile");
  if (auto* engineers = dynamic_cast<ENGINEERS*>(&mover)) {
    engineers->set_fortification_edge_id(0);
    engineers->set_fortification_start_date(nullptr);
  }
  // This flag only reaches the movement sound. range_count is the number of range entries, or of
  // waypoints on a guided move, so 3 passes and 2 does not.
  const bool moving = three_d_units && range_count > 2 && motorized_picture(mover);
  if (sound_effects_ && fog && replay_hidden(start) && end_visible && replay_shown() && sound_)
    sound_->play_movement_sound(mover, moving);
  animate_unit_movement(path);
  // The tiles crossed are those of the path the unit travelled.
  if (dynamic_cast<LAND_UNIT*>(&mover) != nullptr) animate_tile_control_update_after_land_unit_move(path);

  // What the unit may still do after arriving: an amphibious transport keeps 1 point, a plain
  // transport keeps 1 only when the end tile has a resource, and everything else is spent.
  if (mover.id() == U::amphibious_transport_id) mover.set_action_points(1);
  else if (mover.id() == U::transport_id)
    mover.set_action_points(rules.has_resource(end_ref) ? 1 : 0);
  else mover.set_action_points(0);
  if (auto* land = dynamic_cast<LAND_UNIT*>(&mover)) land->set_entrenchment(0);
  if (auto* transport = dynamic_cast<TRANSPORT*>(&mover)) transport->set_moved(true);
  rules.calculate_ai_fog_of_war(true);
  if (rules.has_unit(end_ref)) {
    animate_spotted_enemy_units(end);
    animate_spotted_enemy_resources(end);
  }
  refresh_map();
  if (replay_visible(end)) closing_pause();
}

// Handles every flier without a path, in one jump from start to end. Two values steer it: drop,
// for paratroops that were prepared, and met, the unit a drop finds on its target tile. Strengths
// after contact and landing come from follow-up records, which are consumed in order.
void ANIMATION_ENGINE::play_flight(std::size_t index) {
  // A copy, not a reference: start_ref and end_ref must stay valid while take_follow_up works on
  // the snapshot.
  const REPLAY_STRUCT record = must(replay_snapshot_[index]);
  GAME& rules = must(game_);
  const ref<MAP_POSITION>& start_ref = record.start_position();
  const ref<MAP_POSITION>& end_ref = record.end_position();
  const MAP_POSITION& start = *start_ref;
  const MAP_POSITION& end = *end_ref;
  // This reference keeps the flier alive while a drop has it off the map, between leaving the
  // start tile and being added at the end tile.
  const ref<UNIT> unit = rules.campaign()->unit_map()->item_at(start.x(), start.y());
  UNIT& flier = must(unit);
  auto* paratroops = dynamic_cast<PARATROOPS*>(&flier);
  const bool drop = paratroops != nullptr && paratroops->prepared();
  const std::int32_t block = unit_country_block(flier);
  // Each block covers 34 pictures, with the unit id as the offset: block 2 and id 5 give 68 - 33 +
  // 5 = 40. The block's last picture, 68 here, is the one a drop wears during its slide.
  const std::int32_t standard_picture = block * 34 - 33 + flier.id();
  const bool shown = replay_shown();
  // The prepared flag is read when the sound is played, not when the lambda is made, so calls must
  // come before the drop clears that flag.
  auto flight_sound = [&] {
    if (!shown || !sound_effects_ || !sound_) return;
    if (flier.id() == U::air_fleet_id) sound_->play_air_fleet_movement_sound(flier);
    else if (flier.id() == U::bombers_id)
      sound_->play_bomber_movement_sound(flier);
    else if (paratroops && paratroops->prepared()) sound_->play_paratroops_transport_sound();
    else sound_->play_operational_movement_sound();
  };

  if (replay_visible(start)) {
    bring_into_view(start);
    highlight_position(start);
    flight_sound();
  }
  if (replay_visible(end)) bring_into_view_always(end);
  // A flight out of a hidden tile gets its sound here, as the branch for a visible start was
  // skipped.
  if (replay_hidden(start) && replay_visible(end)) {
    bring_into_view_always(end);
    flight_sound();
  }
  ref<UNIT> met;
  if (drop) {
    // The occupant has to be fetched before the flier is added to the end tile, since afterwards a
    // lookup there would no longer find it. Outside a drop met stays null, and the contact branch
    // is not entered.
    if (rules.has_unit(end_ref)) met = rules.campaign()->unit_map()->item_at(end.x(), end.y());
    if (three_d_units) flier.set_index(block * 34);
    // The two flags change together: landed, read further down, relies on unloaded being set here.
    // It is also true for paratroops that already had the flag when they made an ordinary flight.
    paratroops->set_prepared(false);
    paratroops->set_unloaded(true);
    // The unit leaves its tile before the map surface is redrawn, so that it does not appear at
    // the start and in the air at once.
    rules.remove_unit(start_ref);
    if (shown) {
      draw_map_layers_on_map_surface();
      draw_map_surface_to_buffer();
    }
    if (replay_visible(end) && shown) animate_air_unit_slide(unit, start, end);
    if (three_d_units) flier.set_index(standard_picture);
  }
  add_unit_and_update_fog_of_war_map(unit, end);
  remove_unit_and_update_fog_of_war_map(start);
  refresh_map();

  const bool landed = paratroops != nullptr && paratroops->unloaded();
  // The strength passed is what remains, not what is lost: 7 leaves the unit at 7. It is set even
  // when no message is shown, so an unseen playback reaches the same state.
  auto landing_casualties = [&](std::int32_t strength, bool message) {
    if (message && shown) {
      replay_splash_message(unit_type_name(flier) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
                            flier.country_id());
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
    flier.set_strength(strength);
  };
  if (!met && landed) {
    if (replay_visible(end)) highlight_position(end);
    // A value of 0 means no casualties, yet the follow-up is still taken. The value is read first,
    // because the pointer is not used once the record has been taken.
    if (const REPLAY_STRUCT* follow_up = follow_up_after(index, REPLAY::move_record)) {
      if (follow_up->value_1() != 0) landing_casualties(follow_up->value_1(), replay_visible(end));
      take_follow_up(index);
    }
    if (three_d_units) flier.set_index(standard_picture);
    animate_spotted_enemy_units(end);
    animate_spotted_enemy_resources(end);
    animate_tile_control_update_after_land_unit_move(two_positions(end_ref, end_ref));
  }
  if (met) {
    if (shown) {
      draw_unit_selection_highlight_on_map_surface(end);
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
      replay_splash_message(localized_text("#SURPRISE_ENEMY_CONTACT="), met->country_id());
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
    // The first follow-up after a contact gives the strength the dropped unit has left; a missing
    // one counts as 0.
    std::int32_t s = 0;
    if (const REPLAY_STRUCT* follow_up = follow_up_after(index, REPLAY::move_record)) {
      s = follow_up->value_1();
      take_follow_up(index);
    }
    // Surviving takes both strength and a free neighbouring tile. With s = 4 and no empty tile
    // beside the target, the unit is shattered just as with s = 0.
    const bool room = s > 0 && rules.adjacent_empty_tile(end_ref, 1, 1, false);
    if (room) {
      flier.set_strength(s);
    } else {
      if (shown) {
        GLIM_DELAY::delay(300);
        const std::string name = flier.name().empty() ? unit_type_name(flier) : flier.name();
        replay_splash_message(name + " " + localized_text("#SHATTERED="), flier.country_id());
        draw_map_to_screen();
        GLIM_DELAY::delay(300);
      }
      rules.remove_unit(end_ref);
      rules.add_unit(met, end_ref);
      if (shown) draw_map_layers_on_map_surface();
    }
    if (shown) {
      animate_explosion(end);
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
    // A surviving unit has held the target tile through the explosion. The unit it met gets the
    // tile back here, before the survivor is placed beside it.
    rules.add_unit(met, end_ref);
    if (room) {
      // Uses the same search arguments as the test for room, this time to get the tile itself.
      const ref<MAP_POSITION> landing = rules.adjacent_empty_tile_position(end_ref, 1, 1, false);
      unit_moved_to_position = landing;
      // A second follow-up may lower the strength again on landing: 6 from the contact and then 4
      // here leaves 4. The message flag is true, so only shown decides whether the text appears.
      if (const REPLAY_STRUCT* follow_up = follow_up_after(index, REPLAY::move_record)) {
        if (follow_up->value_1() != 0) landing_casualties(follow_up->value_1(), true);
        take_follow_up(index);
      }
      add_unit_and_update_fog_of_war_map(unit, *landing);
      animate_spotted_enemy_units(end);
      animate_spotted_enemy_resources(end);
      animate_tile_control_update_after_land_unit_move(two_positions(landing, landing));
    }
  }
  if (replay_visible(end) && landed && shown && sound_effects_ && sound_) sound_->play_paratroops_deployment_sound();
  flier.set_action_points(paratroops != nullptr ? 1 : 0);
  if (auto* land = dynamic_cast<LAND_UNIT*>(&flier)) land->set_entrenchment(0);
  // Air fleets and bombers reveal enemies at their target only for a plain move record, not for
  // other record types played through this method.
  if (record.type() == REPLAY::move_record && (flier.id() == U::air_fleet_id || flier.id() == U::bombers_id)) {
    animate_spotted_enemy_units(end);
    animate_spotted_enemy_resources(end);
  }
  refresh_map();
  if (replay_visible(end)) closing_pause();
}

// Takes the carried land unit out of its transport, gives it the transport's condition, applies up
// to two casualty records, and puts it ashore before the transport is removed.
void ANIMATION_ENGINE::play_unload(std::size_t index) {
  const REPLAY_STRUCT record = must(replay_snapshot_[index]);
  GAME& rules = must(game_);
  const ref<MAP_POSITION>& start_ref = record.start_position();
  const ref<MAP_POSITION>& end_ref = record.end_position();
  const MAP_POSITION& start = *start_ref;
  const MAP_POSITION& end = *end_ref;
  // A bare pointer into the unit map: the transport may only be read until its start tile is
  // cleared below. The land unit is held by its own reference and survives that.
  auto* transport = dynamic_cast<TRANSPORT*>(rules.campaign()->unit_map()->item_at(start.x(), start.y()).get());
  if (transport == nullptr) throw FAILURE("An unload record without a transport");
  const ref<UNIT> landed = transport->unit();
  auto* land = dynamic_cast<LAND_UNIT*>(landed.get());
  if (land == nullptr) throw FAILURE("An unloading transport without a land unit");
  if (replay_visible(start)) {
    bring_into_view_always(start);
    highlight_position(start);
  }
  land->set_strength(transport->strength());
  land->set_supply(transport->landing_supply());
  land->set_morale(transport->morale());
  land->set_morale(rules.calculate_individual_unit_morale(landed));
  land->set_action_points(1);
  land->set_unloaded(true);
  // With the AI option on, the landing unit gets minimum values: supply 4 becomes 7 while 9 stays,
  // and morale 3.2 becomes 5.0. Morale is then calculated again, so 5.0 is not necessarily the
  // final figure.
  if (must(rules.options()).ai()) {
    if (land->supply() < 7) land->set_supply(7);
    if (land->morale() < 5.0f) land->set_morale(5.0f);
    land->set_morale(rules.calculate_individual_unit_morale(landed));
  }
  // At most two follow-ups are used, each giving the remaining strength, so the later one wins: 8
  // and then 6 leaves 6. A value of 0 changes nothing but is still consumed.
  for (int casualty = 0; casualty < 2; ++casualty)
    if (const REPLAY_STRUCT* follow_up = follow_up_after(index, REPLAY::unload_record)) {
      if (follow_up->value_1() != 0) land->set_strength(follow_up->value_1());
      take_follow_up(index);
    }
  const bool shown = replay_shown();
  if (replay_visible(end)) {
    // The transport still has the strength from before the landing, so a difference shows that a
    // follow-up brought casualties.
    if (land->strength() != transport->strength() && shown) {
      if (sound_effects_ && sound_) sound_->play_landing_casualty_sound();
      replay_splash_message(unit_type_name(*land) + " " + localized_text("#SUFFERS_LANDING_CASUALTIES="),
                            land->country_id());
      draw_map_to_screen();
      GLIM_DELAY::delay(300);
    }
    if (shown && sound_effects_ && sound_) sound_->play_movement_sound(*land, false);
  }
  // The unit is placed ashore first and the transport goes after the pause, so the watcher sees
  // both for a moment.
  add_unit_and_update_fog_of_war_map(landed, end);
  refresh_map();
  if (replay_visible(end)) replay_pause(300);
  remove_unit_and_update_fog_of_war_map(start);
  refresh_map();
  animate_tile_control_update_after_land_unit_move(two_positions(start_ref, end_ref));
  animate_spotted_enemy_units(end);
  animate_spotted_enemy_resources(end);
  if (replay_visible(end)) closing_pause();
}

// Replaces a land unit on the start tile with a new transport on the end tile that carries it.
// play_unload reverses this, reading the unit and its condition back from the transport.
void ANIMATION_ENGINE::play_embarkation(const REPLAY_STRUCT& record) {
  GAME& rules = must(game_);
  const ref<MAP_POSITION>& start_ref = record.start_position();
  const MAP_POSITION& start = *start_ref;
  const MAP_POSITION& end = *record.end_position();
  const ref<UNIT> embarking = rules.campaign()->unit_map()->item_at(start.x(), start.y());
  auto* land = dynamic_cast<LAND_UNIT*>(embarking.get());
  if (land == nullptr) throw FAILURE("An embarkation record without a land unit");
  if (replay_visible(start)) {
    bring_into_view(start);
    highlight_position(start);
  }
  const bool amphibious = record.type() == REPLAY::amphibious_embarkation_record;
  const std::int32_t block = unit_country_block(*land);
  // Transport prototypes sit near the end of each block of 34: block 2 gives 65 for an amphibious
  // transport and 64 for a plain one. The deep copy keeps the changes below out of the shared
  // prototype.
  const ref<UNIT>& prototype = must(rules.unit_sprite_data_list()).i_th(block * 34 - (amphibious ? 3 : 4));
  const ref<TRANSPORT> vessel = std::dynamic_pointer_cast<TRANSPORT>(deep_twin(prototype));
  if (!vessel) throw FAILURE("The transport prototype is not a transport");
  land->set_entrenchment(0);
  // The unit leaves its tile, and so the list of the headquarters it was
  // attached to, as when a player embarks it.
  rules.clear_hq_attached_unit_list_of_old_unit_position(start_ref, land->country_id());
  forget_attachments_of_boarding_hq(*land);
  // The transport carries the very unit that stood on the tile, not a copy, so its name,
  // experience and other state are still there when it unloads.
  vessel->set_unit(embarking);
  vessel->set_country_id(land->country_id());
  vessel->set_control_id(land->control_id());
  vessel->set_strength(land->strength());
  vessel->set_experience(land->experience());
  vessel->set_morale(land->morale());
  const std::string type_name = unit_type_name(*land);
  vessel->set_name(land->name().empty() ? type_name : land->name() + " " + type_name);
  const COUNTRY& country = *rules.campaign()->country_array()->item(land->country_id());
  // Copied deeply, so that later changes to this vessel's combat values do not reach the country's
  // own table.
  vessel->set_combat_target_info(deep_twin(country.combat_target_info()->item(amphibious ? 15 : 14)));
  if (!amphibious) {
    // A plain transport draws its supply from the strength of the port beside the start tile, so
    // embarking without one fails.
    const ref<MAP_POSITION> port = rules.adjacent_resource_type_position(start_ref, 1, 0, 5, false);
    if (!port) throw FAILURE("No port beside an embarking unit");
    const std::int32_t supply = must(rules.campaign()->resource_map()->item_at(port->x(), port->y())).strength();
    vessel->set_supply(supply);
    const std::int32_t points = vessel->combat_target_info()->ap();
    // With 4 points, supply of 6 or more gives 4, supply of 1 to 5 gives 3, and none gives 2. The
    // test for a single point keeps such a vessel at 1, where the other branches would leave it
    // with 0.
    if (supply >= 6 || points == 1) vessel->set_action_points(points);
    else if (supply >= 1) vessel->set_action_points(points - 1);
    else vessel->set_action_points(points / 2);
  } else {
    // An amphibious transport needs no port: supply is fixed, and set before the morale
    // calculation is handed the vessel. It cannot act further this turn, having no points.
    vessel->set_supply(10);
    vessel->set_morale(rules.calculate_individual_unit_morale(vessel));
    vessel->set_action_points(0);
  }
  add_unit_and_update_fog_of_war_map(vessel, end);
  redraw_map();
  if (replay_visible(end)) replay_pause(300);
  remove_unit_and_update_fog_of_war_map(start);
  refresh_map();
  animate_spotted_enemy_units(end);
  animate_spotted_enemy_resources(end);
  if (replay_visible(end)) closing_pause();
}

}  // namespace qv7::game
