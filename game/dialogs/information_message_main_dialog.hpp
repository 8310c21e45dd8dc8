#pragma once
// The game's information message main dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class INFORMATION_MESSAGE_MAIN_DIALOG : public GAME_DIALOG {
 public:
  // Shows a message with an OK button in the text colour.
  void activate_dialog(plat::Window* parent, plat::Color text_color, const std::string& title,
                       const std::string& line_1, const std::string& line_2, const std::string& line_3);
};

}  // namespace qv7::game
