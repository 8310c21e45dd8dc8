/*
 * Saves and loads a graph edge as its two end positions followed by the weight.
 */
#include "common/model/map_edge.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void MAP_EDGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), node1_, node2_, weight_);
}
QV7_STORABLE(MAP_EDGE)

}  // namespace qv7
