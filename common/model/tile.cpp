/*
 * Saves and loads a tile as its map object part, owner, controller and edge bits.
 */
#include "common/model/tile.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void TILE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<MAP_OBJECT>(this), country_id_, control_id_, edge_id_);
}
QV7_STORABLE(TILE)

}  // namespace qv7
