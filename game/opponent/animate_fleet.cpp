// Fleet staging and fleet movement: the computer opponent's warships of
// fleet plans sail waypoint by waypoint along their routes (staging while the
// plan builds up), and a fleet's warships then head for its goal. A call
// ends after the first surprise contact; the next call goes on.
#include "game/opponent/animate_fleet.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

}  // namespace

// Scans the live map column by column, so a warship that sails to a tile not yet scanned is met
// again; its action points, plan and route then decide whether it is handled twice. Both phases
// share this code and differ only through the given kind.
void ANIMATE_FLEET::move_fleets(const FLEET_KIND& kind) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool fog = rules.options()->fog_of_war();
  const auto& plans = campaign.plan_map();
  const auto& routes = campaign.waypoint_map();
  start_thinking();
  bool surprise_stop = false;
  for (std::int32_t x = 0; x < rules.map_width() && !surprise_stop; ++x)
    for (std::int32_t y = 0; y < rules.map_height() && !surprise_stop; ++y) {
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      // The id test takes the unbroken run from battleship_id to sub_id, both included. A new unit
      // id placed between them would count as a warship here.
      if (!unit || !rules.friendly_unit(unit) || unit->type_id() != TYPE::water_type_id ||
          unit->id() < U::battleship_id || unit->id() > U::sub_id)
        continue;
      const ref<PLAN_EVENT> plan = plans->item_at(x, y);
      if (unit->action_points() == 0 || !plan || plan->id() != kind.plan_id) continue;
      const ref<MAP_POSITION> position = new_map_position(x, y);
      const std::int32_t controller = unit->control_id();
      advance_thinking_dots();

      const bool avoid_resources = fog ? rules.random_boolean(100) : true;
      unit_movement_list =
          rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, position, true, avoid_resources);
      // Records how the range list was built: 1 when resources are avoided, 2 when not, and 0 for
      // the ordinary range of the fallback below. The move is given this code along with the
      // range, so the two must change together.
      std::int32_t range_code = avoid_resources ? 1 : 2;
      unit_operate_list->wipe_out();

      const ref<GAME_LIST<ref<MAP_POSITION>>> route = routes->item_at(x, y);
      // Route entries count from 1 and the second is the next waypoint, so a route with a single
      // entry has nowhere left to lead. A staging fleet then stays, while a moving fleet steers
      // for the plan's first goal.
      const bool has_route = route && route->count() > 1;
      if (!has_route && kind.staging) continue;
      const auto& goals = *plan->goal_position_list();
      const ref<MAP_POSITION> waypoint = has_route ? route->i_th(2) : nullptr;
      ref<MAP_POSITION> target = waypoint;
      if (has_route) {
        // An occupied loop waypoint with a free-standing alternative beside it is swapped for that
        // neighbour. Only the steering target changes; the waypoint itself is kept for the strike
        // test and the label.
        if (rules.has_unit(waypoint) && rules.is_naval_loop_position(waypoint, controller) &&
            rules.adjacent_naval_loop(waypoint, controller, true))
          target = rules.adjacent_naval_loop_position(waypoint, controller, true);
      } else if (!goals.is_empty()) {
        target = goals.first();
      }
      // Reads the movement list at the time of the call, so the second call below works on the
      // fallback range without being told.
      auto choose = [&]() -> ref<MAP_POSITION> {
        // A fleet plan without goals gives nothing to steer to.
        if (!target) return nullptr;
        ref<MAP_POSITION> found = rules.calculate_position_nearest_desired_destination_position(
            position, target, unit_movement_list, unit_operate_list, 0, 0, true, false);
        if (!found)
          found = rules.calculate_position_nearest_desired_destination_position(
              position, target, unit_movement_list, unit_operate_list, 0, 0, false, false);
        return found;
      };
      ref<MAP_POSITION> destination = choose();
      if (!destination) {
        // Nothing fits in the naval range, so the same search is repeated over the ordinary
        // movement range.
        unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
        range_code = 0;
        destination = choose();
      }

      // A waypoint reached, or within 3 sea steps unless it is a naval loop
      // position and the stop is not, is struck from the route.
      auto strike_waypoint_at = [&](const ref<MAP_POSITION>& at, bool gate) {
        if (!has_route || !gate) return;
        if (same_position(*waypoint, *at) ||
            (rules.position_within_range_of_other_position(waypoint, at, 3, 2) &&
             (!rules.is_naval_loop_position(waypoint, controller) || rules.is_naval_loop_position(at, controller)))) {
          // Removes the second entry, so the old third becomes the next waypoint. The list is the
          // one held by the waypoint map, which makes the change last beyond this call. At most
          // one waypoint is struck for each warship handled.
          route->go_i_th(2);
          route->remove();
        }
      };
      // A staging fleet holds on to its waypoint until the build-up is nearly over: with a build
      // length of 6 the gate opens at 5 turns passed. A length of 0 opens it at once, and a moving
      // fleet is never held back.
      const bool gate_after_move =
          !kind.staging || plan->build_length() == 0 || plan->turns_passed() >= plan->build_length() - 1;
      const bool gate_without_move =
          !kind.staging || plan->length() == 0 || plan->turns_passed() >= plan->length() - 1;
      ref<POSITION_LIST> path;
      if (destination && !same_position(*destination, *position)) {
        const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
        // Under fog the text is withheld when both ends of the move are hidden. When it is shown
        // under fog, it gives the unit type in place of the ship's name and leaves the place
        // blank.
        if (!(fog && hidden.item_at(x, y) == FOG::fog_hidden &&
              hidden.item_at(destination->x(), destination->y()) == FOG::fog_hidden)) {
          const std::string name = unit->name();
          const std::string unit_part = (!name.empty() && !fog) ? name : unit_names()->item(unit->id());
          std::string place_part;
          // A staging fleet is announced by its waypoint, a moving fleet by its final goal even
          // while it sails to a waypoint. A place without a resource is shown by its coordinates,
          // such as 12,7.
          const ref<MAP_POSITION> label = kind.staging ? waypoint : (goals.is_empty() ? nullptr : goals.first());
          if (!fog && label) {
            place_part = place_label(*label, false);
            if (!campaign.resource_map()->item_at(label->x(), label->y()))
              place_part = std::to_string(label->x()) + "," + std::to_string(label->y());
          }
          draw_working_text_to_screen(localized_text("#NAVAL=") + kind.tag + unit_part + " -> " + place_part);
        }
        path = rules.calculate_shortest_unit_movement_path(unit, position, destination, unit_movement_list, fog);
      }
      // No destination, or a path that is empty or ends where it began: the
      // warship stays, and may have reached its waypoint already.
      if (!path || path->is_empty() || same_position(*path->last(), *position)) {
        strike_waypoint_at(position, gate_without_move);
        continue;
      }

      // The move and the bookkeeping after it use the path's last tile, not the destination asked
      // for, as the path may end elsewhere.
      const ref<MAP_POSITION> end = path->last();
      const PHASE_MOVE move = ordinary_move_on_range(unit, position, end, true, true, range_code, false);
      if (move.surprise) {
        if (!move.hidden_attacked && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, end);
        // Only sets the flag, so that the route and plan entries of this warship are still put in
        // order before both loops end.
        surprise_stop = true;
      }
      if (rules.has_unit(end)) {
        strike_waypoint_at(end, gate_after_move);
        // Plans and routes are looked up by tile, so they have to follow the warship or it would
        // be passed over next turn.
        move_plan_entries(*position, *end);
      } else {
        // Sunk in the surprise combat: the warship leaves its plan.
        leave_plan_at(position);
        clear_plan_entries(*position);
      }
    }
}

void ANIMATE_FLEET::animate_fleet_staging() {
  try {
    // The number is the plan id a warship's plan must carry to be moved in this phase; the tag
    // goes into the on-screen text.
    move_fleets({true, 7, "(1): "});
  } catch (...) {
    rescue("animate_fleet_staging");
  }
}

void ANIMATE_FLEET::animate_fleet_movement() {
  try {
    move_fleets({false, 14, "(2): "});
  } catch (...) {
    rescue("animate_fleet_movement");
  }
}

}  // namespace qv7::game
