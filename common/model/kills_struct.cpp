/*
 * Saves and loads a unit's sixteen kill counts through a single member list.
 */
#include "common/model/kills_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void KILLS_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // All sixteen values have the same type, so two swapped names would still compile and put counts
  // under the wrong victim when older data is loaded.
  archive(cereal::base_class<ANY>(this), hq_kills_, corps_kills_, army_kills_, tank_kills_, engineers_kills_, paratroops_kills_, partisans_kills_, rocket_detachment_kills_, air_fleet_kills_, strategic_bombers_kills_, battleship_kills_, cruiser_kills_, carrier_kills_, sub_kills_, amphibious_transport_kills_, transport_kills_);
}
QV7_STORABLE(KILLS_STRUCT)

}  // namespace qv7
