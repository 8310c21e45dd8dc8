#pragma once
// The game's new units dialog.

#include <cstdint>
#include <string>

#include "common/core/linked_list.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class NEW_UNITS_DIALOG : public GAME_DIALOG {
 public:
  // The units waiting to be placed and the one chosen (from 1).
  const ref<LINKED_LIST<ref<UNIT>>>& production_list() const;
  std::int32_t last_item_selected() const;
  // Takes the placed unit out of the waiting units.
  void remove_placed_unit_from_production_list();
};

}  // namespace qv7::game
