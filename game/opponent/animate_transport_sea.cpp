// The sea transport phase: transports of the computer opponent's transport
// plans sail into the plan's friendly port, unload their units next to it
// and release them from the plan; units in the way are moved aside first.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_transport.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

}  // namespace

// Makes room beside a transport that is about to unload. Nothing happens when the rules already
// find an empty adjacent tile, or when they find no adjacent unit to work with. Otherwise the
// candidates are tried in list order, and the first one with somewhere to go is moved. At most one
// move is attempted per call.
void ANIMATE_TRANSPORT::clear_sea_transport_neighbour(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  if (rules.adjacent_empty_tile(position, 2, 1, false)) return;
  if (!rules.adjacent_units(1, position, 2, 1, false, true)) return;
  const ref<POSITION_LIST> candidates = rules.adjacent_unit_position_list(position, 2, 1, false, true);
  for (const ref<MAP_POSITION>& candidate : candidates->items()) {
    const ref<UNIT> unit = campaign.unit_map()->item_at(candidate->x(), candidate->y());
    // The cast also drops empty tiles, because a null unit casts to null. A unit without action
    // points stays where it is, and the search goes on to the next candidate.
    if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
    if (air_unit_grounded(*unit, *candidate)) continue;
    // unit_movement_list is a member shared with handle_sea_transport, so this overwrites the
    // ship's own range. A caller that still needs the ship's range must calculate it again.
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, candidate, std::make_shared<POSITION_LIST>());
    const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(candidate, unit_movement_list);
    if (!bump) continue;
    // The plan entry is keyed by tile, so it is dropped from the old tile only when the move
    // reports an end position. The return below follows a failed move as well, so no second
    // neighbour is tried.
    if (landing_phase_move(unit, candidate, bump, LANDING_REACTION::land, nullptr)) leave_plan_at(candidate);
    return;
  }
}

// Puts the cargo ashore from the tile where the ship now stands. If the rules find no unload
// position, the plan entry at the ship's tile is released and nothing lands. Otherwise the entry
// released after the landing is the one at the landing tile.
void ANIMATE_TRANSPORT::sea_transport_landing(const ref<UNIT>& transport, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  const ref<MAP_POSITION> landing = rules.calculate_best_transport_unload_position(position);
  if (!landing) {
    release_plan_entry(position);
    return;
  }
  const ref<PLAN_EVENT> plan = rules.campaign()->plan_map()->item_at(position->x(), position->y());
  // The landing tile stands in as the goal when the ship's tile carries no plan. The goal is read
  // before land_unit runs and held by its own reference.
  const ref<MAP_POSITION> goal = plan ? plan->goal_position_list()->first() : landing;
  land_unit(transport, position, landing, true, nullptr, goal);
  release_plan_entry(landing);
}

// Takes one ship through the phase: find the disembark tile, push a blocking unit off it, sail
// there, carry the plan along and unload. The ship's tile must hold a plan with at least one goal
// position, because both are used here without a test; the calling scan checks the plan.
void ANIMATE_TRANSPORT::handle_sea_transport(const ref<UNIT>& transport, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  const auto& plans = campaign.plan_map();
  const ref<PLAN_EVENT> plan = plans->item_at(position->x(), position->y());
  const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();

  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  const ref<MAP_POSITION> disembark =
      rules.calculate_best_transport_disembark_position(position, goal, unit_movement_list);
  if (disembark) {
    const ref<UNIT> occupant = campaign.unit_map()->item_at(disembark->x(), disembark->y());
    // The disembark tile can be the ship's own tile, and then the occupant is the ship itself. The
    // id tests keep it from being bumped off its own position, and leave other transports in place
    // too.
    if (occupant && rules.edge_list_has_map_position(unit_movement_list, disembark) && occupant->action_points() != 0 &&
        occupant->id() != U::transport_id && occupant->id() != U::amphibious_transport_id) {
      const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(
          disembark, rules.calculate_unit_movement_range_list(occupant, disembark, std::make_shared<POSITION_LIST>()));
      if (bump && landing_phase_move(occupant, disembark, bump, LANDING_REACTION::naval, nullptr))
        leave_plan_at(disembark);
    }
  }
  // The range is calculated a second time because the occupant may just have left the disembark
  // tile, and the first list was made while it stood there.
  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  if (!disembark) return;
  // A ship already on its disembark tile skips the sailing and the move of its plan entry, and
  // goes straight to clearing and landing.
  if (same_position(*disembark, *position)) {
    clear_sea_transport_neighbour(position);
    sea_transport_landing(transport, position);
    return;
  }

  const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
  // With fog on, the text is left out only when both the start and the destination meet their
  // hidden tests; one of them alone still shows it. Under fog the text gives just the unit's name,
  // without the goal.
  if (!(fog && hidden.item_at(position->x(), position->y()) == FOG::fog_hidden &&
        hidden.item_at(disembark->x(), disembark->y()) == 1))
    draw_working_text_to_screen(localized_text("#TRANSPORT=") + "(5): " +
                                (fog ? unit_names()->item(transport->id()) + " -> "
                                     : unit_label(*transport) + " -> " +
                                           place_label(*goal, false)));
  const ref<MAP_POSITION> end = landing_phase_move(transport, position, disembark, LANDING_REACTION::transport, nullptr);
  // Without an end position the ship has not sailed, so its plan entry stays for a later run of
  // the phase.
  if (!end) return;
  if (!rules.has_unit(end)) {
    // Sunk on arrival: the transport leaves its plan.
    leave_plan_at(position);
    return;
  }
  // The plan must be at the new tile before the landing starts, since sea_transport_landing looks
  // up the goal by the ship's position.
  plans->put_at(plan, end->x(), end->y());
  plans->put_at(nullptr, position->x(), position->y());
  clear_sea_transport_neighbour(end);
  sea_transport_landing(transport, end);
}

void ANIMATE_TRANSPORT::animate_sea_transport_move_and_unload() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    start_thinking();
    // The unit map is read afresh at each tile, so a ship that sails from column 3 to column 5 can
    // be met again in the same scan. The tests on action points and on moved() then decide whether
    // it is handled twice.
    for (std::int32_t x = 0; x < rules.map_width(); ++x)
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
        const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
        if (!unit || !rules.friendly_unit(unit) || unit->type_id() != TYPE::water_type_id ||
            unit->id() != U::transport_id)
          continue;
        if (unit->action_points() == 0 || transport == nullptr || transport->moved()) continue;
        const PLAN_EVENT* plan = campaign.plan_map()->item_at(x, y).get();
        if (plan == nullptr || (plan->id() != PLAN::transport_plan && plan->id() != PLAN::transport_minor_plan))
          continue;
        const auto& route = campaign.waypoint_map()->item_at(x, y);
        // A missing route, or one with 0 or 1 waypoints, lets the ship go on; from 2 waypoints
        // upward this phase leaves it alone.
        if (route && route->count() >= 2) continue;
        advance_thinking_dots();
        handle_sea_transport(unit, new_map_position(x, y));
      }
  } catch (...) {
    rescue("animate_sea_transport_move_and_unload");
  }
}

}  // namespace qv7::game
