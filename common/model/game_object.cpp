#include "common/model/game_object.hpp"

#include "common/serial/archive.hpp"

namespace qv7 {

template <class Archive>
void GAME_OBJECT::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), type_id_, index_);
}
QV7_STORABLE(GAME_OBJECT)

}  // namespace qv7
