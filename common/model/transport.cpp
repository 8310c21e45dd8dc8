/*
 * Saves and loads a transport as its unit part, its cargo and the moved flag.
 */
#include "common/model/transport.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void TRANSPORT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<UNIT>(this), unit_, moved_);
}
QV7_STORABLE(TRANSPORT)

}  // namespace qv7
