// The helpers of the opponent's protective movement phase that other phases ask.
#include "common/core/failure.hpp"
#include "game/animate_protective_movement.hpp"

namespace qv7::game {

bool ANIMATE_PROTECTIVE_MOVEMENT::bumpable_land_garrison_position(const ref<MAP_POSITION>&, std::int32_t, bool) {
  throw FAILURE("not built: ANIMATE_PROTECTIVE_MOVEMENT.bumpable_land_garrison_position");
}

bool ANIMATE_PROTECTIVE_MOVEMENT::bumpable_special_unit_position(const ref<MAP_POSITION>&, bool) {
  throw FAILURE("not built: ANIMATE_PROTECTIVE_MOVEMENT.bumpable_special_unit_position");
}

}  // namespace qv7::game
