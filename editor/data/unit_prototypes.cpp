#include "editor/data/unit_prototypes.hpp"

#include "common/model/game_object.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"

namespace qv7::editor {

std::int32_t UNIT_PROTOTYPES::item(std::int32_t block, std::int32_t unit_type) {
  std::int32_t position = 0;
  if (unit_type >= 0 && unit_type <= 5) {
    position = 1 + unit_type;
  } else if (unit_type == 6) {
    position = 7;
  } else if (unit_type == 7) {
    position = 13;
  } else if (unit_type == 8) {
    position = 19;
  } else if (unit_type >= 9 && unit_type <= 12) {
    position = 16 + unit_type;
  }
  return position == 0 ? 0 : 34 * (block - 1) + position;
}

ref<UNIT> UNIT_PROTOTYPES::copy(const GAME_LIST<ref<GAME_OBJECT>>& prototypes, std::int32_t block,
                                std::int32_t unit_type) {
  const std::int32_t i = item(block, unit_type);
  if (i < 1 || i > prototypes.count()) return nullptr;
  auto prototype = std::dynamic_pointer_cast<UNIT>(prototypes.i_th(i));
  if (!prototype) return nullptr;
  return deep_twin(prototype);
}

}  // namespace qv7::editor
