#include "common/model/hq.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void HQ::make(std::int32_t new_type_id, std::int32_t new_id, std::int32_t new_country_id,
              std::int32_t new_control_id, std::int32_t new_edge_id, std::int32_t new_index) {
  UNIT::make(new_type_id, new_id, new_country_id, new_control_id, new_edge_id, new_index);
  attached_unit_list_ = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  attached_unit_list_->compare_objects();
  attachment_range_list_ = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
  attachment_range_list_->compare_objects();
}

template <class Archive>
void HQ::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LAND_UNIT>(this), attached_unit_list_, attachment_range_list_, mode_);
  if constexpr (Archive::is_loading::value) {
    if (!attached_unit_list_ || !attachment_range_list_) throw FAILURE("Stored headquarters lacks its lists");
  }
}
QV7_STORABLE(HQ)

}  // namespace qv7
