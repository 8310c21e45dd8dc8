#pragma once
// The start-up dialog in which the player chooses the display mode and a
// profile name (template 103, standard controls).

#include "game/dialogs/modal_dialog.hpp"

namespace qv7::game {

class VIDEO_MODE_DIALOG : public MODAL_DIALOG {
 public:
  static constexpr std::int32_t dialog_template = 103;
  void make(plat::Window* parent);
  // Shows the dialog modally; on confirmation the chosen size is written to
  // "qv7.ini" as "#WINDOW_WIDTH=" and "#WINDOW_HEIGHT=".
  void activate_dialog();
};

}  // namespace qv7::game
