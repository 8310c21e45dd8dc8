#pragma once
// One phase of the computer opponent's turn on the screen: restrengthening.

#include <string>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_RESTRENGTHENING : public virtual AI_PHASE_TOOLKIT {
 public:
  // Reinforcements bought for the side's units: in capitals, in cities and
  // fortifications, in the field (ordinary and special units) and in ports.
  // Not virtual: the upgrade phase has a routine named as the land one.
  void animate_restrengthening_of_units_in_capitals();
  void animate_restrengthening_of_units_in_cities_and_fortifications();
  void animate_restrengthening_of_land_units();
  void animate_restrengthening_of_land_units_special();
  void animate_restrengthening_of_naval_units();

 private:
  // The five routines, numbered as their progress tags.
  enum class RESTRENGTHENING_ROUTINE {
    capitals = 1,
    cities_and_fortifications = 2,
    land_units = 3,
    land_units_special = 4,
    naval_units = 5
  };
  void restrengthen_everywhere(RESTRENGTHENING_ROUTINE routine);
  void restrengthen_listed(RESTRENGTHENING_ROUTINE routine);
  // Buys at most one reinforcement, ordinary or else elite, for the unit at
  // the position; records, plays and pays it.
  void restrengthen_at(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position);
  bool ordinary_test(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position, const ref<UNIT>& unit,
                     bool place);
  bool elite_test(RESTRENGTHENING_ROUTINE routine, const ref<MAP_POSITION>& position, const ref<UNIT>& unit,
                  bool place);
  bool unit_may_restrengthen(RESTRENGTHENING_ROUTINE routine, const UNIT& unit);
  // Units of 5 or less always; stronger ones by chance.
  bool strength_wants_reinforcement(const UNIT& unit);
  // Listed as threatened, or an enemy land or naval unit at war next to it.
  bool city_threatened(const ref<MAP_POSITION>& position);
  // The first capital of the unit's controller is not threatened by land or
  // by air.
  bool capital_safe(const UNIT& unit);
};

}  // namespace qv7::game
