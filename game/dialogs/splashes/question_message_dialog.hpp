#pragma once
// A yes-or-no question over the game dialog that owns it.

#include <cstdint>
#include <string>

#include "game/dialogs/splashes/game_message_dialog.hpp"

namespace qv7::game {

class QUESTION_MESSAGE_DIALOG : public GAME_MESSAGE_DIALOG {
 public:
  // The result_id of a yes.
  static constexpr std::int32_t answer_yes = 6;

  QUESTION_MESSAGE_DIALOG() : GAME_MESSAGE_DIALOG(KIND::yes_no, false) {}

  // Shows the title and lines in the text colour (lines not used are
  // empty); returns when the dialog has ended,
  // with result_id 6 for yes or Enter, 7 for no and 2 for the close command or Escape.
  void activate_dialog(plat::Window* main_window, plat::Color text_color, const std::string& title,
                       const std::string& message_1, const std::string& message_2, const std::string& message_3) {
    show_message(main_window, text_color, title, message_1, message_2, message_3);
  }

 protected:
  std::string class_label() const override { return "question_message_dialog"; }
};

}  // namespace qv7::game
