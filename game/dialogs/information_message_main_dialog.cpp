/*
 * Showing the message throws a FAILURE naming the method before its parent, colour or text is
 * used, so no window opens.
 */
#include "game/dialogs/information_message_main_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void INFORMATION_MESSAGE_MAIN_DIALOG::activate_dialog(plat::Window*, plat::Color, const std::string&,
                                                      const std::string&, const std::string&, const std::string&) {
  throw FAILURE("not built: INFORMATION_MESSAGE_MAIN_DIALOG.activate_dialog");
}

}  // namespace qv7::game
