#pragma once
// A yes-or-no question over the main window.

#include <string>

#include "game/dialogs/splashes/game_message_dialog.hpp"

namespace qv7::game {

class QUESTION_MESSAGE_MAIN_DIALOG : public GAME_MESSAGE_DIALOG {
 public:
  QUESTION_MESSAGE_MAIN_DIALOG() : GAME_MESSAGE_DIALOG(KIND::yes_no, true) {}

  // Shows the title and lines in the text colour (lines not used are
  // empty); returns when the dialog has ended,
  // with result_id 6 for yes or Enter, 7 for no and 2 for the close command or Escape.
  void activate_dialog(plat::Window* main_window, plat::Color text_color, const std::string& title,
                       const std::string& message_1, const std::string& message_2, const std::string& message_3) {
    show_message(main_window, text_color, title, message_1, message_2, message_3);
  }

 protected:
  std::string class_label() const override { return "question_message_main_dialog"; }
};

}  // namespace qv7::game
