#pragma once
// One phase of the computer opponent's turn on the screen: upgrades.

#include <array>
#include <string>

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_UPGRADES : public virtual AI_PHASE_TOOLKIT {
 public:
  // The unit's costs after each of its three possible rises (0 where a rise
  // is closed or too dear), indexed 1 to 3; the unit is not changed.
  ref<ARRAY<std::int32_t>> upgrade_helper(const ref<UNIT>& unit);
  // What the country pays for an upgrade from the present cost to the new
  // one: the difference, never below 0 (a production discount larger than
  // the step's price is no refund).
  static std::int32_t upgrade_charge(std::int32_t new_cost, std::int32_t present_cost);

  // --- the upgrade phases ---
  // Land units upgraded when mud or a seasonal draw allows (1).
  void animate_upgrades_of_land_units();
  // The turn driver's name for the land units' upgrades; the feature of the
  // same name of the restrengthening phase is another routine.
  void animate_restrengthening_of_land_units();
  // Land units upgraded from a large surplus of their controlling power (2).
  void animate_upgrades_of_land_units_special();
  // Naval units in port upgraded by chance (3), or from a large surplus of
  // their controlling power (4).
  void animate_upgrades_of_naval_units();
  void animate_upgrades_of_naval_units_special();

 private:
  // The major powers' rounded incomes, indexed by their ids 1 to 6.
  using PRODUCTION_TABLE = std::array<std::int32_t, 7>;
  PRODUCTION_TABLE production_table();
  bool surplus_allows(const UNIT& unit, const PRODUCTION_TABLE& table);
  bool land_upgrade_chance(const MAP_POSITION& position);
  bool capital_threatened(std::int32_t country_id);
  bool land_upgrade_candidate(const ref<MAP_POSITION>& at, bool by_chance, const PRODUCTION_TABLE* table);
  bool naval_upgrade_candidate(const ref<MAP_POSITION>& at, bool by_chance, const PRODUCTION_TABLE* table);
  void upgrade_unit_at(const ref<MAP_POSITION>& at, const std::string& tag, bool land);
  void upgrade_land_units(const std::string& tag, bool special);
  void upgrade_naval_units(const std::string& tag, bool special);
};

}  // namespace qv7::game
