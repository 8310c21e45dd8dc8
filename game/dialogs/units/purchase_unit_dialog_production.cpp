// The purchase unit dialog's production queue dialog.
#include "common/core/once.hpp"
#include "game/dialogs/strategy/production_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/initialization/made_dialog.hpp"

namespace qv7::game {

ref<PRODUCTION_DIALOG> PURCHASE_UNIT_DIALOG::production_dialog() {
  static ONCE<ref<PRODUCTION_DIALOG>> once;
  return once.get([&] { return made_dialog<PRODUCTION_DIALOG>(this); });
}

}  // namespace qv7::game
