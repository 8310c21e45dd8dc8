/*
 * Fills the three integers of a political condition and archives them after the ANY base, in one
 * order for saving and loading.
 */
#include "common/model/activation_1_condition_event_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

// All three values are replaced together and kept as given.
void ACTIVATION_1_CONDITION_EVENT_STRUCT::make(std::int32_t country_id, std::int32_t political_event,
                                               std::int32_t alignment) {
  country_id_ = country_id;
  political_event_ = political_event;
  alignment_ = alignment;
}

template <class Archive>
void ACTIVATION_1_CONDITION_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), country_id_, political_event_, alignment_);
}

}  // namespace qv7

QV7_STORABLE(qv7::ACTIVATION_1_CONDITION_EVENT_STRUCT)
