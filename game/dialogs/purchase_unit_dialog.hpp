#pragma once
// The game's purchase unit dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class PRODUCTION_DIALOG;

class PURCHASE_UNIT_DIALOG : public GAME_DIALOG {
 public:
  // The production queue shown over this dialog; made on first use and kept.
  ref<PRODUCTION_DIALOG> production_dialog();
  // The major power selected in the dialog.
  std::int32_t last_major_selected() const { return last_major_selected_; }

 protected:
  std::int32_t last_major_selected_ = 0;
};

}  // namespace qv7::game
