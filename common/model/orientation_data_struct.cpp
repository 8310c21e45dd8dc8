/*
 * Archives the ANY base followed by the single mirrored flag, which is the whole record.
 */
#include "common/model/orientation_data_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void ORIENTATION_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), mirrored_units_);
}
QV7_STORABLE(ORIENTATION_DATA_STRUCT)

}  // namespace qv7
