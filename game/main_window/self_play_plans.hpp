#pragma once
// SELF_PLAY_PLANS: the computer opponent's plans belong to the side it
// plays; its turn judges, drops and reassigns every plan of the campaign's
// plan list and every cell of the plan map as that side's own. Playing both
// sides, self-play sets a side's plans and its units' plan cells aside when
// the other side's turn starts and puts them back when its own next turn
// starts, so the other side's turn neither drops them nor reassigns their
// units.

#include <cstdint>
#include <map>
#include <vector>

#include "common/core/any.hpp"

namespace qv7 {

class CAMPAIGN;
class PLAN_EVENT;
class UNIT;

namespace game {

class SELF_PLAY_PLANS {
 public:
  // Takes the plans of the side's countries out of the plan list, and the
  // plan map's cells that hold them.
  void set_aside(CAMPAIGN& campaign, std::int32_t side);
  // Puts the side's plans back at the end of the plan list, and each cell
  // whose unit still stands on it.
  void put_back(CAMPAIGN& campaign, std::int32_t side);

 private:
  struct CELL {
    std::int32_t x = 0;
    std::int32_t y = 0;
    ref<UNIT> unit;
    ref<PLAN_EVENT> plan;
  };
  struct SIDE {
    std::vector<ref<PLAN_EVENT>> plans;
    std::vector<CELL> cells;
  };
  std::map<std::int32_t, SIDE> sides_;
};

}  // namespace game
}  // namespace qv7
