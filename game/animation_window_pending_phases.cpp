// The phases of the computer opponent's turn that are not built yet: the
// turn driver calls them, and each fails until its body is written.
#include "common/core/failure.hpp"
#include "game/animation_window.hpp"

namespace qv7::game {

// The text carries the method's own name, so a caught FAILURE tells which kind of unit was being
// handled. Nothing is changed before the throw.
void ANIMATE_REORGANIZATION::handle_land_unit_reorganization() {
  throw FAILURE("not built: handle_land_unit_reorganization");
}
void ANIMATE_REORGANIZATION::handle_air_unit_reorganization() {
  throw FAILURE("not built: handle_air_unit_reorganization");
}
void ANIMATE_REORGANIZATION::handle_naval_unit_reorganization() {
  throw FAILURE("not built: handle_naval_unit_reorganization");
}

// Neither fleet method returns normally, so whatever follows its call in the same block is
// skipped.
void ANIMATE_FLEET::animate_fleet_staging() { throw FAILURE("not built: animate_fleet_staging"); }
void ANIMATE_FLEET::animate_fleet_movement() { throw FAILURE("not built: animate_fleet_movement"); }

// Each transport method fails under its own name. The name is a plain string that the compiler
// does not check, so renaming a method means changing its text as well.
void ANIMATE_TRANSPORT::animate_amphibious_transport() { throw FAILURE("not built: animate_amphibious_transport"); }
void ANIMATE_TRANSPORT::animate_sea_transport() { throw FAILURE("not built: animate_sea_transport"); }
void ANIMATE_TRANSPORT::animate_amphibious_transport_move_and_unload() {
  throw FAILURE("not built: animate_amphibious_transport_move_and_unload");
}
void ANIMATE_TRANSPORT::animate_sea_transport_move_and_unload() {
  throw FAILURE("not built: animate_sea_transport_move_and_unload");
}
void ANIMATE_TRANSPORT::animate_amphibious_transport_move() {
  throw FAILURE("not built: animate_amphibious_transport_move");
}
void ANIMATE_TRANSPORT::animate_sea_transport_move() { throw FAILURE("not built: animate_sea_transport_move"); }


}  // namespace qv7::game
