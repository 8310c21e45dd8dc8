// The helpers of the opponent's transport phase that other phases ask.
#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "game/opponent/animate_transport.hpp"

namespace qv7::game {

namespace {

// Plans match by value: country, first goal, then plan type.
bool same_plan(const PLAN_EVENT& listed, const PLAN_EVENT& plan) {
  if (listed.country_id() != plan.country_id()) return false;
  const ref<MAP_POSITION>& a = must(listed.goal_position_list()).first();
  const ref<MAP_POSITION>& b = must(plan.goal_position_list()).first();
  // Either both plans have a first goal or neither has; two plans without one can still match on
  // country and type. Past this line a set a also means a set b, which the next test relies on.
  if (static_cast<bool>(a) != static_cast<bool>(b)) return false;
  if (a && (a->x() != b->x() || a->y() != b->y())) return false;
  return listed.id() == plan.id();
}

}  // namespace

bool ANIMATE_TRANSPORT::plan_list_has_plan(const ref<PLAN_EVENT>& plan) {
  try {
    const PLAN_EVENT& wanted = must(plan);
    for (const ref<PLAN_EVENT>& listed : must(plan_list).items())
      if (same_plan(must(listed), wanted)) return true;
    return false;
  } catch (...) {
    rescue("plan_list_has_plan");
  }
}

// Gives the position of the first match counted from 1, as i_th expects. Without a match it gives
// the length of the list: among three plans, a match in third place and no match both give 3. The
// caller therefore makes sure that the plan is listed first.
std::int32_t ANIMATE_TRANSPORT::plan_list_index(const ref<PLAN_EVENT>& plan) {
  try {
    const PLAN_EVENT& wanted = must(plan);
    std::int32_t examined = 0;
    for (const ref<PLAN_EVENT>& listed : must(plan_list).items()) {
      ++examined;
      if (same_plan(must(listed), wanted)) break;
    }
    return examined;
  } catch (...) {
    rescue("plan_list_index");
  }
}

}  // namespace qv7::game
