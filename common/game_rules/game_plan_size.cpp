// Whether a plan can be manned: the friendly units nearest to the plan's
// reference position are walked nearest first and counted while they pass
// the plan kind's tests (ownership and type, plan membership, land region,
// a port toward the goal, the garrison test), each walk stopping as soon as
// the count reaches the plan's size. Transport plans count their transports
// first, then the land units that could board them, in one count.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"

namespace qv7 {

namespace {

// The unit types a building plan of land units never takes.
bool plan_land_type(std::int32_t id) { return id != 0 && id != 5 && id != 7 && id != 8; }

}  // namespace

bool GAME::plan_size_failure(const ref<PLAN_EVENT>& plan_ref) try {
  const PLAN_EVENT& plan = must(plan_ref);
  const std::int32_t kind = plan.id();
  if (kind < 1 || kind > 7) return false;
  const CAMPAIGN& c = *campaign();
  const std::int32_t size = plan.size();
  const std::int32_t country_id = plan.country_id();
  std::int32_t count = 0;

  auto plan_at = [&](const MAP_POSITION& p) { return c.plan_map()->item_at(p.x(), p.y()).get(); };
  auto same_region = [&](const MAP_POSITION& p, const MAP_POSITION& reference) {
    return land_connection_map()->item_at(p.x(), p.y()) == land_connection_map()->item_at(reference.x(), reference.y());
  };
  // Units serving an Offensive or Defensive plan may be taken as the plan's
  // steal setting allows; units serving any other plan never.
  auto may_steal = [&](const PLAN_EVENT* serving) {
    if (serving == nullptr) return true;
    if (serving->id() == 8) return plan.steal() == 1 || plan.steal() == 3;
    if (serving->id() == 9) return plan.steal() == 2 || plan.steal() == 3;
    return false;
  };
  // A unit holding a city, capital or fortification counts only when the
  // place is not threatened: not listed as threatened by land and out of
  // reach of every enemy land unit type.
  auto garrison_free = [&](const ref<MAP_POSITION>& p) {
    const RESOURCE* resource = c.resource_map()->item_at(p->x(), p->y()).get();
    if (resource == nullptr || resource->id() <= 2) return true;
    for (const auto& threatened : sorted_threatened_city_by_land_list()->items())
      if (threatened && threatened->x() == p->x() && threatened->y() == p->y()) return false;
    for (const std::int32_t type : {0, 1, 2, 3, 4, 6, 13})
      if (enemy_units_within_range_of_position(1, p, type, 1.0f, true, false)) return false;
    return true;
  };
  // Walks the friendly units nearest to start first, counting those that
  // pass, until the count reaches the plan's size.
  auto walk = [&](const ref<MAP_POSITION>& start, auto&& counts) {
    if (size <= count) return;
    const ref<POSITION_LIST> units = sorted_unit_distance_list_from_position(start, false);
    for (const auto& p : units->items()) {
      if (size <= count) return;
      must(p);
      if (counts(p)) ++count;
    }
  };
  auto land_unit_at = [&](const MAP_POSITION& p) {
    const auto* unit = dynamic_cast<const LAND_UNIT*>(c.unit_map()->item_at(p.x(), p.y()).get());
    return unit != nullptr && unit->country_id() == country_id ? unit : nullptr;
  };
  auto any_unit_at = [&](const MAP_POSITION& p) {
    const UNIT* unit = c.unit_map()->item_at(p.x(), p.y()).get();
    return unit != nullptr && unit->country_id() == country_id ? unit : nullptr;
  };
  auto unit_of_types_serving_no_plan = [&](std::int32_t lowest, std::int32_t highest) {
    return [&, lowest, highest](const ref<MAP_POSITION>& p) {
      const UNIT* unit = any_unit_at(*p);
      return unit != nullptr && unit->id() >= lowest && unit->id() <= highest && plan_at(*p) == nullptr;
    };
  };
  // Land units that could board a transport toward the goal.
  auto boarding_land_unit = [&](const ref<MAP_POSITION>& reference, const ref<MAP_POSITION>& goal) {
    return [&, reference, goal](const ref<MAP_POSITION>& p) {
      const LAND_UNIT* unit = land_unit_at(*p);
      return unit != nullptr && plan_land_type(unit->id()) && may_steal(plan_at(*p)) && same_region(*p, *reference) &&
             calculate_nearest_transport_position(p, goal, true, true) != nullptr && garrison_free(p);
    };
  };

  // A plan without the positions its walks start from counts no unit.
  const auto& goals = plan.goal_position_list();
  const auto& friendlies = plan.friendly_position_list();
  if (!goals || goals->is_empty() || (kind >= 3 && (!friendlies || friendlies->is_empty()))) return size != 0;
  switch (kind) {
    case 1: {
      const ref<MAP_POSITION>& goal = goals->first();
      walk(goal, [&](const ref<MAP_POSITION>& p) {
        const auto* engineers = dynamic_cast<const ENGINEERS*>(land_unit_at(*p));
        if (engineers == nullptr || engineers->id() != 3 || engineers->fortification_start_date()) return false;
        const PLAN_EVENT* serving = plan_at(*p);
        return (serving == nullptr || serving->id() != 1) && same_region(*p, *goal) && garrison_free(p);
      });
      break;
    }
    case 2: {
      const ref<MAP_POSITION>& goal = goals->first();
      // A goal in a neutral country joins the friendly regions bordering it.
      const bool neutral_goal = must(c.tile_map()->item_at(must(goal).x(), goal->y())).control_id() == 7;
      if (neutral_goal) calculate_land_connection_map(true);
      walk(goal, [&](const ref<MAP_POSITION>& p) {
        const LAND_UNIT* unit = land_unit_at(*p);
        return unit != nullptr && plan_land_type(unit->id()) && may_steal(plan_at(*p)) && same_region(*p, *goal) &&
               garrison_free(p);
      });
      if (neutral_goal) calculate_land_connection_map(false);
      break;
    }
    case 3:
    case 5: {
      const ref<MAP_POSITION>& goal = goals->last();
      walk(goal, unit_of_types_serving_no_plan(15, 15));
      const ref<MAP_POSITION>& friendly = friendlies->first();
      walk(friendly, boarding_land_unit(friendly, goal));
      break;
    }
    case 4:
    case 6: {
      const ref<MAP_POSITION>& goal = goals->first();
      walk(goal, unit_of_types_serving_no_plan(14, 14));
      const ref<MAP_POSITION>& friendly = friendlies->first();
      walk(friendly, boarding_land_unit(friendly, goal));
      break;
    }
    default:
      walk(friendlies->first(), unit_of_types_serving_no_plan(9, 12));
      break;
  }
  return count != size;
} catch (...) {
  rescue("plan_size_failure");
}

}  // namespace qv7
