#pragma once
// The unit tests that the computer opponent's plan assignment shares: which
// unit a plan may take, from where, and how it is handed over.

#include <cstdint>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::game {

class PLAN_ASSIGNMENT_RULES {
 public:
  explicit PLAN_ASSIGNMENT_RULES(GAME& rules) : game(rules), campaign(*rules.campaign()) {}

  // Headquarters, rockets, air fleets and bombers.
  static bool support_kind(std::int32_t unit_id) {
    return unit_id == UNIT_ID_CONSTANTS::hq_id || unit_id == UNIT_ID_CONSTANTS::rockets_id ||
           unit_id == UNIT_ID_CONSTANTS::air_fleet_id || unit_id == UNIT_ID_CONSTANTS::bombers_id;
  }
  // Whether plan steal setting lets a plan take a unit of the plan there.
  static bool steal_allows(const ref<PLAN_EVENT>& there, std::int32_t steal) {
    return !there || (there->id() == PLAN_ID_CONSTANTS::offensive_plan && (steal == 1 || steal == 3)) ||
           (there->id() == PLAN_ID_CONSTANTS::defensive_plan && (steal == 2 || steal == 3));
  }

  const ref<UNIT>& unit_at(const MAP_POSITION& p) const { return campaign.unit_map()->item_at(p.x(), p.y()); }
  LAND_UNIT* land_unit_at(const MAP_POSITION& p) const { return land_unit_of(unit_at(p).get()); }
  const ref<PLAN_EVENT>& plan_at(const MAP_POSITION& p) const { return campaign.plan_map()->item_at(p.x(), p.y()); }
  const ref<RESOURCE>& resource_at(const MAP_POSITION& p) const {
    return campaign.resource_map()->item_at(p.x(), p.y());
  }
  std::int32_t region(const MAP_POSITION& p) const { return game.land_connection_map()->item_at(p.x(), p.y()); }
  bool same_region(const MAP_POSITION& a, const MAP_POSITION& b) const { return region(a) == region(b); }

  // A land unit of the country that is not of a support kind.
  bool own_land_unit(const MAP_POSITION& p, std::int32_t country_id) const {
    const UNIT* unit = unit_at(p).get();
    return unit && unit->country_id() == country_id && !support_kind(unit->id()) && unit->as_land_unit() != nullptr;
  }
  // Whether a unit on a city, capital or fortress may leave it: no enemy
  // land unit can reach it (and, with the list test, it is not listed as
  // threatened by land). Other places pass.
  bool city_guard(const ref<MAP_POSITION>& p, bool threatened_list_test) {
    const ref<RESOURCE>& resource = resource_at(*p);
    if (!resource ||
        (resource->id() != RESOURCE_ID_CONSTANTS::city_id && resource->id() != RESOURCE_ID_CONSTANTS::capital_id &&
         resource->id() != RESOURCE_ID_CONSTANTS::fortress_id))
      return true;
    if (threatened_list_test && game.sorted_threatened_city_by_land_list() &&
        game.sorted_threatened_city_by_land_list()->has(p))
      return false;
    for (const std::int32_t kind : {0, 1, 2, 3, 4, 6, 13})
      if (game.enemy_units_within_range_of_position(1, p, kind, 1.0f, true, false)) return false;
    return true;
  }
  // The plan takes the unit from the plan it serves, which then aims at one
  // unit less.
  void take_over(const ref<MAP_POSITION>& p, const ref<PLAN_EVENT>& plan) {
    const ref<PLAN_EVENT> there = plan_at(*p);
    if (there) {
      there->set_initial_size(there->initial_size() - 1);
      game.remove_entry_from_plan(p);
    }
    game.add_entry_to_plan(p, plan);
  }

  GAME& game;
  CAMPAIGN& campaign;
};

}  // namespace qv7::game
