/*
 * Saves and loads the unit part first, then the mode, in one function.
 */
#include "common/model/carrier.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void CARRIER::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<UNIT>(this), mode_);
}
QV7_STORABLE(CARRIER)

}  // namespace qv7
