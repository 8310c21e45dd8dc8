/*
 * Fills the bounds and the side of an activation change and archives them after the ANY base, in
 * the order of their declaration.
 */
#include "common/model/activation_event_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void ACTIVATION_EVENT_STRUCT::make(std::int32_t min, std::int32_t max, std::int32_t alignment) {
  min_ = min;
  max_ = max;
  alignment_ = alignment;
}

template <class Archive>
void ACTIVATION_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), min_, max_, alignment_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ACTIVATION_EVENT_STRUCT)
