// The land reorganization of the computer opponent: each land unit that is
// free to move gets a destination from its plan (or, without a plan, from
// its strength and the nearest enemy and cities), paratroops out of reach of
// a goal get ready to drop on it, and the others move toward their
// destinations.
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/opponent/animate_reorganization.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

}  // namespace

// Ground without a resource, or with a resource id up to mine_id, may be left at once. Elsewhere
// the form decides how strict the test is: full adds the list of cities threatened by land, full
// and open both refuse when enemy land units can reach the position, and paratroop asks about a
// fixed set of unit types instead.
bool ANIMATE_REORGANIZATION::may_leave_position(const ref<MAP_POSITION>& position, LEAVING_FORM form) {
  GAME& rules = *game_;
  const RESOURCE* resource = rules.campaign()->resource_map()->item_at(position->x(), position->y()).get();
  // Relies on the order of the resource ids: only those above mine_id are places worth holding, so
  // the threat tests below run for them alone.
  if (resource == nullptr || resource->id() <= RES::mine_id) return true;
  // Only the full form looks at this list. Units leaving to embark use the open form, so a listed
  // city does not hold them back by itself.
  if (form == LEAVING_FORM::full && list_holds_position(rules.sorted_threatened_city_by_land_list(), *position))
    return false;
  if (form != LEAVING_FORM::paratroop) return !enemy_land_reach(position, false);
  // Paratroops need not fear a headquarters.
  for (const std::int32_t type : {1, 2, 3, 4, 6, 13})
    if (rules.enemy_units_within_range_of_position(1, position, type, 1.0f, true, false)) return false;
  return true;
}

// Chooses where the unit should go but moves nothing. A target without a destination means the
// unit stays, and that is also the answer when the position may not be left. The safe flag, set
// for headquarters going to a goal or retreating under an offensive plan, later turns on the
// threat checks in reorganization_move.
ANIMATE_REORGANIZATION::REORGANIZATION_TARGET ANIMATE_REORGANIZATION::land_reorganization_target(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const COUNTRY& country = *campaign.country_array()->item(unit->country_id());
  const bool active = country.activation() == ALIGN::full_activation;
  // Strength 5 counts as weak and 6 as strong. Weak units are mostly sent to the nearest city
  // instead of toward the enemy.
  const bool strong = unit->strength() > 5;
  const bool headquarters = unit->id() == U::hq_id;
  REORGANIZATION_TARGET target;
  auto nearest_city = [&] { return rules.calculate_nearest_city_position(position, true, false, active); };
  // Lambdas, so that the threat tests run only in the branches that need them.
  auto full = [&] { return may_leave_position(position, LEAVING_FORM::full); };
  auto open = [&] { return may_leave_position(position, LEAVING_FORM::open); };

  if (!plan) {
    if (!full()) return target;
    // Without a plan, units of a country that is not fully active and weak units of any country
    // just head for the nearest city.
    if (!active || !strong) {
      target.destination = nearest_city();
    } else if (headquarters) {
      target.destination = rules.calculate_nearest_city_position(position, true, false, true);
    } else {
      const ref<POSITION_LIST> everyone = rules.unit_position_list();
      const std::int32_t id = unit->country_id();
      // The searches run in order of preference, each only when the earlier ones found nothing:
      // two for a land unit with different flags and limits, then two for a city. If the last one
      // also fails, the destination stays empty and the unit does not move.
      target.destination =
          rules.calculate_nearest_land_unit_position(position, id, everyone, true, true, active, false, true, false, 8);
      if (!target.destination)
        target.destination = rules.calculate_nearest_land_unit_position(position, id, everyone, true, true, active,
                                                                        true, false, false, 1000);
      if (!target.destination) target.destination = rules.calculate_nearest_city_position(position, true, true, active);
      if (!target.destination) target.destination = rules.calculate_nearest_city_position(position, true, false, true);
    }
    return target;
  }

  // The goals are read before the switch, so they are fetched for every planned unit, even when
  // its plan type ends in the default case.
  const GAME_LIST<ref<MAP_POSITION>>& goals = *plan->goal_position_list();
  const ref<MAP_POSITION>& first_goal = goals.first();
  const ref<MAP_POSITION>& last_goal = goals.last();
  // Finds the transport position that serves the plan's goal. Plans whose id equals one of the two
  // arguments aim at their last goal, the other plans of the same case at their first. The pair
  // passed in must therefore match the case labels around the call.
  auto embarkation = [&](std::int32_t amphibious_type, std::int32_t amphibious_minor_type) {
    const std::int32_t type = plan->id();
    const ref<MAP_POSITION>& goal = (type == amphibious_type || type == amphibious_minor_type) ? last_goal : first_goal;
    return rules.calculate_nearest_transport_position(position, goal, true, true);
  };
  switch (plan->id()) {
    case PLAN::build_up_offensive_plan:
      if (full()) target = {first_goal, headquarters};
      break;
    case PLAN::build_up_amphibious_plan:
    case PLAN::build_up_transport_plan:
    case PLAN::build_up_amphibious_minor_plan:
    case PLAN::build_up_transport_minor_plan:
      // Units of any strength embark during the build-up. Once the plan itself runs, only strong
      // ones do, and weak ones turn back to a city.
      if (open()) target.destination = embarkation(3, 5);
      break;
    case PLAN::offensive_plan:
      if (strong && full())
        target = {first_goal, headquarters};
      else if (!strong && full())
        target = {nearest_city(), headquarters};
      break;
    case PLAN::defensive_plan: {
      const auto* land = dynamic_cast<const LAND_UNIT*>(unit.get());
      const bool goal_is_capital = list_holds_position(country.capitals_list(), *first_goal);
      // A defender is called to the goal only if one of these holds. A strong unit of a major
      // country with supply 6 and entrenchment 4, neither headquarters nor rockets, stays where it
      // is unless the goal is a capital.
      const bool needs_defence = headquarters || unit->id() == U::rockets_id ||
                                 COUNTRY_ID_CONSTANTS::is_minor_country_id(unit->country_id()) || !strong ||
                                 unit->supply() <= 5 || (land != nullptr && land->entrenchment() < 4) ||
                                 goal_is_capital;
      if (!needs_defence) break;
      const RESOURCE* resource = campaign.resource_map()->item_at(position->x(), position->y()).get();
      const bool fortified =
          resource != nullptr && (resource->id() == RES::fortification_id || resource->id() == RES::fortress_id);
      // For a capital, a unit in a fortification or fortress may leave even when the full test
      // refuses, so the capital can draw on those garrisons.
      if (full() || (goal_is_capital && fortified)) target = {first_goal, headquarters};
      break;
    }
    case PLAN::amphibious_plan:
    case PLAN::transport_plan:
    case PLAN::amphibious_minor_plan:
    case PLAN::transport_minor_plan:
      if (strong && open())
        target.destination = embarkation(10, 12);
      else if (!strong && full())
        target.destination = nearest_city();
      break;
    // Other plans give no destination. Garrison and fortify plans do not get this far, because the
    // caller skips their units.
    default:
      break;
  }
  return target;
}

// Walks the campaign's plans in list order and readies the unit for the first one whose goal it
// cannot walk to but can drop on. On success the unit joins that plan, is marked prepared and has
// no action points left. On failure it is left exactly as it was, so the caller can still move it.
bool ANIMATE_REORGANIZATION::prepare_paratroops(const ref<UNIT>& unit, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  auto* paratroops = dynamic_cast<PARATROOPS*>(unit.get());
  if (paratroops == nullptr || paratroops->prepared() || unit->action_points() == 0 || unit->strength() <= 5) return false;
  if (campaign.country_array()->item(unit->country_id())->activation() != ALIGN::full_activation) return false;
  if (!may_leave_position(position, LEAVING_FORM::paratroop)) return false;
  const MAP<std::int32_t>& regions = *rules.land_connection_map();
  for (const ref<PLAN_EVENT>& plan : campaign.plan_event_list()->items()) {
    const std::int32_t type = plan->id();
    // Only offensive and amphibious plans and their build-ups qualify, and only those of the
    // unit's own country. The minor and transport variants are passed over.
    if ((type != PLAN::build_up_offensive_plan && type != PLAN::offensive_plan &&
         type != PLAN::build_up_amphibious_plan && type != PLAN::amphibious_plan) ||
        plan->country_id() != unit->country_id())
      continue;
    const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
    const TILE& tile = *campaign.tile_map()->item_at(goal->x(), goal->y());
    // A goal in another land region is out of reach without measuring any path. Within the same
    // region the distance less one is compared: with ap() at 5, a distance of 6 gives 5 and is in
    // reach, while 7 gives 6 and is not.
    const bool out_of_reach =
        regions.item_at(goal->x(), goal->y()) != regions.item_at(position->x(), position->y()) ||
        rules.calculate_distance_between_land_positions(position, goal, true, tile.control_id() == IDS::neutral_id) -
                1.0 >
            unit->combat_target_info()->ap();
    if (!out_of_reach) continue;

    // The trial changes the unit itself, because the range test below reads its action points. The
    // old value is kept so that a failed trial can be undone.
    const std::int32_t kept_points = unit->action_points();
    std::int32_t points = unit->combat_target_info()->opr();
    if (rules.options()->weather()) {
      // Zone 0 means the tile has no weather zone, so the zone list must not be asked for it.
      const std::int32_t zone = campaign.weather_map()->item_at(position->x(), position->y());
      if (zone != 0 && campaign.weather_zone_list()->i_th(zone)->primary() == 1)
        points = round_half_away(points * 0.5);
    }
    if (points <= 0) points = 1;
    unit->set_action_points(points);
    paratroops->set_prepared(true);

    // The goal must lie within the trial points and hold a unit, and no enemy land unit may stand
    // next to the paratroops.
    bool drop = rules.calculate_distance_between_positions(position, goal) <= unit->action_points() &&
                !rules.adjacent_units(1, position, 1, 1, true, true) && rules.has_unit(goal);
    if (drop) {
      if (type == PLAN::build_up_offensive_plan || type == PLAN::offensive_plan) {
        drop = rules.friendly_units_within_range_of_offensive_goal_position(goal);
      } else {
        // Half of the plan's amphibious transports, rounded up at the half, must be near the
        // coast: 3 transports give 1.5 and so 2 needed, a single one gives 0.5 and so 1.
        const std::int32_t needed = round_half_away(rules.plan_unit_type_count(plan, U::amphibious_transport_id) * 0.5);
        drop = rules.amphibious_transports_within_range_of_coastal_position(plan, needed, 0.5f);
      }
    }
    if (drop) {
      // The unit now belongs to the plan it will drop for, and this replaces whatever plan entry
      // its tile had.
      campaign.plan_map()->put_at(plan, position->x(), position->y());
      unit->set_action_points(0);
      return true;
    }
    // Both changes are undone before the next plan is tried, so each trial starts from the same
    // unit.
    paratroops->set_prepared(false);
    unit->set_action_points(kept_points);
  }
  return false;
}

// Runs the whole land phase. The try block surrounds the entire walk, so an exception at one unit
// also ends the phase for the units after it.
void ANIMATE_REORGANIZATION::handle_land_unit_reorganization() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    // Must stay a named object: it has to live until the walk ends, and an unnamed temporary would
    // be destroyed at the end of this statement.
    const GAME::REACH_MEMO_SCOPE remembered(rules);
    start_thinking();
    // The list is walked as the last recalculation left it; moves change the
    // map, not the list.
    const std::vector<ref<MAP_POSITION>> walk = rules.sorted_offensive_land_unit_list()->items();
    for (const ref<MAP_POSITION>& position : walk) {
      // The unit is read from the map afresh, since earlier moves may have emptied the tile or put
      // another unit there.
      const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
      if (!dynamic_cast<LAND_UNIT*>(unit.get())) continue;
      const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
      if (plan && (plan->id() == PLAN::garrison_plan || plan->id() == PLAN::fortify_plan)) continue;
      if (unit->action_points() == 0 || unit->id() == U::air_fleet_id || unit->id() == U::bombers_id) continue;
      // Engineers with a start date are busy building a fortification, and moving them would
      // interrupt it.
      if (const auto* engineers = dynamic_cast<const ENGINEERS*>(unit.get());
          engineers != nullptr && engineers->fortification_start_date())
        continue;
      if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get());
          paratroops != nullptr && paratroops->prepared())
        continue;
      // Worked out before the drop is tried and simply discarded if the paratroops get ready.
      const REORGANIZATION_TARGET target = land_reorganization_target(unit, position, plan);
      // Paratroops that got ready to drop stay for the drop.
      if (prepare_paratroops(unit, position)) continue;
      // A unit without a destination keeps its action points for later phases.
      if (target.destination)
        reorganization_move(unit, position, target.destination, target.safe, REORGANIZATION_KIND::land, "(1): ",
                            plan);
    }
  } catch (...) {
    rescue("handle_land_unit_reorganization");
  }
}

}  // namespace qv7::game
