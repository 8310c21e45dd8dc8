/*
 * Archives the ANY base and then the three totals, always in the order land, air, naval.
 */
#include "common/model/offensive_defensive_power_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void OFFENSIVE_DEFENSIVE_POWER_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), land_, air_, naval_);
}
QV7_STORABLE(OFFENSIVE_DEFENSIVE_POWER_STRUCT)

}  // namespace qv7
