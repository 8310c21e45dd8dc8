/*
 * Saves and loads a country's seven modifiers in their scrambled form.
 */
#include "common/model/modifiers_data_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void MODIFIERS_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // The fields bypass the setters, so the limit of highest_mpp is not applied to a loaded value.
  archive(cereal::base_class<ANY>(this), mpp_e_, industrial_modifier_e_, max_occupational_efficiency_e_,
          build_penalty_e_, fortification_delay_e_, max_hq_attachments_e_, max_hq_attachment_range_e_);
}
QV7_STORABLE(MODIFIERS_DATA_STRUCT)

}  // namespace qv7
