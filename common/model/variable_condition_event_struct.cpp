/*
 * Fills a country condition and moves it through the archive, with no range checks in either step.
 */
#include "common/model/variable_condition_event_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

void VARIABLE_CONDITION_EVENT_STRUCT::make(std::int32_t country_id, std::int32_t alignment, std::int32_t activation,
                                           bool flag) {
  country_id_ = country_id;
  alignment_ = alignment;
  activation_ = activation;
  flag_ = flag;
}

template <class Archive>
void VARIABLE_CONDITION_EVENT_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // flag_ comes first here although make takes it last; this order is the stored layout.
  archive(cereal::base_class<ANY>(this), flag_, country_id_, alignment_, activation_);
}

}  // namespace qv7

QV7_STORABLE(qv7::VARIABLE_CONDITION_EVENT_STRUCT)
