#include "common/model/fortification.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void FORTIFICATION::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<RESOURCE>(this), destroy_on_overrun_);
}
QV7_STORABLE(FORTIFICATION)

}  // namespace qv7
