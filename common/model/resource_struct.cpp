/*
 * Stores and retrieves the seven resource counts through one shared field list.
 */
#include "common/model/resource_struct.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void RESOURCE_STRUCT::serialize(Archive& archive, std::uint32_t) {
  // The order of this list is the stored order, so moving an entry changes the layout of existing
  // data.
  archive(cereal::base_class<ANY>(this), num_port_, num_oil_, num_mine_, num_city_, num_capital_, num_fortification_, num_fortress_);
}
QV7_STORABLE(RESOURCE_STRUCT)

}  // namespace qv7
