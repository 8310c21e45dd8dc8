// The condition tests of the computer opponent's scripts. Plan, research,
// diplomacy and purchase events carry the same five condition lists; the
// tests here read one list each and walk it from the first element,
// stopping as soon as the answer is settled, so later elements are neither
// examined nor draw random numbers.

#include "common/ai/ai_planning_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tactical_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/variable_condition_event_struct.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using TACTICAL = TACTICAL_ID_CONSTANTS;

bool listed_in(const ref<POSITION_LIST>& list, const MAP_POSITION& p) {
  for (const ref<MAP_POSITION>& q : must(list))
    if (must(q).x() == p.x() && q->y() == p.y()) return true;
  return false;
}

}  // namespace

// A condition below 100 holds only while the country is below 100, a
// condition of 100 only at exactly 100.
bool AI_PLANNING_CALCULATIONS::variable_conditions_fail(const ref<GAME_LIST<ref<ANY>>>& conditions) {
  for (const ref<ANY>& element : must(conditions)) {
    const auto* v = dynamic_cast<const VARIABLE_CONDITION_EVENT_STRUCT*>(element.get());
    if (v == nullptr) throw FAILURE("Variable condition list holds another kind of element");
    const COUNTRY& c = campaign()->country(v->country_id());
    const std::int32_t a = c.activation();
    const bool holds = c.alignment() == v->alignment() && a >= v->activation() &&
                       ((v->activation() != ALIGN::full_activation && a != ALIGN::full_activation) ||
                        (v->activation() == ALIGN::full_activation && a == ALIGN::full_activation)) &&
                       c.surrendered() == v->flag();
    if (!holds) return true;
  }
  return false;
}

bool AI_PLANNING_CALCULATIONS::tactical_conditions_fail(
    const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& conditions) {
  for (const ref<TACTICAL_CONDITION_EVENT_STRUCT>& element : must(conditions)) {
    const TACTICAL_CONDITION_EVENT_STRUCT& t = must(element);
    const MAP_POSITION& p = must(t.map_position());
    const std::int32_t id = t.id();
    const bool by_land =
        (id == TACTICAL::tactical_any || id == TACTICAL::tactical_land) &&
        (listed_in(sorted_threatened_city_by_land_list(), p) || listed_in(sorted_threatened_port_by_land_list(), p));
    const bool by_air =
        (id == TACTICAL::tactical_any || id == TACTICAL::tactical_air) &&
        (listed_in(sorted_threatened_city_by_air_list(), p) || listed_in(sorted_threatened_port_by_air_list(), p));
    const bool by_sea =
        (id == TACTICAL::tactical_any || id == TACTICAL::tactical_sea) &&
        (listed_in(sorted_threatened_city_by_naval_list(), p) || listed_in(sorted_threatened_port_by_naval_list(), p));
    if (by_land || by_air || by_sea) return true;
  }
  return false;
}

bool AI_PLANNING_CALCULATIONS::friendly_positions_fail(const ref<GAME_LIST<ref<MAP_POSITION>>>& positions) {
  for (const ref<MAP_POSITION>& p : must(positions))
    if (!friendly_tile(campaign()->tile_map()->item_at(must(p).x(), p->y()))) return true;
  return false;
}

// Both draws come first, range then unit count, whatever follows. A count
// of 0 asks that no unit of the side stands within range; alignment 0 then
// always holds. A negative count, or a positive one without a side, never
// holds.
bool AI_PLANNING_CALCULATIONS::position_condition_met(const ACTIVATION_2_CONDITION_EVENT_STRUCT& e) {
  const std::int32_t r = random_integer(e.min_distance(), e.max_distance());
  const std::int32_t n = random_integer(e.min_units(), e.max_units());
  const ref<MAP_POSITION>& p = e.map_position();
  const std::int32_t k = must(campaign()->tile_map()->item_at(must(p).x(), p->y())).type_id();
  if (n > 0) {
    if (e.alignment() == ALIGN::axis_alignment) return any_axis_units_within_range_of_position(n, p, k, r);
    if (e.alignment() == ALIGN::allied_alignment) return any_allied_units_within_range_of_position(n, p, k, r);
    return false;
  }
  if (n == 0) {
    if (e.alignment() == ALIGN::axis_alignment) return !any_axis_units_within_range_of_position(1, p, k, r);
    if (e.alignment() == ALIGN::allied_alignment) return !any_allied_units_within_range_of_position(1, p, k, r);
    return e.alignment() == ALIGN::neutral_alignment;
  }
  return false;
}

// Fails unless some element is met, so an empty list fails.
bool AI_PLANNING_CALCULATIONS::activate_positions_fail(
    const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& conditions) {
  for (const ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>& element : must(conditions))
    if (position_condition_met(must(element))) return false;
  return true;
}

bool AI_PLANNING_CALCULATIONS::cancel_positions_met(
    const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& conditions) {
  for (const ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>& element : must(conditions))
    if (position_condition_met(must(element))) return true;
  return false;
}

bool AI_PLANNING_CALCULATIONS::plan_variable_condition_failure(const ref<PLAN_EVENT>& plan) try {
  return variable_conditions_fail(must(plan).list());
} catch (...) {
  rescue("plan_variable_condition_failure");
}

bool AI_PLANNING_CALCULATIONS::plan_tactical_condition_failure(const ref<PLAN_EVENT>& plan) try {
  return tactical_conditions_fail(must(plan).tactical_condition_list());
} catch (...) {
  rescue("plan_tactical_condition_failure");
}

bool AI_PLANNING_CALCULATIONS::plan_friendly_position_failure(const ref<PLAN_EVENT>& plan) try {
  return friendly_positions_fail(must(plan).friendly_position_list());
} catch (...) {
  rescue("plan_friendly_position_failure");
}

bool AI_PLANNING_CALCULATIONS::plan_position_activate_failure(const ref<PLAN_EVENT>& plan) try {
  return activate_positions_fail(must(plan).activate_list());
} catch (...) {
  rescue("plan_position_activate_failure");
}

bool AI_PLANNING_CALCULATIONS::plan_position_cancel_failure(const ref<PLAN_EVENT>& plan) try {
  return cancel_positions_met(must(plan).cancel_list());
} catch (...) {
  rescue("plan_position_cancel_failure");
}

}  // namespace qv7
