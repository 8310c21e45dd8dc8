/*
 * Moves the caret of an edit control back behind its last character.
 */
#include "game/dialogs/base/keep_edit_caret_at_end.hpp"

#include <cstdint>

#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

void keep_edit_caret_at_end(plat::Edit& edit) {
  const auto length = static_cast<std::int32_t>(edit.text().size());
  // The high bit is set while the key is down.
  if ((plat::get_key_state(plat::VK_LEFT) & 0x8000) != 0 && edit.selection_end() != length) {
    edit.set_sel(length, length);
  }
}

}  // namespace qv7::game
