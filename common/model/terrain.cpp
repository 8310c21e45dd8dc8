/*
 * Archives a terrain feature as its MAP_OBJECT part, then name, kind and edge set.
 */
#include "common/model/terrain.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void TERRAIN::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MAP_OBJECT>(this), name_, id_, edge_id_);
}
QV7_STORABLE(TERRAIN)

}  // namespace qv7
