#pragma once
// One phase of the computer opponent's turn on the screen: transport.

#include "game/animation_engine.hpp"

namespace qv7::game {

class ANIMATE_TRANSPORT : public virtual ANIMATION_ENGINE {
 public:
  // Whether the plan list holds a plan of the same country and id with an
  // equal first goal, and the index (from 1) of the first such entry.
  bool plan_list_has_plan(const ref<PLAN_EVENT>& plan);
  std::int32_t plan_list_index(const ref<PLAN_EVENT>& plan);
};

}  // namespace qv7::game
