#include "common/model/flags_data_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void FLAGS_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), alignment_, parent_id_, allied_parent_id_, axis_parent_id_, build_flag_,
          scorched_earth_flag_);
}
QV7_STORABLE(FLAGS_DATA_STRUCT)

}  // namespace qv7
