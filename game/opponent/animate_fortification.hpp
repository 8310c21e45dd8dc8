#pragma once
// One phase of the computer opponent's turn on the screen: fortification.

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class ENGINEERS;
class PLAN_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_FORTIFICATION : public virtual AI_PHASE_TOOLKIT {
 public:
  // Engineers start fortifications on their plans' goals, or move there.
  void animate_fortification();

 private:
  // Pass 1: an engineer on its goal starts building.
  void fortify_at_goal(const ref<MAP_POSITION>& position);
  // Pass 2: an engineer on its way moves toward its goal.
  void fortify_on_the_way(const ref<MAP_POSITION>& position);
  bool may_start_fortification(const ENGINEERS& engineers, const ref<MAP_POSITION>& position);
  void start_fortification(ENGINEERS& engineers, const PLAN_EVENT& plan);
};

}  // namespace qv7::game
