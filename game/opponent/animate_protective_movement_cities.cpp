// The protection of threatened capitals and cities: every friendly capital
// (first pass) and city (second pass) that an enemy land unit could reach
// and that stands empty gets a land unit by an ordinary or operational
// move, or a bought corps.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

}  // namespace

// A unit on a city, capital, fortification or fortress leaves it only when
// its plan does not hold it on a capital and the place is not threatened.
bool ANIMATE_PROTECTIVE_MOVEMENT::city_guard_may_leave(const ref<MAP_POSITION>& position, bool fortify_holds) {
  CAMPAIGN& campaign = phase_campaign();
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
  // Resources with an id below city_id never hold a unit, not even under threat.
  if (!resource || resource->id() < RES::city_id) return true;
  // Plans count only on a capital. A garrison plan holds its unit there in every step, a fortify
  // plan only where the step asks for it, which the infantry step of the second pass does.
  // Elsewhere the threat alone decides.
  if (const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(position->x(), position->y()))
    if (resource->id() == RES::capital_id &&
        (plan->id() == PLAN::garrison_plan || (fortify_holds && plan->id() == PLAN::fortify_plan)))
      return false;
  return !enemy_land_reach(position, false);
}

// Tries the unit types in ascending order and stops at the first type that yields a unit, so a
// corps (type 1) goes before any higher type, even a readier one. Readiness is compared only
// within a type.
ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::city_defender_in_reach(const ref<MAP_POSITION>& target,
                                                                      const CITY_STEP& step) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const std::int32_t owner = campaign.tile_map()->item_at(target->x(), target->y())->country_id();
  const bool active = phase_country(owner).activation() == ALIGN::full_activation;
  for (std::int32_t type = step.first_type; type <= step.last_type; ++type) {
    // A cheap question first: a type without a unit near the target is skipped before any movement
    // range is calculated for it.
    if (!rules.friendly_units_within_range_of_position(1, target, type, 1.0f, active, false)) continue;
    float best = 0.0f;
    ref<MAP_POSITION> chosen;
    for (const auto near = rules.friendly_unit_position_within_range_of_position(target, type, 1.0f, active, false);
         const ref<MAP_POSITION>& at : *near) {
      LAND_UNIT* unit = land_unit_at(campaign, *at);
      if (unit == nullptr) continue;
      const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
      unit_movement_list = rules.calculate_unit_movement_range_list(held, at, std::make_shared<POSITION_LIST>());
      // Being in range is not enough; the target must also be on the unit's own calculated
      // movement list.
      if (!rules.edge_list_has_map_position(unit_movement_list, target)) continue;
      if (step.busy_test && !unit_not_busy(*unit)) continue;
      if (!city_guard_may_leave(at, step.fortify_holds)) continue;
      // The capitals' pass takes the first corps that fits, without comparing readiness.
      if (step.first_qualifies) return at;
      const float readiness = rules.calculate_unit_readiness(held, at);
      // The comparison is strict and starts from 0: of the readiness values 0.6, 0.8 and 0.8 the
      // second unit is chosen, and a unit with readiness 0 is never chosen.
      if (readiness > best) {
        best = readiness;
        chosen = at;
      }
    }
    if (chosen) return chosen;
  }
  return nullptr;
}

// The same choice by type and readiness as for units in reach, but over every unit position on the
// map, with the operate list in place of the movement list. It is asked only after the search in
// reach found nobody.
ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::city_defender_by_rail(const ref<MAP_POSITION>& target,
                                                                     const CITY_STEP& step) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  for (std::int32_t type = step.first_type; type <= step.last_type; ++type) {
    float best = 0.0f;
    ref<MAP_POSITION> chosen;
    for (const auto everywhere = rules.unit_position_list(); const ref<MAP_POSITION>& at : *everywhere) {
      // Emptied for each position, so that a candidate refused early does not leave the list of
      // the one before it in the member.
      unit_operate_list->wipe_out();
      LAND_UNIT* unit = land_unit_at(campaign, *at);
      if (unit == nullptr) continue;
      const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
      if (!rules.friendly_unit(held) || unit->id() != type || !city_guard_may_leave(at, step.fortify_holds)) continue;
      // The operate list is calculated late, for units that have already passed the tests on side,
      // type, post and readiness to move by operation.
      if (!operational_movement_possible(*unit, at)) continue;
      if (step.busy_test && !unit_not_busy(*unit)) continue;
      unit_operate_list = rules.calculate_unit_operate_list(at);
      if (unit_operate_list->is_empty() || !list_holds_position(unit_operate_list, *target)) continue;
      if (step.first_qualifies) return at;
      const float readiness = rules.calculate_unit_readiness(held, at);
      if (readiness > best) {
        best = readiness;
        chosen = at;
      }
    }
    if (chosen) return chosen;
  }
  return nullptr;
}

void ANIMATE_PROTECTIVE_MOVEMENT::city_move_in(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target,
                                               const std::string& tag) {
  GAME& rules = *game_;
  const ref<UNIT> unit = phase_campaign().unit_map()->item_at(from->x(), from->y());
  // The search overwrote this member for each unit it looked at, and the last one examined need
  // not be the one chosen. It is therefore calculated again for the unit that now moves.
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, from, std::make_shared<POSITION_LIST>());
  show_phase_move("#PROTECT_CITIES=", tag, *unit, *from, *target, place_label(*target, false));
  const PHASE_MOVE move = ordinary_phase_move(unit, from, target, true, true, true);
  // After a surprise contact the unit attacks unless the hidden enemy was already attacked during
  // the move. Without a contact every unit but rockets attacks. In both cases its owner must be at
  // war.
  const bool attacks = move.surprise ? !move.hidden_attacked : unit->id() != U::rockets_id;
  if (attacks && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
  leave_plan_counting_down(*unit, from);
}

// Unlike the ordinary move, this one has no surprise contact to handle and no attack after
// arrival. The unit is fetched before the move, because its place on the map is needed to find it
// and its ref is used again for the plan.
void ANIMATE_PROTECTIVE_MOVEMENT::city_operational_move(const ref<MAP_POSITION>& from,
                                                        const ref<MAP_POSITION>& target, const std::string& tag) {
  const ref<UNIT> unit = phase_campaign().unit_map()->item_at(from->x(), from->y());
  show_phase_move("#PROTECT_CITIES=", tag, *unit, *from, *target, place_label(*target, false));
  operational_phase_move(unit, from, target);
  draw_mpp_text_to_screen();
  leave_plan_counting_down(*unit, from);
}

// Whether the position is a friendly, empty, threatened capital (or city in
// the second pass). A ship in its port holds the tile as a land unit does:
// a unit moved there would take the ship's place.
bool ANIMATE_PROTECTIVE_MOVEMENT::city_target(const ref<MAP_POSITION>& position, bool cities_too) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
  if (!resource || !rules.friendly_resource(resource, position) || rules.has_unit(position)) return false;
  if (resource->id() != RES::capital_id && !(cities_too && resource->id() == RES::city_id)) return false;
  // The reach test comes last, so it runs only for places that are friendly, empty and of the
  // right kind.
  return enemy_land_reach(position, false);
}

void ANIMATE_PROTECTIVE_MOVEMENT::protect_capitals_with_corps(const ref<MAP_POSITION>& target) {
  // Corps only, the first one that fits, not held by a fortify plan and without the test for busy
  // units. The purchase comes last, when neither move found a corps and purchases are allowed.
  const CITY_STEP step{1, 1, true, false, false};
  if (const ref<MAP_POSITION> from = city_defender_in_reach(target, step)) {
    city_move_in(from, target, "(A): ");
  } else if (const ref<MAP_POSITION> by_rail = city_defender_by_rail(target, step)) {
    city_operational_move(by_rail, target, "(B): ");
  } else if (phase_campaign().purchases()) {
    protective_corps_purchase(target, "#PROTECT_CITIES=", "(C): ");
  }
}

void ANIMATE_PROTECTIVE_MOVEMENT::protect_cities_with_land_units(const ref<MAP_POSITION>& target) {
  // Types 1 to 4, the readiest of the first type that has one. Here a fortify plan does hold a
  // unit on a capital, and busy engineers and paratroops are passed over.
  const CITY_STEP infantry{1, 4, false, true, true};
  bool served = true;
  if (const ref<MAP_POSITION> from = city_defender_in_reach(target, infantry)) {
    city_move_in(from, target, "(1): ");
  } else if (const ref<MAP_POSITION> by_rail = city_defender_by_rail(target, infantry)) {
    city_operational_move(by_rail, target, "(2): ");
  } else {
    // A corps that only enters the production queue leaves the city empty.
    served = phase_campaign().purchases() &&
             protective_corps_purchase(target, "#PROTECT_CITIES=", "(3): ") == PURCHASE::placed;
  }
  if (served) return;
  // Types 5 and 6 are the last resort. They are also tried when the purchase returned queued:
  // served is then false, since the city is still empty.
  const CITY_STEP support{5, 6, false, false, false};
  if (const ref<MAP_POSITION> from = city_defender_in_reach(target, support))
    city_move_in(from, target, "(4): ");
  else if (const ref<MAP_POSITION> by_rail = city_defender_by_rail(target, support))
    city_operational_move(by_rail, target, "(5): ");
}

// Scans the whole map twice. The second pass accepts capitals as well as cities, so a capital that
// got no corps in the first pass has another chance there with types 1 to 6.
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_cities_and_fortifications() {
  try {
    // A named object, because its effect has to last for both passes; an unnamed temporary would
    // end with this statement. If an exception leaves the block, it is destroyed before rescue
    // runs.
    const GAME::REACH_MEMO_SCOPE remembered(*game_);
    start_thinking();
    for (const bool second_pass : {false, true})
      for (std::int32_t x = 0; x < map_width(); ++x)
        for (std::int32_t y = 0; y < map_height(); ++y) {
          // Only a tile with a resource can be a target.
          if (!phase_campaign().resource_map()->item_at(x, y)) continue;
          const ref<MAP_POSITION> target = new_map_position(x, y);
          // Judged when the scan arrives at the tile and not gathered beforehand, so moves made
          // for earlier targets count: a place filled meanwhile drops out, and one emptied
          // meanwhile can qualify.
          if (!city_target(target, second_pass)) continue;
          if (second_pass)
            protect_cities_with_land_units(target);
          else
            protect_capitals_with_corps(target);
        }
  } catch (...) {
    rescue("animate_protection_of_cities_and_fortifications");
  }
}

}  // namespace qv7::game
