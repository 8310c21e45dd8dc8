/*
 * Saves and loads a map object, the GAME_OBJECT part before the movement cost.
 */
#include "common/model/map_object.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void MAP_OBJECT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<GAME_OBJECT>(this), movement_cost_);
}
QV7_STORABLE(MAP_OBJECT)

}  // namespace qv7
