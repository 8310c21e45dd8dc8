/*
 * A call to handle_country_join ignores both arguments and ends in a thrown FAILURE.
 */
#include "game/animation_engine.hpp"

#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"

namespace qv7::game {

void ANIMATION_ENGINE::handle_country_join(std::int32_t, std::int32_t) {
  throw FAILURE("not built: handle_country_join");
}

}  // namespace qv7::game
