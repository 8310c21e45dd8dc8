// The helpers of the opponent's transport phase that other phases ask.
#include "common/core/failure.hpp"
#include "game/animate_transport.hpp"

namespace qv7::game {

bool ANIMATE_TRANSPORT::plan_list_has_plan(const ref<PLAN_EVENT>&) {
  throw FAILURE("not built: ANIMATE_TRANSPORT.plan_list_has_plan");
}

std::int32_t ANIMATE_TRANSPORT::plan_list_index(const ref<PLAN_EVENT>&) {
  throw FAILURE("not built: ANIMATE_TRANSPORT.plan_list_index");
}

}  // namespace qv7::game
