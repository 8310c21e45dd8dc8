/*
 * Saves and loads a land unit, the UNIT part first and then the fields it adds.
 */
#include "common/model/land_unit.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void LAND_UNIT::serialize(Archive& archive, std::uint32_t) {
  // Entrenchment and rating pass through as the stored scrambled numbers, without decode_integer
  // or encode_integer.
  archive(cereal::base_class<UNIT>(this), hq_position_, unloaded_, entrenchment_e_, hq_rating_e_);
}
QV7_STORABLE(LAND_UNIT)

}  // namespace qv7
