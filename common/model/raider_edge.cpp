/*
 * Stores and restores the three positions in the order node1, node2, node3.
 */
#include "common/model/raider_edge.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void RAIDER_EDGE::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), node1_, node2_, node3_);
}
QV7_STORABLE(RAIDER_EDGE)

}  // namespace qv7
