/*
 * Saves and loads a strength record: three branch totals, then sixteen counts by unit type.
 */
#include "common/model/military_strength_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void MILITARY_STRENGTH_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // The totals are stored, not recomputed from the counts, so a record comes back with the same
  // figures even if the two disagree.
  archive(cereal::base_class<ANY>(this), num_land_, num_air_, num_naval_, num_hq_, num_corps_, num_army_, num_tank_group_, num_engineers_, num_paratroops_, num_rockets_, num_air_fleet_, num_bombers_, num_battleship_, num_cruiser_, num_carrier_, num_sub_, num_partisans_, num_amphibious_transport_, num_transport_);
}
QV7_STORABLE(MILITARY_STRENGTH_STRUCT)

}  // namespace qv7
