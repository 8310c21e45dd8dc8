#include "common/model/engineers.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void ENGINEERS::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<LAND_UNIT>(this), fortification_start_date_, fortification_edge_id_);
}
QV7_STORABLE(ENGINEERS)

}  // namespace qv7
