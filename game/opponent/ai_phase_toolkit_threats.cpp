// The threat test and plan bookkeeping that the protective phases share.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

namespace {
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
}  // namespace

// Tells whether enemy land units can reach a position, and keeps a plan's size right when a unit
// leaves it. The reach test asks for one unit type at a time and stops at the first that can. The
// list helpers accept a null list and treat it as empty.
bool AI_PHASE_TOOLKIT::enemy_land_reach(const ref<MAP_POSITION>& position, bool one_more_step) {
  for (const std::int32_t type : {0, 1, 2, 3, 4, 6, 13})
    if (game_->enemy_units_within_range_of_position(1, position, type, 1.0f, true, one_more_step)) return true;
  return false;
}

void AI_PHASE_TOOLKIT::leave_plan_counting_down(const UNIT& unit, const ref<MAP_POSITION>& position) {
  // The entry is looked up by position, so call this while the plan is still recorded there.
  const ref<PLAN_EVENT> plan = phase_campaign().plan_map()->item_at(position->x(), position->y());
  if (!plan) return;
  const std::int32_t id = unit.id();
  // Headquarters, rockets, air fleets and bombers do not count towards the size, so their leaving
  // removes the entry but lowers nothing.
  const bool counted = id != U::hq_id && id != U::rockets_id && id != U::air_fleet_id && id != U::bombers_id;
  if (counted && (plan->id() == PLAN::offensive_plan || plan->id() == PLAN::defensive_plan))
    plan->set_initial_size(plan->initial_size() - 1);
  game_->remove_entry_from_plan(position);
}

bool AI_PHASE_TOOLKIT::list_holds_position(const ref<POSITION_LIST>& list, const MAP_POSITION& position) {
  if (!list) return false;
  // Compares coordinates, since equal positions may be separate objects.
  for (const ref<MAP_POSITION>& p : *list)
    if (p->x() == position.x() && p->y() == position.y()) return true;
  return false;
}

ref<POSITION_LIST> AI_PHASE_TOOLKIT::positions_in(const ref<POSITION_LIST>& list) {
  // An existing list is returned itself, not a copy, so changes to it reach the caller's list.
  return list ? list : std::make_shared<POSITION_LIST>();
}

}  // namespace qv7::game
