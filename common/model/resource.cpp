/*
 * Archives strength and level in the encoded form they are held in, after the TERRAIN part.
 */
#include "common/model/resource.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void RESOURCE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<TERRAIN>(this), strength_e_, level_e_);
}
QV7_STORABLE(RESOURCE)

}  // namespace qv7
