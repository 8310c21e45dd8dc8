// The amphibious landing phase: amphibious transports of a plan near the end
// of their routes gather off the plan's coast and land there once enough of
// them stand within reach; free amphibious transports land on the nearest
// coast they can reach.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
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

// The size is lowered while the entry is still in place, because the plan is reached through the
// map and the removal may drop it. A tile without a plan is left alone.
void ANIMATE_TRANSPORT::release_plan_entry(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  PLAN_EVENT* plan = rules.campaign()->plan_map()->item_at(position->x(), position->y()).get();
  if (plan == nullptr) return;
  plan->set_initial_size(plan->initial_size() - 1);
  rules.remove_entry_from_plan(position);
}

// Takes one transport through gathering, the last sea leg, the clearing of the coast, the landing
// and the release from its plan. It returns early, with the plan entry kept, while there is no
// coast to disembark on, too few transports are near, or the sea tile is out of reach.
void ANIMATE_TRANSPORT::handle_plan_amphibious_transport(const ref<UNIT>& transport, const ref<MAP_POSITION>& position,
                                                         const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  const auto& plans = campaign.plan_map();
  const ref<MAP_POSITION>& first_goal = plan->goal_position_list()->first();
  const ref<MAP_POSITION>& last_goal = plan->goal_position_list()->last();

  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  const ref<MAP_EDGE> disembark =
      rules.calculate_best_amphibious_disembark_position(position, first_goal, last_goal, unit_movement_list);
  // The first transport of a plan met in this phase sets the number that must gather: half of the
  // plan's amphibious transports, rounded away from zero. Five give 2.5 and so 3. Both lists grow
  // together, which lets one index serve for the two.
  if (!plan_list_has_plan(plan)) {
    plan_list->extend(plan);
    plan_size_list->extend(round_half_away(rules.plan_unit_type_count(plan, U::amphibious_transport_id) * 0.5));
  }
  if (!disembark) return;
  const std::int32_t index = plan_list_index(plan);
  // The number needed falls by one with each transport that goes in. Starting from 3, the second
  // one needs 2 near the coast and the third needs 1; otherwise those that have already landed
  // would be missed and the last ones would wait for ever.
  if (!rules.amphibious_transports_within_range_of_coastal_position(plan, plan_size_list->i_th(index), 1.0f)) return;
  const ref<MAP_POSITION> sea = disembark->node1();
  const ref<MAP_POSITION> coast = disembark->node2();
  // The index stays valid throughout the phase, since plans are added at the end of the lists and
  // not taken out.
  auto lower_size = [&] { plan_size_list->put_i_th(plan_size_list->i_th(index) - 1, index); };

  // A warship on the disembark position makes way.
  const ref<UNIT> occupant = campaign.unit_map()->item_at(sea->x(), sea->y());
  // Other ships move only if this transport could get to the tile and they have action points
  // left. Other transports are not pushed off, as they may be waiting there to land themselves.
  if (occupant && rules.edge_list_has_map_position(unit_movement_list, sea) && occupant->action_points() != 0 &&
      occupant->id() != U::transport_id && occupant->id() != U::amphibious_transport_id) {
    const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(
        sea, rules.calculate_unit_movement_range_list(occupant, sea, std::make_shared<POSITION_LIST>()));
    // The warship leaves its plan only if it did move; the entry is looked up at the tile it came
    // from.
    if (bump && landing_phase_move(occupant, sea, bump, LANDING_REACTION::naval, nullptr)) leave_plan_at(sea);
  }

  // Has to be worked out again: landing_phase_move overwrites the shared list with the warship's
  // range, and the tile it left may now be open.
  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  // The list is shared by the phases, so entries left from another unit must go before the search.
  unit_operate_list->wipe_out();
  const ref<MAP_POSITION> reached = rules.calculate_position_nearest_desired_destination_position(
      position, sea, unit_movement_list, unit_operate_list, 0, 0, false, false);
  ref<MAP_POSITION> at;
  if (!reached || !same_position(*reached, *sea)) {
    // Only a transport already waiting off the coast lands.
    if (!same_position(*position, *sea)) return;
    lower_size();
    // Already in place, so no move is made, and the landing starts from the present tile.
    at = position;
  } else {
    lower_size();
    const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
    if (!(fog && hidden.item_at(position->x(), position->y()) == FOG::fog_hidden &&
          hidden.item_at(sea->x(), sea->y()) == FOG::fog_hidden))
      draw_working_text_to_screen(localized_text("#TRANSPORT=") + "(3): " +
                                  (fog ? unit_names()->item(transport->id()) : unit_label(*transport)) +
                                  " -> " + (fog ? std::string() : place_label(*first_goal, false)));
    // The returned tile, not the sea tile asked for, counts from here on, because a hidden enemy
    // can stop the transport on the way.
    const ref<MAP_POSITION> end = landing_phase_move(transport, position, sea, LANDING_REACTION::transport, nullptr);
    if (!end) return;
    if (!rules.has_unit(end)) {
      // Sunk on the way: the transport leaves its plan.
      leave_plan_at(position);
      return;
    }
    // The plan follows the ship at once, so that the lookup after the coast has been cleared finds
    // it on the new tile.
    plans->put_at(plans->item_at(position->x(), position->y()), end->x(), end->y());
    plans->put_at(nullptr, position->x(), position->y());
    at = end;
  }

  // The landing tile is cleared of a land unit of the side.
  if (rules.has_unit(coast)) {
    const ref<UNIT> blocker = campaign.unit_map()->item_at(coast->x(), coast->y());
    if (dynamic_cast<LAND_UNIT*>(blocker.get())) {
      // This range belongs to the unit on the coast, not to the transport; the transport's own
      // range is not needed any more.
      unit_movement_list =
          rules.calculate_unit_movement_range_list(blocker, coast, std::make_shared<POSITION_LIST>());
      const ref<MAP_POSITION> bump = rules.calculate_nearest_unit_bump_position(coast, unit_movement_list);
      if (bump) landing_phase_move(blocker, coast, bump, LANDING_REACTION::land, nullptr);
    }
    leave_plan_at(coast);
  }

  // This refers to the map slot itself, which land_unit empties when it carries the plan ashore,
  // so it must not be read after the landing. The landing tile is chosen anew from where the
  // transport really stands and may differ from the coast tile just cleared.
  const ref<PLAN_EVENT>& plan_here = plans->item_at(at->x(), at->y());
  const ref<MAP_POSITION> landing = rules.calculate_best_amphibious_unload_position(
      at, plan_here ? plan_here->goal_position_list()->first() : first_goal);
  if (landing) {
    // The plan goes ashore with the unit, and the first goal serves twice: a unit that lands on it
    // stays there, and any other looks for an attack in its direction.
    land_unit(transport, at, landing, true, first_goal, first_goal);
    // The release below looks the plan up by tile, so it has to be given the landing tile once the
    // entry has moved there.
    at = landing;
  }
  // The landed unit, or a transport with nowhere to land, leaves the plan.
  release_plan_entry(at);
}

// Without a plan there is no gathering and no goal: the transport heads for the nearest coast
// within its action points. It lands in the same call if it gets to the sea tile or already lies
// on it; otherwise it stays put.
void ANIMATE_TRANSPORT::handle_free_amphibious_transport(const ref<UNIT>& transport,
                                                         const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  const ref<MAP_EDGE> coastal =
      rules.calculate_nearest_coastal_position_from_sea_position(position, transport->action_points(), false);
  if (!coastal) return;
  const ref<MAP_POSITION> sea = coastal->node1();
  const ref<MAP_POSITION> coast = coastal->node2();
  unit_movement_list = rules.calculate_unit_movement_range_list(transport, position, std::make_shared<POSITION_LIST>());
  unit_operate_list->wipe_out();
  const ref<MAP_POSITION> reached = rules.calculate_position_nearest_desired_destination_position(
      position, sea, unit_movement_list, unit_operate_list, 0, 0, false, false);
  if (!reached || !same_position(*reached, *sea)) {
    // No plan is carried, and the missing stay goal means that no landing tile holds the unit
    // back; its search for an attack is centred on the transport's tile.
    if (same_position(*position, *sea) && coast) land_unit(transport, position, coast, false, nullptr, position);
    return;
  }
  const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
  if (!(fog && hidden.item_at(position->x(), position->y()) == FOG::fog_hidden &&
        hidden.item_at(sea->x(), sea->y()) == FOG::fog_hidden))
    draw_working_text_to_screen(localized_text("#TRANSPORT=") + "(3a): " +
                                (fog ? unit_names()->item(transport->id()) : unit_label(*transport)) +
                                " -> ");
  const ref<MAP_POSITION> end = landing_phase_move(transport, position, sea, LANDING_REACTION::transport, nullptr);
  // A transport stopped short of its sea position does not land.
  if (end && coast && same_position(*end, *sea) && rules.has_unit(end))
    land_unit(transport, end, coast, false, nullptr, end);
}

void ANIMATE_TRANSPORT::animate_amphibious_transport_move_and_unload() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    start_thinking();
    // Both lists start empty in each phase, so the numbers needed to gather are counted afresh and
    // nothing lowered in an earlier phase remains.
    plan_list = std::make_shared<LINKED_LIST<ref<PLAN_EVENT>>>();
    plan_size_list = std::make_shared<LINKED_LIST<std::int32_t>>();
    // Copied for the same reason as in embark: landings and bumps change the map during the walk,
    // so each tile is read again when its turn comes.
    const std::vector<ref<MAP_POSITION>> walk = must(rules.sorted_amphibious_transport_list()).items();
    for (const ref<MAP_POSITION>& position : walk) {
      const std::int32_t x = position->x();
      const std::int32_t y = position->y();
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
      const bool able = unit && rules.friendly_unit(unit) && unit->type_id() == TYPE::water_type_id &&
                        unit->id() == U::amphibious_transport_id && unit->action_points() != 0 &&
                        transport != nullptr && !transport->moved();
      if (!able) continue;
      const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(x, y);
      const auto& route = campaign.waypoint_map()->item_at(x, y);
      // A missing route or one of at most two positions counts as near the end; with three the
      // transport still has a way to sail and is skipped. A transport under a build-up plan fits
      // neither branch and waits.
      if (plan && (plan->id() == PLAN::amphibious_plan || plan->id() == PLAN::amphibious_minor_plan) &&
          (!route || route->count() < 3)) {
        advance_thinking_dots();
        handle_plan_amphibious_transport(unit, position, plan);
      } else if (!plan) {
        advance_thinking_dots();
        handle_free_amphibious_transport(unit, position);
      }
    }
  } catch (...) {
    rescue("animate_amphibious_transport_move_and_unload");
  }
}

}  // namespace qv7::game
