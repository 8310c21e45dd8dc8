#pragma once
// One phase of the computer opponent's turn on the screen: fleet.

#include <string>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_FLEET : public virtual AI_PHASE_TOOLKIT {
 public:
  // --- fleets: warships of fleet plans along their routes ---
  // Warships of building fleets sail to their next waypoints.
  void animate_fleet_staging();
  // Warships of fleets sail along their routes, then toward the goal.
  void animate_fleet_movement();

 protected:
  // The twins' differences.
  struct FLEET_KIND {
    bool staging;
    std::int32_t plan_id;
    std::string tag;
  };
  void move_fleets(const FLEET_KIND& kind);
};

}  // namespace qv7::game
