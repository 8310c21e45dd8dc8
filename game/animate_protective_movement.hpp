#pragma once
// One phase of the computer opponent's turn on the screen: protective movement.

#include <functional>
#include <string>
#include <vector>

#include "game/animation_engine.hpp"

namespace qv7 {
class UNIT;
class TILE;
class PLAN_EVENT;
}

namespace qv7::game {

class ANIMATE_PROTECTIVE_MOVEMENT : public virtual ANIMATION_ENGINE {
 public:
  // Whether a friendly corps of the country could take over the garrison
  // position this turn (operational moves included when allowed).
  bool bumpable_land_garrison_position(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                       bool operational);
  // Whether a corps, army, engineers or paratroop unit of the side could take
  // the place of the special unit on the position this turn.
  bool bumpable_special_unit_position(const ref<MAP_POSITION>& position, bool operational);

 private:
  // The search both ask: the occupant is off the unit map while it runs;
  // candidates of the types 1 to last_type that pass own_test.
  bool bumpable_position(const ref<MAP_POSITION>& position, bool operational, std::int32_t last_type,
                         const std::function<bool(const UNIT&)>& own_test);
  // A unit on the position is not taken from a plan that needs it, nor from
  // a place that an enemy land unit could reach.
  bool free_of_plan(const MAP_POSITION& position);
  bool free_to_leave_resource(const ref<MAP_POSITION>& position);
  bool railhead_at(const ref<MAP_POSITION>& position);
};

}  // namespace qv7::game
