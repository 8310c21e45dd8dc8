/*
 * Saves and loads a campaign's exported data through one cereal member list, whose order fixes the
 * layout for both directions.
 */
#include "common/model/campaign_data_struct.hpp"

#include "common/model/map_position.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void CAMPAIGN_DATA_STRUCT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), date_, end_date_, description_, center_position_, axis_turn_, scenario_);
}
QV7_STORABLE(CAMPAIGN_DATA_STRUCT)

}  // namespace qv7
