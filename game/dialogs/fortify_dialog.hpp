#pragma once
// The game's fortify dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class FORTIFY_DIALOG : public GAME_DIALOG {
 public:
  // The side chosen for the fortification (result_id 1).
  std::int32_t fortification_edge_id() const { return fortification_edge_id_; }

 private:
  std::int32_t fortification_edge_id_ = 0;
};

}  // namespace qv7::game
