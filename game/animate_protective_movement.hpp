#pragma once
// One phase of the computer opponent's turn on the screen: protective movement.

#include "game/animation_engine.hpp"

namespace qv7::game {

class ANIMATE_PROTECTIVE_MOVEMENT : public virtual ANIMATION_ENGINE {
 public:
  // Whether a friendly corps of the country could take over the garrison
  // position (operational moves included when allowed).
  bool bumpable_land_garrison_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                       bool allow_operational);
  // Whether another unit of the side could take the place of the special
  // unit on the position (with a wide search of the whole side).
  bool bumpable_special_unit_position(const ref<MAP_POSITION>& position, bool wide_search);
};

}  // namespace qv7::game
