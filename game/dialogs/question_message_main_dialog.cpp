/*
 * Asking the question throws a FAILURE naming the method, so no answer is returned and code after
 * the call that depends on it does not run.
 */
#include "game/dialogs/question_message_main_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

std::int32_t QUESTION_MESSAGE_MAIN_DIALOG::activate_dialog(plat::Window*, plat::Color, const std::string&,
                                                            const std::string&, const std::string&,
                                                            const std::string&) {
  throw FAILURE("not built: QUESTION_MESSAGE_MAIN_DIALOG.activate_dialog");
}

}  // namespace qv7::game
