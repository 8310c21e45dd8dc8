/*
 * Creates map positions through the pool allocator and saves and loads their coordinates.
 */
#include "common/model/map_position.hpp"

#include "common/core/pool_allocator.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

ref<MAP_POSITION> new_map_position(std::int32_t x, std::int32_t y) {
  // A default position is (0, 0), so make() must set the coordinates before it is handed out.
  auto position = make_pooled<MAP_POSITION>();
  position->make(x, y);
  return position;
}

template <class Archive>
void MAP_POSITION::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), x_, y_);
}
QV7_STORABLE(MAP_POSITION)

}  // namespace qv7
