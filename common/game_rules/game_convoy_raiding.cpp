// Where a raider should wait for enemy convoys, and whether a plan's
// amphibious transports can reach its coastal goal.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"

namespace qv7 {

// Air fleets and bombers count only where the position lies within their
// strike value (the s-limit), as in the other safety tests of a destination.
bool GAME::safe_from_enemy_strikes(const ref<MAP_POSITION>& position) {
  for (std::int32_t warship : {9, 10, 11})
    if (enemy_units_within_range_of_position(1, position, warship, 1.0f, false, false)) return false;
  return !enemy_air_fleet_within_range_of_position(position, true, false, false, false, false) &&
         !enemy_bomber_within_range_of_position(position, true, false, false);
}

// Convoys in list order, each route from source to destination; a route
// position is taken only when strictly nearer than the best so far, and
// lying next to a route ends the search at once.
ref<MAP_POSITION> GAME::calculate_nearest_convoy_path_position(const ref<MAP_POSITION>& position,
                                                               const ref<UNIT>& unit) try {
  const MAP_POSITION& p = must(position);
  // Under fog of war the draw is always true, but it is drawn: the random
  // sequence must advance as every other player of this game expects.
  const bool check = options()->fog_of_war() ? random_boolean(100) : true;
  const std::int32_t raider_side = alignment_of(must(unit).country_id());
  const MAP<std::int32_t>& naval = must(naval_connection_map());
  const std::int32_t own_region = naval.item_at(p.x(), p.y());
  const auto& convoys = must(active_convoy_event_list());
  const auto& routes = must(active_convoy_event_path_list());

  float best_distance = 1000.0f;
  ref<MAP_POSITION> best;
  for (std::int32_t i = 1; i <= convoys.count() && best_distance != 0.0f; ++i) {
    const CONVOY_EVENT& convoy = must(convoys.i_th(i));
    if (!convoy_of_side(convoy, other_side())) continue;
    const std::int32_t sender_side = alignment_of(convoy.country_id());
    for (const auto& q : must(routes.i_th(i)).items()) {
      if (best_distance == 0.0f) break;
      if (convoy_route_frame(must(q).x(), q->y()) || naval.item_at(q->x(), q->y()) != own_region) continue;
      const float distance = step_distance(p.x(), p.y(), q->x(), q->y());
      const bool next_to_route = raider_side != sender_side && position_within_range_of_other_position(position, q, 1, 2) &&
                                 !adjacent_units(1, position, 2, 2, true, true);
      if (next_to_route) {
        if (!check || safe_from_enemy_strikes(q)) {
          best = position;
          best_distance = 0.0f;
        }
      } else if (distance < best_distance && safe_from_enemy_strikes(q)) {
        best = q;
        best_distance = distance;
      }
    }
  }
  return best;
} catch (...) {
  rescue("calculate_nearest_convoy_path_position");
}

bool GAME::amphibious_transports_within_range_of_coastal_position(const ref<PLAN_EVENT>& plan, std::int32_t count,
                                                                  float range_factor) try {
  const PLAN_EVENT& e = must(plan);
  const auto& goals = must(e.goal_position_list());
  const ref<MAP_POSITION>& coast = goals.last();
  const MAP_POSITION& first_goal = must(goals.first());
  // The side query holds exactly where this list is not empty.
  const ref<POSITION_LIST> transports =
      friendly_unit_position_within_range_of_position(coast, 15, range_factor, true, false);
  const MAP<ref<PLAN_EVENT>>& plans = must(campaign()->plan_map());
  std::int32_t counted = 0;
  for (const auto& r : transports->items()) {
    const UNIT* transport = unit_at(r->x(), r->y());
    const PLAN_EVENT* served = plans.item_at(r->x(), r->y()).get();
    if (transport != nullptr && transport->action_points() != 0 && served != nullptr &&
        served->country_id() == e.country_id() && served->id() == e.id()) {
      const MAP_POSITION& served_goal = must(must(served->goal_position_list()).first());
      if (served_goal.x() == first_goal.x() && served_goal.y() == first_goal.y()) ++counted;
    }
    if (counted >= count) return true;
  }
  return false;
} catch (...) {
  rescue("amphibious_transports_within_range_of_coastal_position");
}

}  // namespace qv7
