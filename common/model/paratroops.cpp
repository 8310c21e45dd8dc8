/*
 * Archives everything a LAND_UNIT stores first, then the prepared flag.
 */
#include "common/model/paratroops.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void PARATROOPS::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LAND_UNIT>(this), prepared_);
}
QV7_STORABLE(PARATROOPS)

}  // namespace qv7
