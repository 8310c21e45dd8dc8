// The computer opponent's protection, purchase and upgrade phases that are
// not built yet.
#include "common/core/failure.hpp"
#include "game/animate_protective_movement.hpp"
#include "game/animate_purchases.hpp"
#include "game/animate_upgrades.hpp"

namespace qv7::game {

// Each phase here throws FAILURE before it reads or changes any game state, and the message
// carries the name of the phase. A turn driver that calls one gets the exception instead of a
// finished phase.
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_cities_and_fortifications() {
  throw FAILURE("not built: animate_protection_of_cities_and_fortifications");
}
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_land_garrison_positions() {
  throw FAILURE("not built: animate_protection_of_land_garrison_positions");
}
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_capitals() {
  throw FAILURE("not built: animate_protection_of_capitals");
}
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_weak_fronts() {
  throw FAILURE("not built: animate_protection_of_weak_fronts");
}
void ANIMATE_PURCHASES::animate_purchases() { throw FAILURE("not built: animate_purchases"); }
void ANIMATE_UPGRADES::animate_upgrades_of_land_units() { throw FAILURE("not built: animate_upgrades_of_land_units"); }
// Restrengthening has no body of its own and runs the land upgrade phase. Its failure therefore
// carries the name animate_upgrades_of_land_units, which matters when tracing a message back to
// the call that caused it.
void ANIMATE_UPGRADES::animate_restrengthening_of_land_units() { animate_upgrades_of_land_units(); }
void ANIMATE_UPGRADES::animate_upgrades_of_land_units_special() {
  throw FAILURE("not built: animate_upgrades_of_land_units_special");
}
void ANIMATE_UPGRADES::animate_upgrades_of_naval_units() {
  throw FAILURE("not built: animate_upgrades_of_naval_units");
}
void ANIMATE_UPGRADES::animate_upgrades_of_naval_units_special() {
  throw FAILURE("not built: animate_upgrades_of_naval_units_special");
}

}  // namespace qv7::game
