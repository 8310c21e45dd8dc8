/*
 * Places an object at a column and row, and saves and loads the three together.
 */
#include "common/model/data_map_entry.hpp"

#include "common/model/game_object.hpp"
#include "common/serial/archive.hpp"

namespace qv7 {

void DATA_MAP_ENTRY::make(const ref<GAME_OBJECT>& new_object, std::int32_t new_x, std::int32_t new_y) {
  // Keeps the reference it is given; the coordinates are stored unchecked.
  object_ = new_object;
  x_ = new_x;
  y_ = new_y;
}

template <class Archive>
void DATA_MAP_ENTRY::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), object_, x_, y_);
}
QV7_STORABLE(DATA_MAP_ENTRY)

}  // namespace qv7
