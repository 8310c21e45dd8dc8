// The protective movement of the computer opponent's ships: blocked
// transports in ports unload, weak ships and idle transports go to port,
// threatened ships go to safe ports.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// The ordinary move that pushes a land unit or a blocking ship aside, with
// no progress line; a land unit takes its headquarters attachment along.
// Beside a transport (clearing) a contact of an air unit is passed over and
// support units never attack.
void ANIMATE_PROTECTIVE_MOVEMENT::push_aside(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                             const ref<MAP_POSITION>& bump, bool clearing) {
  const bool air = unit->id() == U::air_fleet_id || unit->id() == U::bombers_id;
  // The last argument is false only for an air unit pushed away beside a transport; other units
  // and the port case pass true.
  const PHASE_MOVE move = ordinary_phase_move(unit, from, bump, true, true, !(clearing && air));
  const bool at_war = owner_at_war(*unit);
  // When not clearing, a unit at war attacks unless a surprise has already led to an attack on a
  // hidden enemy. When clearing, both branches shut out the headquarters, and air units land in
  // the first branch whatever the surprise flag says, where they are shut out too.
  if (!move.surprise || (clearing && air)) {
    if (at_war && (!clearing || (unit->id() != U::hq_id && !air)))
      attack_weakest_enemy_after_move(*unit, move.final_position);
  } else if (!move.hidden_attacked && at_war && (!clearing || unit->id() != U::hq_id)) {
    attack_weakest_enemy_after_move(*unit, move.final_position);
  }
}

// Frees one neighbouring tile by pushing away the first suitable friendly unit. Nothing is
// returned, so a caller learns whether it worked only by looking for an empty tile again. When a
// unit is moved, unit_movement_list holds that unit's range afterwards, and a caller that needs
// its own range must recalculate it.
void ANIMATE_PROTECTIVE_MOVEMENT::clear_landing_tile(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  ref<POSITION_LIST> candidates = std::make_shared<POSITION_LIST>();
  if (rules.adjacent_units(1, position, 2, 1, false, true))
    candidates = rules.adjacent_unit_position_list(position, 2, 1, false, true);
  const ref<POSITION_LIST> scratch = std::make_shared<POSITION_LIST>();
  for (const ref<MAP_POSITION>& b : *candidates) {
    const ref<UNIT> unit = campaign.unit_map()->item_at(b->x(), b->y());
    if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
    // The probe works on a temporary range, so the member list is not replaced until a unit is
    // found that has somewhere to go and is not grounded.
    if (!rules.calculate_nearest_unit_bump_position(b, rules.calculate_unit_movement_range_list(unit, b, scratch)))
      continue;
    if (air_unit_grounded(*unit, *b)) continue;
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, b, scratch);
    const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(b, unit_movement_list);
    if (bump) push_aside(unit, b, bump, true);
    leave_plan_at(b);
    // One vacated tile is enough for a landing, so the remaining neighbours are left alone.
    return;
  }
}

// Chooses a landing tile for the cargo, announces it if it may be seen, and plays the unload
// record. Without a landing tile it returns quietly, so callers may try it without checking port,
// weather or neighbours first.
void ANIMATE_PROTECTIVE_MOVEMENT::unload_in_port(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                 bool step_line) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
  // Only a transport that carries a unit has anything to land.
  if (!transport || !transport->unit()) return;
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
  const WEATHER* weather = nullptr;
  // The weather pointer stays null when the option is off or the tile's zone is 0, and null then
  // counts as neither frozen nor snowy below.
  if (rules.options()->weather()) {
    const std::int32_t zone = campaign.weather_map()->item_at(position->x(), position->y());
    if (zone != 0) weather = campaign.weather_zone_list()->i_th(zone).get();
  }
  const bool frozen = weather && weather->zone() == 1;
  // The two flags stop different landings. The narrower one closes the port; the wider one closes
  // only the amphibious landing that does without a usable port. Snow alone therefore still allows
  // a landing through a port.
  const bool snow_or_frozen = weather && (weather->primary() == 2 || weather->zone() == 1);
  // The range check comes before the array access, so an id such as 0 counts as not at war instead
  // of being used as an index.
  const auto at_war = [&](std::int32_t country_id) {
    return country_id >= 1 && country_id <= 45 &&
           campaign.country_array()->item(country_id)->activation() == ALIGN::full_activation;
  };
  const ref<POSITION_LIST> unload_list = rules.calculate_unit_unload_list(position, unit->country_id(), true, false);
  const bool port_landing =
      resource && resource->id() == RES::port_id && rules.adjacent_empty_tile(position, 2, 1, false) && !frozen;
  ref<MAP_POSITION> landing;
  if (unit->id() == U::transport_id && unit->action_points() != 0 && port_landing) {
    // The initializer keeps the returned list alive for the whole loop. The first friendly tile
    // wins that belongs to the transport's own country, or to another country if both are fully
    // activated.
    for (const auto list = rules.adjacent_empty_tile_list(position, 2, 1, false); const ref<MAP_POSITION>& q : *list) {
      const ref<TILE>& tile = campaign.tile_map()->item_at(q->x(), q->y());
      if (!rules.friendly_tile(tile)) continue;
      if ((at_war(tile->country_id()) && at_war(unit->country_id())) || tile->country_id() == unit->country_id()) {
        landing = q;
        break;
      }
    }
  } else if (unit->id() == U::amphibious_transport_id && unit->action_points() != 0 &&
             (port_landing || (!unload_list->is_empty() && !snow_or_frozen))) {
    // The list is tested again because a usable port alone also leads into this branch, and the
    // list can then be empty. In that case there is no landing.
    if (!unload_list->is_empty()) landing = unload_list->first();
  }
  if (!landing) return;
  const bool fog = rules.options()->fog_of_war();
  const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
  // With fog the text is withheld only when both the port side and the landing tile are hidden;
  // one visible end is enough to show it. The record below is played in either case.
  if (!fog || hidden.item_at(position->x(), position->y()) != FOG::fog_hidden ||
      hidden.item_at(landing->x(), landing->y()) != FOG::fog_hidden) {
    draw_working_text_to_screen(localized_text("#UNLOAD=") + ": " + unit_label(*unit));
    if (step_line)
      show_phase_move("#PROTECTIVE_MOVEMENT=", "(5): ", *unit, *position, *landing,
                           place_label(*position, false));
  }
  play_phase_record(REPLAY::unload_record, position, landing);
}

void ANIMATE_PROTECTIVE_MOVEMENT::blocked_transports_unload() {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  start_thinking();
  for (std::int32_t x = 0; x < rules.map_width(); ++x)
    for (std::int32_t y = 0; y < rules.map_height(); ++y) {
      if (!campaign.resource_map()->item_at(x, y)) continue;
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      if (!unit || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
      const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
      if (!transport || transport->moved() || campaign.plan_map()->item_at(x, y)) continue;
      advance_thinking_dots();
      const ref<MAP_POSITION> position = new_map_position(x, y);
      // A transport with an empty neighbouring tile is not blocked and is left alone here. For the
      // others the order of the two calls matters, because a port landing needs the tile that
      // clearing may free.
      if (rules.adjacent_empty_tile(position, 2, 1, false)) continue;
      clear_landing_tile(position);
      unload_in_port(unit, position, true);
    }
}

// Finds a port in three attempts, each less demanding: not threatened and empty, not threatened,
// then the nearest. The result may be null, occupied or out of reach. As a side effect
// unit_movement_list becomes the range of the ship at this position, which callers rely on.
ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::protective_target_port(const UNIT& unit,
                                                                      const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  const ref<UNIT> u = rules.campaign()->unit_map()->item_at(position->x(), position->y());
  unit_movement_list = rules.calculate_unit_movement_range_list(u, position, std::make_shared<POSITION_LIST>());
  const bool active = owner_at_war(unit);
  ref<MAP_POSITION> port =
      rules.calculate_nearest_non_threatened_empty_port_position(position, unit_movement_list, true, active);
  if (!port) port = rules.calculate_nearest_non_threatened_port_position(position, true, active);
  if (!port) port = rules.calculate_nearest_port_position(position, true, false, active);
  return port;
}

ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::naval_end_position(const ref<MAP_POSITION>& position,
                                                                  const ref<MAP_POSITION>& port) {
  // Expects unit_movement_list to hold the ship's range already. The operate list is emptied
  // because ships get no operational move here, and a leftover list would offer destinations they
  // cannot take.
  unit_operate_list->wipe_out();
  ref<MAP_POSITION> end = game_->calculate_position_nearest_desired_destination_position(
      position, port, unit_movement_list, unit_operate_list, 0, 0, true, true);
  if (!end)
    end = game_->calculate_position_nearest_desired_destination_position(position, port, unit_movement_list,
                                                                         unit_operate_list, 0, 0, false, true);
  return end;
}

void ANIMATE_PROTECTIVE_MOVEMENT::weak_ships_return_to_port() {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  start_thinking();
  // The positions are copied into a vector, so moves made in the loop cannot disturb the
  // iteration. They can make an entry outdated, though, which is why the unit is read afresh from
  // the map and tested again each time.
  const std::vector<ref<MAP_POSITION>> ships = rules.sorted_offensive_naval_unit_list()->items();
  for (auto it = ships.rbegin(); it != ships.rend(); ++it) {
    const ref<MAP_POSITION> position = new_map_position((*it)->x(), (*it)->y());
    const std::int32_t x = position->x();
    const std::int32_t y = position->y();
    const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
    if (!unit || !rules.friendly_unit(unit) || unit->type_id() != TYPE::water_type_id || unit->action_points() == 0)
      continue;
    const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
    if (transport && transport->moved()) continue;
    const bool idle_transport = transport && !campaign.plan_map()->item_at(x, y);
    // A warship of strength 6 is passed over, while an idle transport goes on at any strength. The
    // same exception applies to the next test: an idle transport already on a resource is kept,
    // since it may unload there.
    if (unit->strength() > 5 && !idle_transport) continue;
    if (campaign.resource_map()->item_at(x, y) && !idle_transport) continue;
    advance_thinking_dots();
    const ref<MAP_POSITION> port = protective_target_port(*unit, position);
    if (!port) continue;
    // A strong ship lying in the port steps aside; only friendly ships are
    // moved.
    const ref<UNIT> blocker = campaign.unit_map()->item_at(port->x(), port->y());
    const ref<POSITION_LIST> scratch = std::make_shared<POSITION_LIST>();
    // Reach is tested first, since vacating a port the ship cannot enter this turn would gain
    // nothing, and before the list is overwritten with the blocker's range. The ship can never be
    // its own blocker: one of strength 5 or less fails the test for more than 7, and an idle
    // transport fails the transport test.
    if (rules.edge_list_has_map_position(unit_movement_list, port) && blocker && rules.friendly_unit(blocker) &&
        blocker->action_points() != 0 && blocker->strength() > 7 &&
        !UNIT_ID_CONSTANTS::is_transport_id(blocker->id()) &&
        rules.calculate_nearest_unit_bump_position(port,
                                                   rules.calculate_unit_movement_range_list(blocker, port, scratch))) {
      const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(
          port, rules.calculate_unit_movement_range_list(blocker, port, scratch));
      unit_movement_list = rules.calculate_unit_movement_range_list(blocker, port, scratch);
      if (bump) {
        push_aside(blocker, port, bump, false);
        leave_plan_at(port);
      }
    }
    // Needed again even though the port search already made it: the list may now describe the
    // blocker, and the blocker's departure may have changed what the ship can reach.
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
    ref<MAP_POSITION> end = naval_end_position(position, port);
    // If the chosen end is missing or is some other tile, but the port is empty and within reach,
    // the port itself is taken.
    if ((!end || !(*end == *port)) && !rules.has_unit(port) &&
        rules.edge_list_has_map_position(unit_movement_list, port))
      end = port;
    // A ship with nowhere better to go stays, and a transport then tries to land its cargo on the
    // spot.
    if (!end || *end == *position) {
      if (UNIT_ID_CONSTANTS::is_transport_id(unit->id())) unload_in_port(unit, position, false);
      continue;
    }
    show_phase_move("#PROTECTIVE_MOVEMENT=", "(6): ", *unit, *position, *end,
                         place_label(*port, false));
    const PHASE_MOVE move = ordinary_phase_move(unit, position, end, true, true, true, false);
    const bool at_war = owner_at_war(*unit);
    // Without a surprise, warships at war attack and transports do not. After a surprise, an
    // attack already made on a hidden enemy rules out another.
    if (!move.surprise) {
      if (at_war && !UNIT_ID_CONSTANTS::is_transport_id(unit->id()))
        attack_weakest_enemy_after_move(*unit, move.final_position);
    } else if (!move.hidden_attacked && at_war) {
      attack_weakest_enemy_after_move(*unit, move.final_position);
    }
    const ref<MAP_POSITION>& arrival = move.final_position;
    // A transport that still has action points lands its cargo in the same step, after a neighbour
    // has been cleared if no tile is free.
    if (rules.has_unit(arrival) && UNIT_ID_CONSTANTS::is_transport_id(unit->id()) && unit->action_points() > 0) {
      if (!rules.adjacent_empty_tile(arrival, 2, 1, false)) clear_landing_tile(arrival);
      unload_in_port(unit, arrival, false);
    }
  }
}

void ANIMATE_PROTECTIVE_MOVEMENT::threatened_ships_go_to_port(bool in_port) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  start_thinking();
  const std::string tag = in_port ? "(8): " : "(7): ";
  for (std::int32_t x = 0; x < rules.map_width(); ++x)
    for (std::int32_t y = 0; y < rules.map_height(); ++y) {
      const bool on_resource = campaign.resource_map()->item_at(x, y) != nullptr;
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      // Comparing the two flags divides the map between the passes: one takes ships off a
      // resource, the other ships on one. Strength plays no part here, unlike in the return of
      // weak ships.
      if (on_resource != in_port || !unit || !rules.friendly_unit(unit)) continue;
      if (unit->type_id() != TYPE::water_type_id || unit->action_points() == 0 ||
          UNIT_ID_CONSTANTS::is_transport_id(unit->id()))
        continue;
      const ref<MAP_POSITION> position = new_map_position(x, y);
      if (in_port) {
        // In port the danger is an enemy on a neighbouring tile; the threat maps are consulted
        // only for ships elsewhere.
        if (!rules.adjacent_units(1, position, 2, 1, true, true)) continue;
      } else {
        // Submarines at sea are not called back, but the pass over the ports does move them.
        if (unit->id() == U::sub_id) continue;
        // Naval and air threat are weighed separately and either suffices. With a defence of 3, a
        // threat of 6 is tolerated and 7 is not.
        const bool naval =
            rules.tactical_naval_threat_map()->item_at(x, y) > 2.0f * rules.tactical_naval_defence_map()->item_at(x, y);
        const bool air =
            rules.tactical_air_threat_map()->item_at(x, y) > 2.0f * rules.tactical_air_defence_map()->item_at(x, y);
        if (!naval && !air) continue;
      }
      advance_thinking_dots();
      const ref<MAP_POSITION> port = protective_target_port(*unit, position);
      if (!port) continue;
      if (in_port)
        unit_movement_list =
            rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      const ref<MAP_POSITION> end = naval_end_position(position, port);
      if (!end) continue;
      show_phase_move("#PROTECTIVE_MOVEMENT=", tag, *unit, *position, *end, place_label(*port, false));
      const PHASE_MOVE move = ordinary_phase_move(unit, position, end, true, true, true, false);
      if (owner_at_war(*unit) && !move.hidden_attacked) attack_weakest_enemy_after_move(*unit, move.final_position);
      leave_plan_at(position);
    }
}

void ANIMATE_PROTECTIVE_MOVEMENT::animate_protective_movement_of_naval_units() {
  try {
    // Weak ships and idle transports choose their ports before the threatened ships, so they get
    // first claim on the empty ones. Ships at sea are then handled before those already in port.
    blocked_transports_unload();
    weak_ships_return_to_port();
    threatened_ships_go_to_port(false);
    threatened_ships_go_to_port(true);
  } catch (...) {
    rescue("animate_protective_movement_of_naval_units");
  }
}

}  // namespace qv7::game
