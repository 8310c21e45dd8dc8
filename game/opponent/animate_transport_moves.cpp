// Transport moves without landing: loaded transports of the computer
// opponent's plans sail once a turn along their routes (through naval loops)
// or toward their plans' goals.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_transport.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

}  // namespace

// Looks for a destination along the route or toward a goal, sails there, and takes the plan entry
// and the route along. The kind decides which transports and plans take part and how long a route
// must be to be followed.
void ANIMATE_TRANSPORT::move_transports(const TRANSPORT_MOVE_KIND& kind) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  const auto& plans = campaign.plan_map();
  const auto& routes = campaign.waypoint_map();
  start_thinking();
  for (std::int32_t x = 0; x < rules.map_width(); ++x)
    for (std::int32_t y = 0; y < rules.map_height(); ++y) {
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get());
      if (!unit || !rules.friendly_unit(unit) || unit->type_id() != TYPE::water_type_id ||
          unit->id() != kind.transport_id)
        continue;
      // The scan runs by rising x and y, so a transport that sails to a tile still ahead is met a
      // second time. These tests are what keeps it from sailing twice.
      if (unit->action_points() == 0 || transport == nullptr || transport->moved()) continue;
      const ref<PLAN_EVENT> plan = plans->item_at(x, y);
      if (!plan) continue;
      const std::int32_t plan_id = plan->id();
      // Build-up plans are left out, so a loaded transport waits until its plan is running.
      if (kind.amphibious ? (plan_id != PLAN::amphibious_plan && plan_id != PLAN::amphibious_minor_plan)
                          : (plan_id != PLAN::transport_plan && plan_id != PLAN::transport_minor_plan))
        continue;

      const ref<MAP_POSITION> position = new_map_position(x, y);
      const std::int32_t controller = unit->control_id();
      const ref<GAME_LIST<ref<MAP_POSITION>>> route = routes->item_at(x, y);
      // The count must exceed the threshold: with a threshold of 2, a route of three positions is
      // followed and one of two is not. The next waypoint is the second entry, and it exists
      // whenever the threshold is at least 1.
      const bool follows_route = route && route->count() > kind.route_threshold;
      const ref<MAP_POSITION> waypoint = follows_route ? route->i_th(2) : nullptr;
      // A reached waypoint, or one within 3 sea steps when both ends are
      // naval loop positions, is struck from the route.
      auto strike_waypoint_at = [&](const ref<MAP_POSITION>& at) {
        if (!follows_route) return;
        if (same_position(*waypoint, *at) ||
            (rules.position_within_range_of_other_position(waypoint, at, 3, 2) &&
             rules.is_naval_loop_position(waypoint, controller) && rules.is_naval_loop_position(at, controller))) {
          // Removes the second entry and keeps the first, so the one after it becomes the next
          // waypoint: A, B, C, D turns into A, C, D. The route is held by reference, so the change
          // reaches the stored list.
          route->go_i_th(2);
          route->remove();
        }
      };
      // Reads the shared movement list when called, so the same search can be repeated after the
      // range has been changed. Each call tries twice, with the second last flag set and then
      // cleared.
      auto destination_in_range = [&]() -> ref<MAP_POSITION> {
        ref<MAP_POSITION> target;
        if (follows_route) {
          target = waypoint;
          // An occupied loop position cannot be entered, so a neighbouring loop position is aimed
          // at instead. The waypoint itself stays the same for the later test whether it has been
          // reached.
          if (rules.has_unit(waypoint) && rules.is_naval_loop_position(waypoint, controller) &&
              rules.adjacent_naval_loop(waypoint, controller, true))
            target = rules.adjacent_naval_loop_position(waypoint, controller, true);
        } else {
          // Without a route to follow, amphibious transports steer for the last goal of the plan
          // and sea transports for the first.
          target = kind.amphibious ? plan->goal_position_list()->last() : plan->goal_position_list()->first();
        }
        ref<MAP_POSITION> found = rules.calculate_position_nearest_desired_destination_position(
            position, target, unit_movement_list, unit_operate_list, 0, 0, true, false);
        if (!found)
          found = rules.calculate_position_nearest_desired_destination_position(
              position, target, unit_movement_list, unit_operate_list, 0, 0, false, false);
        return found;
      };

      advance_thinking_dots();
      // The draw always succeeds; it keeps the random sequence in step.
      if (fog) rules.random_boolean(100);
      // The range made for the opponent's ships is tried first; the ordinary range is the fallback
      // if it yields no destination.
      unit_movement_list = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, position, true, true);
      // Passed on to the move and changed together with the list, so that the move is made on the
      // same kind of range that gave the destination.
      std::int32_t range_kind = 1;
      unit_operate_list->wipe_out();
      ref<MAP_POSITION> destination = destination_in_range();
      if (!destination) {
        unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
        range_kind = 0;
        destination = destination_in_range();
      }
      // There is nowhere to go this turn. The waypoint is still struck if it counts as reached, or
      // the transport would aim at it again next turn and never get past it.
      if (!destination || same_position(*destination, *position)) {
        strike_waypoint_at(position);
        continue;
      }

      const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
      if (!(fog && hidden.item_at(x, y) == FOG::fog_hidden &&
            hidden.item_at(destination->x(), destination->y()) == FOG::fog_hidden))
        draw_working_text_to_screen(
            localized_text("#TRANSPORT=") + kind.tag +
            (fog ? unit_names()->item(unit->id()) + " -> "
                 : unit_label(*unit) + " -> " +
                       place_label(*plan->goal_position_list()->first(), false)));
      const ref<POSITION_LIST> path =
          rules.calculate_shortest_unit_movement_path(unit, position, destination, unit_movement_list, fog);
      // A path that is empty or ends where it began is no move.
      if (path->is_empty() || same_position(*path->last(), *position)) continue;
      const ref<MAP_POSITION> end = path->last();
      ordinary_move_on_range(unit, position, end, true, true, range_kind, false);
      // The waypoint is judged from the tile really reached, then the plan and the shortened route
      // move there together.
      if (rules.has_unit(end)) {
        strike_waypoint_at(end);
        move_plan_entries(*position, *end);
      } else {
        // Sunk on arrival: the transport leaves its plan.
        leave_plan_at(position);
        clear_plan_entries(*position);
      }
      // Uses up what is left of the turn for amphibious transports; the landing phase skips a
      // transport without action points, so one that has just sailed does not land as well.
      if (kind.amphibious) unit->set_action_points(0);
    }
}

void ANIMATE_TRANSPORT::animate_amphibious_transport_move() {
  try {
    move_transports({true, 15, 2, "(4): "});
  } catch (...) {
    rescue("animate_amphibious_transport_move");
  }
}

void ANIMATE_TRANSPORT::animate_sea_transport_move() {
  try {
    move_transports({false, 14, 1, "(6): "});
  } catch (...) {
    rescue("animate_sea_transport_move");
  }
}

}  // namespace qv7::game
