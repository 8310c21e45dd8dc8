#pragma once
// The game's properties dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

class PROPERTIES_DIALOG : public GAME_DIALOG {
 public:
  // The properties of the unit, resource, terrain or river; returns when closed.
  void activate_dialog(const ref<ANY>& item);

  // --- what the honours dialog reads ---
  // The unit shown; Void while the dialog shows no unit.
  const ref<UNIT>& unit() const { return unit_; }

 protected:
  ref<UNIT> unit_;
};

}  // namespace qv7::game
