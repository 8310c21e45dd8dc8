/*
 * Archives a submarine as its UNIT part followed by its mode.
 */
#include "common/model/sub.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void SUB::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<UNIT>(this), mode_);
}
QV7_STORABLE(SUB)

}  // namespace qv7
