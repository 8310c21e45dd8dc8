// The plans in force and the units serving them. The plans are the
// campaign's plan_event_list, walked from the first; the units are marked
// on the campaign's plan_map.
// A plan is known by its key (country, type, first goal position), so
// copies of a plan made from the script lists, the plan map or a naval
// loop all find the stored one.

#include "common/ai/ai_planning_calculations.hpp"

#include <cstddef>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

AI_PLANNING_CALCULATIONS::AI_PLANNING_CALCULATIONS() = default;
AI_PLANNING_CALCULATIONS::~AI_PLANNING_CALCULATIONS() = default;

namespace {
using U = UNIT_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

bool same_plan(const PLAN_EVENT& a, const PLAN_EVENT& b) {
  if (a.country_id() != b.country_id() || a.id() != b.id()) return false;
  const MAP_POSITION& goal_a = must(must(a.goal_position_list()).first());
  const MAP_POSITION& goal_b = must(must(b.goal_position_list()).first());
  return goal_a.x() == goal_b.x() && goal_a.y() == goal_b.y();
}

// The active plan type that follows a build-up type, -1 for the others.
std::int32_t active_type_after(std::int32_t build_up_id) {
  switch (build_up_id) {
    case PLAN::build_up_offensive_plan: return PLAN::offensive_plan;
    case PLAN::build_up_amphibious_plan: return PLAN::amphibious_plan;
    case PLAN::build_up_transport_plan: return PLAN::transport_plan;
    case PLAN::build_up_amphibious_minor_plan: return PLAN::amphibious_minor_plan;
    case PLAN::build_up_transport_minor_plan: return PLAN::transport_minor_plan;
    case PLAN::build_up_fleet_plan: return PLAN::fleet_plan;
    default: return -1;
  }
}

// Whether the carried unit of a transport has the type; an empty transport
// carries none.
bool carries_type(const UNIT& unit, std::int32_t unit_id) {
  const auto* transport = dynamic_cast<const TRANSPORT*>(&unit);
  if (transport == nullptr) throw FAILURE("Unit of type " + std::to_string(unit.id()) + " is no transport");
  return transport->unit() && transport->unit()->id() == unit_id;
}

}  // namespace

std::int32_t AI_PLANNING_CALCULATIONS::plan_index(const ref<PLAN_EVENT>& plan) try {
  const PLAN_EVENT& wanted = must(plan);
  const PLAN_LIST& plans = must(campaign()->plan_event_list());
  for (std::int32_t i = 1; i <= plans.count(); ++i)
    if (same_plan(must(plans.i_th(i)), wanted)) return i;
  return 0;
} catch (...) {
  rescue("plan_index");
}

bool AI_PLANNING_CALCULATIONS::has_plan(const ref<PLAN_EVENT>& plan) try {
  return plan_index(plan) != 0;
} catch (...) {
  rescue("has_plan");
}

bool AI_PLANNING_CALCULATIONS::has_plan_with_goal(std::int32_t plan_id, std::int32_t country_id,
                                                  const MAP_POSITION& goal) try {
  for (const ref<PLAN_EVENT>& stored : must(campaign()->plan_event_list())) {
    const PLAN_EVENT& p = must(stored);
    if (p.country_id() != country_id || p.id() != plan_id) continue;
    const MAP_POSITION& stored_goal = must(must(p.goal_position_list()).first());
    if (stored_goal.x() == goal.x() && stored_goal.y() == goal.y()) return true;
  }
  return false;
} catch (...) {
  rescue("has_plan_with_goal");
}

ref<PLAN_EVENT> AI_PLANNING_CALCULATIONS::retrieve_plan(const ref<PLAN_EVENT>& plan) try {
  const std::int32_t i = plan_index(plan);
  if (i == 0) return nullptr;
  return campaign()->plan_event_list()->i_th(i);
} catch (...) {
  rescue("retrieve_plan");
}

bool AI_PLANNING_CALCULATIONS::has_active_plan(const ref<PLAN_EVENT>& plan) try {
  const PLAN_EVENT& build_up = must(plan);
  const std::int32_t active_id = active_type_after(build_up.id());
  if (active_id < 0) return false;
  const MAP_POSITION& goal = must(must(build_up.goal_position_list()).first());
  for (const ref<PLAN_EVENT>& stored : must(campaign()->plan_event_list())) {
    const PLAN_EVENT& p = must(stored);
    if (p.id() != active_id || p.country_id() != build_up.country_id()) continue;
    const MAP_POSITION& stored_goal = must(must(p.goal_position_list()).first());
    if (stored_goal.x() == goal.x() && stored_goal.y() == goal.y()) return true;
  }
  return false;
} catch (...) {
  rescue("has_active_plan");
}

bool AI_PLANNING_CALCULATIONS::has_plan_type(std::int32_t plan_id, std::int32_t country_id) try {
  for (const ref<PLAN_EVENT>& stored : must(campaign()->plan_event_list()))
    if (must(stored).id() == plan_id && stored->country_id() == country_id) return true;
  return false;
} catch (...) {
  rescue("has_plan_type");
}

// Only the first stored plan with the key leaves the list, but the cells of
// every plan with that key are cleared, whether or not one was stored.
void AI_PLANNING_CALCULATIONS::remove_plan(const ref<PLAN_EVENT>& plan) try {
  // The argument may be the list's own item: hold the plan while the list
  // lets go of it.
  const ref<PLAN_EVENT> held = plan;
  const PLAN_EVENT& gone = must(held);
  PLAN_LIST& plans = must(campaign()->plan_event_list());
  plans.start();
  while (!plans.after() && !same_plan(must(plans.item()), gone)) plans.forth();
  if (!plans.after()) plans.remove();

  MAP<ref<PLAN_EVENT>>& plan_map = must(campaign()->plan_map());
  const MAP<ref<UNIT>>& unit_map = must(campaign()->unit_map());
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const ref<PLAN_EVENT>& cell = plan_map.item_at(x, y);
      if (!cell || !same_plan(*cell, gone)) continue;
      plan_map.put_at(nullptr, x, y);
      if (auto* paratroops = dynamic_cast<PARATROOPS*>(unit_map.item_at(x, y).get());
          paratroops != nullptr && paratroops->prepared()) {
        paratroops->set_prepared(false);
        paratroops->set_action_points(1);
      }
    }
} catch (...) {
  rescue("remove_plan");
}

void AI_PLANNING_CALCULATIONS::remove_all_plans(std::int32_t country_id) try {
  const PLAN_LIST& plans = must(campaign()->plan_event_list());
  std::int32_t i = 1;
  // A removed plan's successor moves into its place, so the same index is
  // looked at again.
  while (i <= plans.count()) {
    const ref<PLAN_EVENT> plan = plans.i_th(i);
    if (must(plan).country_id() == country_id)
      remove_plan(plan);
    else
      ++i;
  }
} catch (...) {
  rescue("remove_all_plans");
}

void AI_PLANNING_CALCULATIONS::increment_plans() try {
  for (const ref<PLAN_EVENT>& plan : must(campaign()->plan_event_list()))
    must(plan).set_turns_passed(plan->turns_passed() + 1);
} catch (...) {
  rescue("increment_plans");
}

void AI_PLANNING_CALCULATIONS::add_entry_to_plan(const ref<MAP_POSITION>& position, const ref<PLAN_EVENT>& plan) try {
  const MAP_POSITION& at = must(position);
  const ref<PLAN_EVENT> stored = retrieve_plan(plan);
  if (!stored) return;
  const std::int32_t x = at.x();
  const std::int32_t y = at.y();
  stored->set_size(stored->size() + 1);
  stored->set_tactical_threat(stored->tactical_threat() + tactical_land_threat_map()->item_at(x, y) +
                              tactical_air_threat_map()->item_at(x, y) / 2.0f);
  stored->set_tactical_defence(stored->tactical_defence() + tactical_land_defence_map()->item_at(x, y) +
                               tactical_air_defence_map()->item_at(x, y) / 2.0f);
  campaign()->plan_map()->put_at(stored, x, y);
} catch (...) {
  rescue("add_entry_to_plan");
}

// The threat total only grows while the plan lives; the defence total
// follows the entries but never drops below 0.
void AI_PLANNING_CALCULATIONS::remove_entry_from_plan(const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& at = must(position);
  const std::int32_t x = at.x();
  const std::int32_t y = at.y();
  PLAN_EVENT& plan = must(campaign()->plan_map()->item_at(x, y));
  plan.set_size(plan.size() - 1);
  const float d = plan.tactical_defence() -
                  (tactical_land_defence_map()->item_at(x, y) + tactical_air_defence_map()->item_at(x, y) / 2.0f);
  plan.set_tactical_defence(d >= 0.0f ? d : 0.0f);
  campaign()->plan_map()->put_at(nullptr, x, y);
} catch (...) {
  rescue("remove_entry_from_plan");
}

// A count or a first match does not depend on the scan's order, so the
// layers' cells are read in storage order. Neighbouring cells mostly hold
// the same plan object, so its comparison with the wanted plan is reused.
std::int32_t AI_PLANNING_CALCULATIONS::plan_map_unit_type_count(const PLAN_EVENT& plan, std::int32_t unit_id,
                                                                bool count) {
  const std::vector<ref<PLAN_EVENT>>& plans = layer_cells(campaign()->plan_map(), map_width(), map_height());
  const std::vector<ref<UNIT>>& units = layer_cells(campaign()->unit_map(), map_width(), map_height());
  const bool wanted_carried = !U::is_transport_id(unit_id);
  const PLAN_EVENT* compared = nullptr;
  bool compared_same = false;
  std::int32_t found = 0;
  // Only cells with a unit can count; a count or the first match does not
  // depend on the order they are read in.
  for (const std::int32_t i : occupied_unit_cells()) {
    const PLAN_EVENT* cell = plans[static_cast<std::size_t>(i)].get();
    const UNIT* unit = units[static_cast<std::size_t>(i)].get();
    if (cell == nullptr) continue;
    if (cell != compared) {
      compared = cell;
      compared_same = same_plan(*cell, plan);
    }
    if (!compared_same) continue;
    const bool match =
        wanted_carried && U::is_transport_id(unit->id()) ? carries_type(*unit, unit_id) : unit->id() == unit_id;
    if (!match) continue;
    ++found;
    if (!count) return found;
  }
  return found;
}

// Units on their way along a naval loop are off the map but still serve
// their plan, as the transports carrying them.
bool AI_PLANNING_CALCULATIONS::plan_has_unit_type(const ref<PLAN_EVENT>& plan, std::int32_t unit_id) try {
  const PLAN_EVENT& wanted = must(plan);
  if (plan_map_unit_type_count(wanted, unit_id, false) > 0) return true;
  for (const ref<NAVAL_LOOP>& loop : must(campaign()->naval_loop_list()))
    for (const ref<NAVAL_LOOP_STRUCT>& entry : must(must(loop).unit_list())) {
      const NAVAL_LOOP_STRUCT& e = must(entry);
      if (!e.plan() || !same_plan(*e.plan(), wanted)) continue;
      if (dynamic_cast<const TRANSPORT*>(e.unit().get()) == nullptr) continue;
      if (carries_type(*e.unit(), unit_id)) return true;
    }
  return false;
} catch (...) {
  rescue("plan_has_unit_type");
}

std::int32_t AI_PLANNING_CALCULATIONS::plan_unit_type_count(const ref<PLAN_EVENT>& plan, std::int32_t unit_id) try {
  return plan_map_unit_type_count(must(plan), unit_id, true);
} catch (...) {
  rescue("plan_unit_type_count");
}

// Insertion before the first strictly smaller plan keeps equal sizes in the
// argument's order.
ref<PLAN_LIST> AI_PLANNING_CALCULATIONS::sorted_plan_list_by_size(const ref<PLAN_LIST>& plans) try {
  auto sorted = std::make_shared<PLAN_LIST>();
  for (const ref<PLAN_EVENT>& plan : must(plans)) {
    const std::int32_t size = must(plan).size();
    sorted->start();
    while (!sorted->after() && sorted->item()->size() >= size) sorted->forth();
    if (sorted->after())
      sorted->extend(plan);
    else
      sorted->put_left(plan);
  }
  return sorted;
} catch (...) {
  rescue("sorted_plan_list_by_size");
}

}  // namespace qv7
