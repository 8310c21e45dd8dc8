/*
 * Saves and loads a path position as its coordinates and the distance accumulated so far.
 */
#include "common/model/map_path_position.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void MAP_PATH_POSITION::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), x_, y_, distance_);
}
QV7_STORABLE(MAP_PATH_POSITION)

}  // namespace qv7
