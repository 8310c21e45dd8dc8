// The computer opponent's secondary plan assignment: free land units get an
// offensive or defensive plan of their own, the offensive, defensive and
// build-up offensive plans get support units, and new offensive and
// defensive plans get their starting values.
#include <cstdint>
#include <unordered_map>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/plan_assignment_rules.hpp"
#include "game/turn/game_window.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

class SECONDARY_ASSIGNMENT : public PLAN_ASSIGNMENT_RULES {
 public:
  using PLAN_ASSIGNMENT_RULES::PLAN_ASSIGNMENT_RULES;

  void plans_for_free_units();
  // One pass of support searches over the plans by size: the kinds in
  // order, each for the plans whose type passes; with missing_only a plan
  // that has the kind gets none; neutral goals connect for build-ups.
  void support_pass(std::initializer_list<std::int32_t> kinds, bool build_up, bool missing_only);
  void starting_values();

 private:
  ref<PLAN_EVENT> new_plan(std::int32_t country_id, std::int32_t id, const ref<MAP_POSITION>& goal) const;
  bool support_search(const ref<PLAN_EVENT>& plan, std::int32_t kind);
  // The side's units by distance from the goal. The passes only enter units
  // into plans, which moves no unit: the list of a goal is made once and
  // asked for again by every kind and pass, while the unit map is unwritten.
  const POSITION_LIST& units_by_distance(const ref<MAP_POSITION>& goal);

  std::unordered_map<std::int64_t, ref<POSITION_LIST>> units_by_distance_;
  std::uint64_t units_by_distance_writes_ = 0;
};

const POSITION_LIST& SECONDARY_ASSIGNMENT::units_by_distance(const ref<MAP_POSITION>& goal) {
  const std::uint64_t writes = campaign.unit_map()->writes().count();
  if (writes != units_by_distance_writes_) {
    units_by_distance_.clear();
    units_by_distance_writes_ = writes;
  }
  const MAP_POSITION& at = *goal;
  ref<POSITION_LIST>& list = units_by_distance_[(static_cast<std::int64_t>(at.x()) << 32) + at.y()];
  if (!list) list = game.sorted_unit_distance_list_from_position(goal, false);
  return *list;
}

ref<PLAN_EVENT> SECONDARY_ASSIGNMENT::new_plan(std::int32_t country_id, std::int32_t id,
                                               const ref<MAP_POSITION>& goal) const {
  auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  goals->extend(goal);
  auto plan = std::make_shared<PLAN_EVENT>();
  plan->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "", "", 0, false, 0, country_id, 0, id, 0, 0, 0, 0, goals,
             nullptr, 0, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
             std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(),
             std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>(),
             std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>());
  return plan;
}

void SECONDARY_ASSIGNMENT::plans_for_free_units() {
  for (const auto list = game.unit_position_list(); const ref<MAP_POSITION>& p : *list) {
    const LAND_UNIT* unit = land_unit_at(*p);
    if (!unit || !game.friendly_unit(unit_at(*p)) || support_kind(unit->id()) || plan_at(*p)) continue;
    if (campaign.country_array()->item(unit->country_id())->activation() != ALIGN::full_activation) continue;
    const std::int32_t x = p->x();
    const std::int32_t y = p->y();
    const float threat =
        game.tactical_land_threat_map()->item_at(x, y) + game.tactical_air_threat_map()->item_at(x, y) / 2.0f;
    const float defence =
        game.tactical_land_defence_map()->item_at(x, y) + game.tactical_air_defence_map()->item_at(x, y) / 2.0f;
    std::int32_t id = 9;
    ref<MAP_POSITION> goal;
    if (defence < threat) {
      goal = game.calculate_nearest_city_position(p, true, false, true);
    } else {
      id = 8;
      goal = game.calculate_nearest_city_position(p, true, true, true);
      if (!goal) continue;
      // An offensive of ten units or more takes no further unit here.
      const ref<PLAN_EVENT> probe = new_plan(unit->country_id(), 8, goal);
      if (game.has_plan(probe) && game.retrieve_plan(probe)->size() >= 10)
        goal = game.calculate_nearest_city_position_with_exclusion(p, goal, true, true, true);
    }
    if (!goal) continue;
    const ref<PLAN_EVENT> plan = new_plan(unit->country_id(), id, goal);
    if (!game.has_plan(plan)) campaign.plan_event_list()->extend(deep_twin(plan));
    game.add_entry_to_plan(p, plan);
  }
}

bool SECONDARY_ASSIGNMENT::support_search(const ref<PLAN_EVENT>& plan, std::int32_t kind) {
  const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
  for (const ref<MAP_POSITION>& q : units_by_distance(goal)) {
    // The kind first: most listed units are of another one, and it is far
    // cheaper to read than the class test.
    const ref<UNIT>& listed = unit_at(*q);
    if (!listed || listed->id() != kind) continue;
    const LAND_UNIT* unit = listed->as_land_unit();
    if (!unit || !game.friendly_unit(listed)) continue;
    if (unit->country_id() != plan->country_id() || !city_guard(q, false)) continue;
    if (plan_at(*q) || !same_region(*q, *goal)) continue;
    game.add_entry_to_plan(q, plan);
    return true;
  }
  return false;
}

void SECONDARY_ASSIGNMENT::support_pass(std::initializer_list<std::int32_t> kinds, bool build_up, bool missing_only) {
  const ref<PLAN_LIST> by_size = game.sorted_plan_list_by_size(campaign.plan_event_list());
  for (const ref<PLAN_EVENT>& plan : *by_size) {
    const MAP_POSITION& goal = *plan->goal_position_list()->first();
    const bool neutral = build_up && campaign.tile_map()->item_at(goal.x(), goal.y())->control_id() == IDS::neutral_id;
    if (neutral) game.calculate_land_connection_map(true);
    const bool served = build_up ? plan->id() == PLAN::build_up_offensive_plan
                                 : (plan->id() == PLAN::offensive_plan || plan->id() == PLAN::defensive_plan);
    // A plan of another type is skipped before its units are looked for.
    if (served)
      for (const std::int32_t kind : kinds) {
        if (plan->size() == 0 || (missing_only && game.plan_has_unit_type(plan, kind))) continue;
        support_search(plan, kind);
      }
    if (neutral) game.calculate_land_connection_map(false);
  }
}

void SECONDARY_ASSIGNMENT::starting_values() {
  for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list()) {
    if (plan->start_ratio() != 0.0f || (plan->id() != PLAN::offensive_plan && plan->id() != PLAN::defensive_plan))
      continue;
    plan->set_initial_size(plan->size());
    for (const std::int32_t kind : {0, 5, 7, 8})
      if (game.plan_has_unit_type(plan, kind))
        plan->set_initial_size(plan->initial_size() - game.plan_unit_type_count(plan, kind));
    const float defence = plan->tactical_defence();
    const float threat = plan->tactical_threat();
    float ratio;
    if (plan->id() == PLAN::offensive_plan) ratio = threat == 0.0f ? defence : defence / threat;
    else
      ratio = defence == 0.0f ? threat : threat / defence;
    plan->set_start_ratio(ratio);
    plan->set_cancel_ratio(ratio / 2.0f);
    plan->set_length(plan->id() == PLAN::offensive_plan ? 5 : 3);
  }
}

}  // namespace

void GAME_WINDOW::handle_plan_secondary_assignment() {
  try {
    // Plans are handed out and no unit moves: the enemy's reach around the
    // places asked about again and again is worked out once.
    const GAME::REACH_MEMO_SCOPE remembered(*game());
    SECONDARY_ASSIGNMENT assignment(*game());
    assignment.plans_for_free_units();
    assignment.support_pass({0}, false, true);
    assignment.support_pass({5, 7, 8}, false, true);
    assignment.support_pass({0}, false, false);
    assignment.support_pass({0}, true, false);
    assignment.support_pass({5, 7, 8}, true, false);
    assignment.support_pass({5, 7, 8}, false, false);
    assignment.starting_values();
  } catch (...) {
    rescue("handle_plan_secondary_assignment");
  }
}

}  // namespace qv7::game
