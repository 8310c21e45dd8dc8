#pragma once
// One phase of the computer opponent's turn on the screen: reorganization.

#include <string>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7 {
class UNIT;
class PLAN_EVENT;
}  // namespace qv7

namespace qv7::game {

class ANIMATE_REORGANIZATION : public virtual AI_PHASE_TOOLKIT {
 public:
  // --- reorganization: land, air and naval units toward their plans ---
  // Land units head for their plans' goals, the nearest enemy or a city;
  // paratroops out of reach of a goal get ready to drop on it.
  void handle_land_unit_reorganization();
  // Air fleets and bombers rebase toward their plans or the enemy.
  void handle_air_unit_reorganization();
  // Warships head for their plans, convoy paths, raiding positions or ports.
  void handle_naval_unit_reorganization();

 protected:
  enum class REORGANIZATION_KIND { land, air, naval };
  // Where a unit heads, and whether only positions out of enemy reach count.
  struct REORGANIZATION_TARGET {
    ref<MAP_POSITION> destination;
    bool safe = false;
  };
  // The three forms of the test whether the unit may leave its position.
  enum class LEAVING_FORM { full, open, paratroop };
  bool may_leave_position(const ref<MAP_POSITION>& position, LEAVING_FORM form);

  REORGANIZATION_TARGET land_reorganization_target(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                   const ref<PLAN_EVENT>& plan);
  ref<MAP_POSITION> air_reorganization_target(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                              const ref<PLAN_EVENT>& plan);
  REORGANIZATION_TARGET naval_reorganization_target(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                    const ref<PLAN_EVENT>& plan);
  // Paratroops ready a drop on the first goal in reach of the plans of their
  // country; whether they were prepared.
  bool prepare_paratroops(const ref<UNIT>& unit, const ref<MAP_POSITION>& position);
  // The move shared by the three phases: the reachable position nearest to
  // the destination, by ordinary or operational movement.
  void reorganization_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                           const ref<MAP_POSITION>& destination, bool safe, REORGANIZATION_KIND kind,
                           const std::string& tag, const ref<PLAN_EVENT>& plan);
};

}  // namespace qv7::game
