// The helpers of the opponent's upgrades phase that other phases ask.
#include "common/core/failure.hpp"
#include "game/animate_upgrades.hpp"

namespace qv7::game {

ref<ARRAY<std::int32_t>> ANIMATE_UPGRADES::upgrade_helper(const ref<UNIT>&) {
  throw FAILURE("not built: ANIMATE_UPGRADES.upgrade_helper");
}

}  // namespace qv7::game
