/*
 * Archives the land-unit part of an air unit first, then its air mode.
 */
#include "common/model/air_fleet.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void AIR_FLEET::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LAND_UNIT>(this), mode_);
}
QV7_STORABLE(AIR_FLEET)

}  // namespace qv7
