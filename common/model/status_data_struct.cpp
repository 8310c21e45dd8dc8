/*
 * Defines the stored layout of a country's status record.
 */
#include "common/model/status_data_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void STATUS_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // The order differs from that of the declarations: the flags come first and the activation last,
  // still encoded.
  archive(cereal::base_class<ANY>(this), surrendered_, surrendered_once_, prepared_for_war_, annexed_, cooperative_,
          occupier_id_, activation_e_);
}
QV7_STORABLE(STATUS_DATA_STRUCT)

}  // namespace qv7
